#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/templates/TemplateSources.h"

namespace Lumenfall {

// Makes a template's prototype from its expanded elements, and checks that every behaviour got what it needs.
class TemplateBuilder {
 public:
  static std::unique_ptr<Node> Build(Element root);

 private:
  // An attribute that can only be followed once the whole tree stands.
  struct Link {
    Node* node;
    Attribute attribute;
  };

  void Fill(Node& node, Element& element);
  void AddBehaviours(Node& node, Element& element);
  void SetValue(Node& node, const Attribute& attribute);
  void BindToField(Node& node, std::string_view name, Origin origin);
  void FollowReference(const Link& link);
  void CheckComplete(Behaviour& behaviour, Origin origin);

  std::map<const Behaviour*, Fields> m_fields;
  std::vector<std::pair<Behaviour*, Origin>> m_behaviours;
  std::vector<Link> m_references;
};

}  // namespace Lumenfall
