/*
 * Writes and reads JSON through small handles, each a bare pointer into an nlohmann document that
 * the header does not name. The two Document functions own that tree for the length of one
 * callback, so a handle must not be kept beyond it. The writer fills the tree and then dumps it;
 * the reader parses first and then checks the kind of each value it is asked for. Errors from
 * nested values pick up their place on the way out.
 */
#include "framework/save/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Strings.h"
#include "framework/save/IsoTime.h"

namespace Lumenfall {
namespace {

using Json = nlohmann::ordered_json;

Json& At(void* value) { return *static_cast<Json*>(value); }
const Json& At(const void* value) { return *static_cast<const Json*>(value); }

[[noreturn]] void ThrowExpected(std::string_view kind, const Json& found) {
  // A list or an object is named by its type alone; a simple value is shown itself, as in:
  // expected a list, found 12.
  throw JsonError(fmt::format("expected {}, found {}", kind, found.is_structured() ? found.type_name() : found.dump()));
}

// Each level puts its own place in front as the error passes through, innermost first. A wrong
// value in the third element of "cells" gives "2: expected ..." and then "cells: 2: expected ...".
template <class Place, class Read>
void Within(const Place& place, Read read) {
  try {
    read();
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", place, error.what()));
  }
}

}  // namespace

std::string JsonWriter::Document(const std::function<void(JsonWriter)>& write) {
  Json document;
  write(JsonWriter(&document));
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
  return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonWriter::Set(bool value) { At(m_value) = value; }

void JsonWriter::Set(std::int64_t value) { At(m_value) = value; }

// By way of its shortest digits, or 0.1 would be stored as 0.10000000149011612.
void JsonWriter::Set(float value) { Set(ParseNumber<double>(fmt::to_string(value)).value_or(value)); }

void JsonWriter::Set(double value) {
  // JSON has no number for these, and the null that would stand in could not be read back.
  At(m_value) = std::isfinite(value) ? Json(value) : Json(fmt::to_string(value));
}

void JsonWriter::Set(const std::string& value) { At(m_value) = value; }

void JsonWriter::Set(DateTime value) { At(m_value) = FormatIsoTime(value); }

void JsonWriter::MakeList() { At(m_value) = Json::array(); }

JsonWriter JsonWriter::AddElement() { return JsonWriter(&At(m_value).emplace_back()); }

void JsonWriter::MakeObject() { At(m_value) = Json::object(); }

// A name that is already there gives its existing place, not a second member.
JsonWriter JsonWriter::AddMember(std::string_view name) { return JsonWriter(&At(m_value)[std::string(name)]); }

void JsonReader::Document(std::string_view text, const Visit& read) {
  // Without exceptions, bad text gives a discarded value, which becomes a JsonError here rather
  // than an error of the library's own type.
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) throw JsonError("it is not valid JSON");
  read(JsonReader(&document));
}

bool JsonReader::IsNull() const { return At(m_value).is_null(); }

void JsonReader::Get(bool& value) const {
  if (!At(m_value).is_boolean()) ThrowExpected("true or false", At(m_value));
  value = At(m_value).get<bool>();
}

void JsonReader::Get(float& value) const {
  double wide = 0;
  Get(wide);
  // The counterpart of Set(float): the stored 0.1 is spelled "0.1" again and parsed straight to
  // single precision.
  const auto narrow = ParseNumber<float>(fmt::to_string(wide));
  if (!narrow) ThrowExpected("a single-precision number", At(m_value));
  value = *narrow;
}

void JsonReader::Get(double& value) const {
  const Json& json = At(m_value);
  if (json.is_number()) {
    value = json.get<double>();
    return;
  }
  const auto spelled = json.is_string() ? ParseNumber<double>(json.get<std::string>()) : std::nullopt;
  // Infinities and NaN were written as texts, so such a text is accepted. A finite number in
  // quotes, such as "1.5", is refused.
  if (!spelled || std::isfinite(*spelled)) ThrowExpected("a number", json);
  value = *spelled;
}

void JsonReader::Get(std::string& value) const {
  if (!At(m_value).is_string()) ThrowExpected("a text", At(m_value));
  value = At(m_value).get<std::string>();
}

void JsonReader::Get(DateTime& value) const {
  const Json& json = At(m_value);
  const auto time = json.is_string() ? ParseIsoTime(json.get<std::string>()) : std::nullopt;
  if (!time) ThrowExpected("a date and time", json);
  value = *time;
}

std::int64_t JsonReader::Integer(std::int64_t lowest, std::int64_t highest) const {
  const Json& json = At(m_value);
  // The parser keeps whole numbers from 0 up as unsigned and negative ones as signed, so each
  // needs just one bound, provided that the range includes 0. From -128 to 127, 200 fails the
  // upper bound and -5 passes the lower. The mixed comparison keeps a huge unsigned value from
  // passing as a negative one. A number with a fraction part, even 1.0, is refused.
  const bool fits = json.is_number_unsigned() ? std::cmp_less_equal(json.get<std::uint64_t>(), highest)
                                              : json.is_number_integer() && json.get<std::int64_t>() >= lowest;
  if (!fits) ThrowExpected(fmt::format("a whole number from {} to {}", lowest, highest), json);
  return json.get<std::int64_t>();
}

void JsonReader::ForEachElement(const Visit& read) const {
  const Json& json = At(m_value);
  if (!json.is_array()) ThrowExpected("a list", json);
  for (size_t i = 0; i < json.size(); ++i) Within(i, [&] { read(JsonReader(&json[i])); });
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, JsonReader)>& read) const {
  const Json& json = At(m_value);
  if (!json.is_object()) ThrowExpected("an object", json);
  for (const auto& member : json.items())
    Within(member.key(), [&] { read(member.key(), JsonReader(&member.value())); });
}

void JsonReader::Member(std::string_view name, const Visit& read) const {
  const Json& json = At(m_value);
  if (!json.is_object()) ThrowExpected("an object", json);
  const auto found = json.find(std::string(name));
  // A member that is present but null is still visited, so that an optional can be emptied by it.
  if (found != json.end()) Within(name, [&] { read(JsonReader(&*found)); });
}

}  // namespace Lumenfall
