/*
 * Builds a tree of nodes from expanded elements in three passes. Fill walks the tree from parent
 * to child, adding behaviours, parsing values and binding nodes to fields, and puts references
 * aside. Once the whole tree stands the references are followed, and last the required fields and
 * operations are checked. The passes share m_fields, which maps each behaviour added to its
 * fields. A failure throws with the origin of the element or attribute at fault.
 */
#include "engine/templates/TemplateBuilder.h"

#include <fmt/core.h>

#include <array>

#include "engine/widgets/Widget.h"

namespace Lumenfall {
namespace {

// An invalid_argument carries what was expected, a runtime_error a full reason. Fail throws out of
// the handler, past the one beside it, so a message is not wrapped twice.
template <class Parse>
void ParseOrFail(const Attribute& attribute, Parse parse) {
  try {
    parse();
  } catch (const std::invalid_argument& expected) {
    attribute.origin.Fail(fmt::format("{}=\"{}\": expected {}", attribute.name, attribute.value, expected.what()));
  } catch (const std::runtime_error& error) {
    attribute.origin.Fail(fmt::format("{}=\"{}\": {}", attribute.name, attribute.value, error.what()));
  }
}

// Takes the attribute out of the element, so that SetValue does not meet it later among those
// meant for behaviours.
template <class T>
std::optional<T> TakeValue(Element& element, std::string_view name) {
  const auto attribute = element.Take(name);
  if (!attribute) return std::nullopt;
  T value{};
  ParseOrFail(*attribute, [&] { ParseField(attribute->value, value); });
  return value;
}

// What a template says about one axis of a node.
struct Extent {
  // Insets from the left or bottom edge (low) and from the right or top edge (high), both counted
  // inwards.
  std::optional<float> low;
  std::optional<float> high;
  std::optional<float> size;
  float offset = 0;
};

// Read from the element before the behaviours get their attributes, but applied after, since the
// node's widgets have a say in its size.
struct Placement {
  std::array<Extent, 2> extents;
  std::optional<Vec2> pivot;
  Vec2 anchor;

  explicit Placement(Element& element) {
    const auto take = [&element](std::string_view name) { return TakeValue<float>(element, name); };
    extents = {Extent{take("left"), take("right"), take("width"), take("x").value_or(0)},
               Extent{take("bottom"), take("top"), take("height"), take("y").value_or(0)}};
    pivot = TakeValue<Vec2>(element, "pivot");
    anchor = TakeValue<Vec2>(element, "anchor").value_or(Vec2{0.5f, 0.5f});
  }

  void ApplyTo(Node& node) const {
    NaturalSize natural;
    for (const Widget* widget : node.Widgets()) {
      const NaturalSize own = widget->GetNaturalSize();
      // The last widget with a picture gives the size, while one widget that fits its content is
      // enough for an axis to fit.
      natural = {own.picture ? own.picture : natural.picture, own.fitsWidth || natural.fitsWidth,
                 own.fitsHeight || natural.fitsHeight};
    }
    Vec2 anchorMin, anchorMax{1, 1}, ownPivot, sizeDelta, position;
    for (int axis = 0; axis < 2; ++axis) {
      auto [low, high, size, offset] = extents[axis];
      const bool fits = axis == 0 ? natural.fitsWidth : natural.fitsHeight;
      // A size of 0 keeps a fitting axis from being stretched below, and from taking the picture's
      // size.
      if (!size && fits) size = 0;
      if (!size && natural.picture) size = (*natural.picture)[axis];
      const float edge = low ? 0 : high ? 1 : anchor[axis];
      // A node that grows with its content keeps the edge it was placed by.
      const float share = ownPivot[axis] = pivot                                         ? (*pivot)[axis]
                                           : fits && low.has_value() != high.has_value() ? edge
                                                                                         : 0.5f;
      // Stretched between the parent's edges, with the anchors left at 0 and 1; two insets
      // override a size. Left 10, right 30 and pivot 0.5 give a size delta of -40 and a position
      // of 10 - 40 * 0.5 = -10.
      if (!size || (low && high)) {
        sizeDelta[axis] = -low.value_or(0) - high.value_or(0);
        position[axis] = offset + low.value_or(0) + sizeDelta[axis] * share;
      } else {
        // Fixed in size, with both anchors on one edge. Right 20, width 100 and pivot 0.5 give
        // anchors at 1 and a position of -20 - 100 * 0.5 = -70. Without an inset the offset alone
        // is the position.
        anchorMin[axis] = anchorMax[axis] = edge;
        sizeDelta[axis] = *size;
        position[axis] = offset + (low ? *low + *size * share : high ? -*high - *size * (1 - share) : 0);
      }
    }
    node.SetAnchors(anchorMin, anchorMax);
    node.SetPivot(ownPivot);
    node.SetSizeDelta(sizeDelta);
    node.SetPosition(position);
  }
};

void Attach(const Fields::Field& field, Node& target, Origin origin) {
  if (!field.type->attach) origin.Fail(fmt::format("{} takes a value, not a node", field.name));
  // Attach returns false when the target has nothing of the type that the field wants.
  if (!field.type->attach(field.address, target)) {
    origin.Fail(fmt::format("{} needs a {}, and {} has none", field.name, TypeName(field.type->type), target.Name()));
  }
}

}  // namespace

std::unique_ptr<Node> TemplateBuilder::Build(Element root) {
  TemplateBuilder builder;
  auto prototype = std::make_unique<Node>("");
  // On its own, a template's root has nothing above it to be bound to.
  root.Take("field");
  builder.Fill(*prototype, root);
  // References wait until now because they may name nodes that come later in the template. They
  // also fill required fields, so the check has to follow them.
  for (const Link& link : builder.m_references) builder.FollowReference(link);
  for (const auto& [behaviour, origin] : builder.m_behaviours) builder.CheckComplete(*behaviour, origin);
  return prototype;
}

void TemplateBuilder::Fill(Node& node, Element& element) {
  const auto field = element.Take("field").value_or(Attribute{});
  const auto fieldNames = Words(field.value);
  // The first bound field names a node that has no name of its own: "Popup.title" gives "title".
  // Without a dot, npos + 1 wraps to 0 and the whole word is kept.
  const std::string_view firstField = fieldNames.empty() ? "" : fieldNames[0].substr(fieldNames[0].find('.') + 1);
  node.SetName(TakeValue<std::string>(element, "name")
                   .value_or(firstField.empty() ? element.fallbackName : std::string(firstField)));
  node.SetScale(TakeValue<Vec2>(element, "scale").value_or(Vec2{1, 1}));
  node.SetRotation(TakeValue<float>(element, "rotation").value_or(0));
  node.SetActive(TakeValue<bool>(element, "active").value_or(true));
  node.SetBlocks(TakeValue<bool>(element, "blocks").value_or(false));
  node.SetIgnoresLayout(TakeValue<bool>(element, "ignoreLayout").value_or(false));
  // Has to come before SetValue, which fails on an attribute that no behaviour takes.
  const Placement placement(element);

  AddBehaviours(node, element);
  for (const Attribute& attribute : element.attributes) SetValue(node, attribute);
  // Comes after the values, so that the widgets are asked for their natural size with their
  // attributes set.
  placement.ApplyTo(node);
  // The parents were filled before this node, so the behaviours above it are already there to be
  // bound to.
  for (const std::string_view name : fieldNames) BindToField(node, name, field.origin);
  for (Element& child : element.children) Fill(node.AddChild(""), child);
}

void TemplateBuilder::AddBehaviours(Node& node, Element& element) {
  const auto further = element.Take("behaviour").value_or(Attribute{});
  std::vector<std::string_view> names = Words(further.value);
  // The tag is itself the first behaviour, unless it is the plain "Node". The names are views into
  // `further`, which has to outlive them.
  if (element.tag != "Node") names.insert(names.begin(), element.tag);
  for (const std::string_view name : names) {
    const BehaviourKind* kind = BehaviourKind::Named(name);
    if (!kind) element.origin.Fail(fmt::format("there is no behaviour or shared piece called {}", name));
    Behaviour& behaviour = kind->addTo(node);
    // The other methods look fields up with at(), so a behaviour without an entry here would make
    // them throw.
    m_fields.emplace(&behaviour, behaviour);
    m_behaviours.emplace_back(&behaviour, element.origin);
  }
}

// Every behaviour of the node that has such a field gets the value.
void TemplateBuilder::SetValue(Node& node, const Attribute& attribute) {
  bool taken = false;
  for (const auto& behaviour : node.Behaviours()) {
    const Fields::Field* field = m_fields.at(behaviour.get()).Find(attribute.name);
    if (!field) continue;
    taken = true;
    if (field->type->parse) {
      ParseOrFail(attribute, [&] { field->type->parse(field->address, attribute.value); });
    } else {
      // Stored once for the whole node, hence the return: FollowReference goes through all the
      // node's behaviours itself.
      m_references.push_back({&node, attribute});
      return;
    }
  }
  if (!taken) attribute.origin.Fail(fmt::format("nothing on {} takes the attribute {}", node.Name(), attribute.name));
}

// "name" goes to the nearest behaviour with such a field, "Class.name" to the nearest of that class.
void TemplateBuilder::BindToField(Node& node, std::string_view name, Origin origin) {
  const size_t dot = name.find('.');
  for (const Node* holder = &node; holder; holder = holder->Parent()) {
    for (const auto& behaviour : holder->Behaviours()) {
      // The search starts at the node itself, so its own behaviours come before those of its
      // parents.
      if (dot != std::string_view::npos && BehaviourKind::Of(*behaviour)->name != name.substr(0, dot)) continue;
      if (const auto* field = m_fields.at(behaviour.get()).Find(name.substr(dot + 1)))
        return Attach(*field, node, origin);
    }
  }
  origin.Fail(fmt::format("no behaviour on or above {} has a field {}", node.Name(), name));
}

// Each name is looked for under the node, then under its parent, and so on outwards.
void TemplateBuilder::FollowReference(const Link& link) {
  const auto& [name, value, origin] = link.attribute;
  // The value may list several nodes, as in "#first #second", and each is attached in that order.
  for (std::string_view path : Words(value)) {
    if (!path.starts_with('#')) origin.Fail(fmt::format("{}=\"{}\": expected # and a node's name", name, value));
    path.remove_prefix(1);
    Node* target = nullptr;
    for (Node* scope = link.node; scope && !target; scope = scope->Parent()) {
      // A scope's own name is tried before the nodes under it, and the loop ends at the nearest
      // scope with a match.
      target = scope->Name() == path ? scope : scope->Find(path);
    }
    if (!target) origin.Fail(fmt::format("{}: there is no node {}", name, path));
    for (const auto& behaviour : link.node->Behaviours()) {
      if (const auto* field = m_fields.at(behaviour.get()).Find(name)) Attach(*field, *target, origin);
    }
  }
}

void TemplateBuilder::CheckComplete(Behaviour& behaviour, Origin origin) {
  const std::string_view owner = BehaviourKind::Of(behaviour)->name;
  for (const Fields::Field& field : m_fields.at(&behaviour).All()) {
    if (field.required && field.type->isUnbound(field.address)) {
      // A required field that cannot hold a node is reported as lacking a template.
      const std::string wanted = field.type->attach ? TypeName(field.type->type) : "template";
      origin.Fail(fmt::format("{} needs a {} bound to {}", owner, wanted, field.name));
    }
    // The type check is what makes the cast below valid.
    if (field.type->type != typeid(Operation)) continue;
    const auto& operation = *static_cast<const Operation*>(field.address);
    // An operation may stay unnamed, but one with a name must resolve from the finished tree.
    if (!operation.name.empty() && !operation.Resolve(behaviour.GetNode())) {
      origin.Fail(fmt::format("no behaviour on or above {} offers {}", behaviour.GetNode().Name(), operation.name));
    }
  }
}

}  // namespace Lumenfall
