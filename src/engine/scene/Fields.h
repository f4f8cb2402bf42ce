#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

namespace Lumenfall {

class Template;
using TemplateRef = std::shared_ptr<const Template>;

// The name of an operation that a behaviour on or above a node offers through Fields::Action.
struct Operation {
  std::string name;

  // Empty when nothing there offers it.
  std::function<void()> Resolve(const Node& from) const;
};

// An enumeration becomes a field by a function beside it:
//
//   inline EnumNames<Side> NamesOf(Side) { return {{"left", Side::Left}, {"right", Side::Right}}; }
template <class Enum>
using EnumNames = std::vector<std::pair<std::string_view, Enum>>;

// Each throws std::invalid_argument saying what was expected.
void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, std::string& value);
// "x y", or one number for both.
void ParseField(std::string_view text, Vec2& value);
// "left top right bottom", "horizontal vertical", or one number for all.
void ParseField(std::string_view text, Insets& value);
void ParseField(std::string_view text, Color& value);
// "<atlas or texture folder>/<name>", or empty for none.
void ParseField(std::string_view text, SpriteRef& value);
// A template's path, such as "Cells/EquipItemView".
void ParseField(std::string_view text, TemplateRef& value);
void ParseField(std::string_view text, Operation& value);

template <class Enum>
requires std::is_enum_v<Enum>
void ParseField(std::string_view text, Enum& value) {
  std::string expected = "one of";
  for (const auto& [name, named] : NamesOf(value)) {
    value = named;
    if (name == text) return;
    expected.append(" ").append(name);
  }
  throw std::invalid_argument(expected);
}

// Elements are separated by spaces.
template <class T>
void ParseField(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view word : Words(text)) ParseField(word, values.emplace_back());
}

// The copy of a node or behaviour in a subtree being cloned, or the object itself when it lies outside.
Tracked* CounterpartOf(const CloneMap& map, Tracked* original);

// What templates and copies can do with a field of one C++ type.
struct FieldType {
  void (*copy)(void* to, const void* from, const CloneMap& map);
  // For values only.
  void (*parse)(void* field, std::string_view text);
  // For references only. False when the node has no behaviour of the wanted kind.
  bool (*attach)(void* field, Node& node);
  bool (*isUnbound)(const void* field);
  // The value's type, or what the reference leads to.
  const std::type_info& type;
};

namespace FieldTypes {

template <class T>
T* TargetOn(Node& node) {
  if constexpr (std::is_same_v<T, Node>) {
    return &node;
  } else {
    return node.Get<T>();
  }
}

template <class T>
inline const FieldType kOf{
    [](void* to, const void* from, const CloneMap&) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* field, std::string_view text) { ParseField(text, *static_cast<T*>(field)); }, nullptr,
    [](const void* field) {
      if constexpr (std::is_same_v<T, TemplateRef>) return !*static_cast<const T*>(field);
      return field == nullptr;
    },
    typeid(T)};

template <class T>
inline const FieldType kOf<Handle<T>>{
    [](void* to, const void* from, const CloneMap& map) {
      *static_cast<Handle<T>*>(to) = static_cast<T*>(CounterpartOf(map, static_cast<const Handle<T>*>(from)->Get()));
    },
    nullptr, [](void* field, Node& node) { return (*static_cast<Handle<T>*>(field) = TargetOn<T>(node)) != nullptr; },
    [](const void* field) { return !*static_cast<const Handle<T>*>(field); }, typeid(T)};

template <class T>
inline const FieldType kOf<std::vector<Handle<T>>>{
    [](void* to, const void* from, const CloneMap& map) {
      auto& copies = *static_cast<std::vector<Handle<T>>*>(to);
      copies = *static_cast<const std::vector<Handle<T>>*>(from);
      for (auto& handle : copies) handle = static_cast<T*>(CounterpartOf(map, handle.Get()));
    },
    nullptr,
    [](void* field, Node& node) {
      return static_cast<std::vector<Handle<T>>*>(field)->emplace_back(TargetOn<T>(node)) != nullptr;
    },
    [](const void* field) { return static_cast<const std::vector<Handle<T>>*>(field)->empty(); }, typeid(T)};

}  // namespace FieldTypes

// A behaviour's named fields and operations, as its Bind lists them:
//
//   void TipUIForm::Bind(Fields& field) {
//     UGuiForm::Bind(field);
//     field("m_txtTip", m_txtTip);                      // Handle<T> or a vector of them: must be bound
//     field("m_speed", m_speed);                        // a value: an attribute may set it
//     field.Action("Skip", this, &TipUIForm::Skip);     // <Button onClick="Skip"/>
//   }
class Fields {
 public:
  struct Field {
    std::string_view name;
    void* address;
    const FieldType* type;
    bool required;
  };

  explicit Fields(Behaviour& behaviour) { behaviour.Bind(*this); }

  template <class T>
  void operator()(std::string_view name, T& field) {
    Add({name, &field, &FieldTypes::kOf<T>, true});
  }

  // A reference that a template may leave out.
  template <class T>
  void Optional(std::string_view name, T& field) {
    Add({name, &field, &FieldTypes::kOf<T>, false});
  }

  template <class Owner, class Base>
  void Action(std::string_view name, Owner* owner, void (Base::*method)()) {
    Action(name, [owner, method] { (owner->*method)(); });
  }
  void Action(std::string_view name, std::function<void()> call);

  const std::vector<Field>& All() const { return m_fields; }
  const Field* Find(std::string_view name) const;
  std::function<void()> FindAction(std::string_view name) const;

 private:
  void Add(const Field& field);

  std::vector<Field> m_fields;
  std::vector<std::pair<std::string_view, std::function<void()>>> m_actions;
};

// How templates and copies make a behaviour of some class.
struct BehaviourKind {
  std::string_view name;
  const std::type_info& type;
  Behaviour& (*addTo)(Node& node);

  static bool Register(const BehaviourKind& kind);
  static const BehaviourKind* Named(std::string_view name);
  static const BehaviourKind* Of(const Behaviour& behaviour);
};

// In the class's .cpp file, inside its namespace: lets templates name it and Node::Clone copy it.
#define LUMENFALL_BEHAVIOUR(Class)                                                              \
  [[maybe_unused]] static const bool kRegistered##Class = ::Lumenfall::BehaviourKind::Register( \
      {#Class, typeid(Class), [](::Lumenfall::Node& node) -> ::Lumenfall::Behaviour& { return node.Add<Class>(); }})

}  // namespace Lumenfall
