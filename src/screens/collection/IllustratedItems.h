#pragma once

#include <vector>

#include "engine/scene/Fields.h"
#include "state/equipment/EquipModel.h"

// The rows of the collection book: one for each equipment type, with an entry for each of its top-quality rows.
namespace Lumenfall {

class CollectionBook;
class DREquipType;
class EquipItemView;
class Text;

class IllustratedIcon : public Behaviour {
 public:
  void Bind(Fields& field) override;

  void SetId(int id) { iconId = id; }
  int IconId() const { return iconId; }
  // Shows the entry once it is collected.
  void SetEquopModel(const EquipRef& piece);

 private:
  Handle<EquipItemView> equipItemView;
  Handle<Node> m_goLocked;
  int iconId = 0;
};

class IllustratedEquipItem : public Behaviour {
 public:
  void Bind(Fields& field) override;

  void SetIllustrated(const DREquipType& type, const std::vector<int>& ids, const CollectionBook& book);
  // Shows every collected entry and counts them.
  void RefreshData(const CollectionBook& book);
  int Collected() const { return count; }

 private:
  Handle<Text> equipTypeText;
  Handle<Text> unLock;
  Handle<Node> iconContent;
  Handle<IllustratedIcon> illustratedIcons;
  std::vector<Handle<IllustratedIcon>> illustratedIconList;
  int count = 0;
};

}  // namespace Lumenfall
