/*
 * Parses template text into typed values, gathers the fields and actions that a behaviour's Bind
 * names, and keeps the registry of behaviour kinds. A Fields object is filled by running Bind and
 * then searched by name. It holds addresses inside the behaviour, so it must not outlive it.
 */
#include "engine/scene/Fields.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/templates/AssetLibrary.h"

namespace Lumenfall {
namespace {

// byType points at the values in byName. A std::map does not move its entries when others are
// added, so those pointers stay good.
struct Registry {
  std::map<std::string_view, BehaviourKind> byName;
  std::unordered_map<std::type_index, const BehaviourKind*> byType;
};

// A function's static, because classes register before main in no fixed order.
Registry& Kinds() {
  static Registry registry;
  return registry;
}

template <class T>
T Expect(std::optional<T> parsed, const char* expected) {
  if (!parsed) throw std::invalid_argument(expected);
  return *parsed;
}

}  // namespace

void ParseField(std::string_view text, bool& value) {
  if (text != "true" && text != "false") throw std::invalid_argument("true or false");
  value = text == "true";
}

void ParseField(std::string_view text, int& value) { value = Expect(ParseNumber<int>(text), "a whole number"); }

void ParseField(std::string_view text, float& value) { value = Expect(ParseNumber<float>(text), "a number"); }

void ParseField(std::string_view text, std::string& value) { value = text; }

void ParseField(std::string_view text, Vec2& value) {
  std::vector<float> numbers;
  ParseField(text, numbers);
  if (numbers.empty() || numbers.size() > 2) throw std::invalid_argument("one or two numbers");
  // A single number is both front and back, so "3" gives {3, 3}.
  value = {numbers.front(), numbers.back()};
}

void ParseField(std::string_view text, Insets& value) {
  std::vector<float> numbers;
  ParseField(text, numbers);
  const size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) throw std::invalid_argument("one, two or four numbers");
  // The remainder repeats a short list. "8 4" has a count of 2 and reads the indices 0, 1, 0, 1,
  // giving {8, 4, 8, 4}; with one number every index is 0.
  value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ParseField(std::string_view text, Color& value) { value = Expect(Color::Parse(text), "#RRGGBB or #RRGGBBAA"); }

void ParseField(std::string_view text, SpriteRef& value) {
  value = text.empty() ? nullptr : Engine::Current().Assets().SpriteNamed(text);
}

void ParseField(std::string_view text, TemplateRef& value) { value = Engine::Current().Assets().TemplateNamed(text); }

void ParseField(std::string_view text, Operation& value) { value.name = text; }

std::function<void()> Operation::Resolve(const Node& from) const {
  // The search starts at the node itself, so the nearest offer wins. An empty name resolves to an
  // empty function at once.
  for (const Node* node = &from; node && !name.empty(); node = node->Parent()) {
    for (const auto& behaviour : node->Behaviours()) {
      // The Fields is a temporary, but FindAction returns a copy of the function. One made from a
      // method holds a plain pointer to its owner, so it must not be called after that behaviour
      // is gone.
      if (auto action = Fields(*behaviour).FindAction(name)) return action;
    }
  }
  return {};
}

void Fields::Add(const Field& field) {
  constexpr size_t kUsualCount = 16;
  // Only the first call allocates; later ones find the room already there.
  m_fields.reserve(kUsualCount);
  m_fields.push_back(field);
}

void Fields::Action(std::string_view name, std::function<void()> call) {
  m_actions.emplace_back(name, std::move(call));
}

const Fields::Field* Fields::Find(std::string_view name) const {
  const auto found = std::ranges::find(m_fields, name, &Field::name);
  // Points into m_fields, so it is good only until another field is added.
  return found == m_fields.end() ? nullptr : &*found;
}

std::function<void()> Fields::FindAction(std::string_view name) const {
  for (const auto& [offered, call] : m_actions) {
    if (offered == name) return call;
  }
  return {};
}

bool BehaviourKind::Register(const BehaviourKind& kind) {
  const auto [entry, added] = Kinds().byName.emplace(kind.name, kind);
  // Classes register from static initialisers, where nothing can catch this, so a duplicate name
  // ends the program.
  if (!added) throw std::logic_error("Two behaviours are called " + std::string(kind.name));
  Kinds().byType[kind.type] = &entry->second;
  return true;
}

const BehaviourKind* BehaviourKind::Named(std::string_view name) {
  const auto found = Kinds().byName.find(name);
  return found == Kinds().byName.end() ? nullptr : &found->second;
}

const BehaviourKind* BehaviourKind::Of(const Behaviour& behaviour) {
  // typeid on the reference gives the object's most derived class, so an unregistered class yields
  // null even when its base is registered.
  const auto found = Kinds().byType.find(typeid(behaviour));
  return found == Kinds().byType.end() ? nullptr : found->second;
}

}  // namespace Lumenfall
