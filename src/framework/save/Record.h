#pragma once

#include <concepts>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/core/Strings.h"
#include "framework/save/Json.h"

// A saved record names its members once, in the order in which they are stored:
//
//   template <class Visitor>
//   void Members(Visitor& member) {
//     member("gold", gold);
//     member("cells", cells);
//   }
//
// A member may be a bool, a signed integer, a float, a double, a string, an enumeration, a DateTime, another record,
// a std::nullptr_t, or an optional, shared_ptr, vector or map (keyed by integer, enumeration or string) of these.
// One that the stored text lacks keeps its default.
namespace Lumenfall::Record {

template <class T>
concept Whole = std::signed_integral<T> || std::is_enum_v<T>;
template <class T>
concept Scalar = requires(JsonReader reader, T& value) {
  reader.Get(value);
};
template <class T>
concept Optional = requires(T value) {
  value.has_value();
};
template <class T>
concept Shared = requires {
  typename T::weak_type;
};
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept List = requires(T list, typename T::value_type element) {
  list.push_back(element);
};

template <class T>
using IntegerOf = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (Whole<Key>) {
    return std::to_string(static_cast<std::int64_t>(key));
  } else {
    return key;
  }
}

template <class Key>
Key ParseKey(const std::string& text) {
  if constexpr (Whole<Key>) {
    const auto number = ParseNumber<IntegerOf<Key>>(text);
    if (!number) throw JsonError("the key is not a whole number");
    return static_cast<Key>(*number);
  } else {
    return text;
  }
}

template <class T>
void Write(JsonWriter json, const T& value) {
  if constexpr (Whole<T>) {
    json.Set(static_cast<std::int64_t>(value));
  } else if constexpr (Scalar<T>) {
    json.Set(value);
  } else if constexpr (Optional<T> || Shared<T>) {
    if (value) Write(json, *value);
  } else if constexpr (Map<T>) {
    json.MakeObject();
    for (const auto& [key, element] : value) Write(json.AddMember(KeyText(key)), element);
  } else if constexpr (List<T>) {
    json.MakeList();
    for (const auto& element : value) Write(json.AddElement(), element);
  } else if constexpr (!std::is_null_pointer_v<T>) {
    json.MakeObject();
    auto member = [&](std::string_view name, const auto& field) { Write(json.AddMember(name), field); };
    // The one list of members serves reading too, so it cannot be const.
    const_cast<T&>(value).Members(member);
  }
}

template <class T>
void Read(JsonReader json, T& value) {
  if constexpr (Whole<T>) {
    using Limits = std::numeric_limits<IntegerOf<T>>;
    value = static_cast<T>(json.Integer(Limits::min(), Limits::max()));
  } else if constexpr (Scalar<T>) {
    json.Get(value);
  } else if constexpr (Optional<T>) {
    value.reset();
    if (!json.IsNull()) Read(json, value.emplace());
  } else if constexpr (Shared<T>) {
    value = json.IsNull() ? nullptr : std::make_shared<typename T::element_type>();
    if (value) Read(json, *value);
  } else if constexpr (Map<T>) {
    value.clear();
    json.ForEachMember(
        [&](const std::string& key, JsonReader stored) { Read(stored, value[ParseKey<typename T::key_type>(key)]); });
  } else if constexpr (List<T>) {
    value.clear();
    json.ForEachElement([&](JsonReader stored) {
      typename T::value_type element{};
      Read(stored, element);
      value.push_back(std::move(element));
    });
  } else if constexpr (!std::is_null_pointer_v<T>) {
    auto member = [&](std::string_view name, auto& field) {
      json.Member(name, [&](JsonReader stored) { Read(stored, field); });
    };
    value.Members(member);
  }
}

template <class T>
std::string ToJson(const T& value) {
  return JsonWriter::Document([&](JsonWriter json) { Write(json, value); });
}

// Throws JsonError.
template <class T>
T FromJson(std::string_view text) {
  T value{};
  JsonReader::Document(text, [&](JsonReader json) { Read(json, value); });
  return value;
}

}  // namespace Lumenfall::Record
