#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Fields.h"
#include "state/equipment/EquipModel.h"

// The pooled cells of the training popup: a suit row, one of its parts, and a piece that can be handed in for a part.
namespace Lumenfall {

class Button;
class DRSuit;
class EquipStar;
class Image;
class Text;

class TrainShowEquipMentItem : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void OnEnabled() override;
  void OnDisabled() override;

  void SetData(int characterId, int suitId, int equipmentId, int trainId);
  void OnClickedAddButton();

 private:
  void Draw();
  // The suit's exact hand-in level.
  int LimitLevel() const;
  int HeroLevel() const;

  std::vector<Handle<Node>> PartSet;  // Entry i is the silhouette of body part i + 1.
  Handle<Image> m_imgBackGround;
  Handle<Image> m_imgEquipIcon;
  Handle<Image> m_imgFrame;
  Handle<Node> m_goEquipment;
  Handle<Node> m_goCursor;
  Handle<Node> m_goAdd;
  Handle<Button> m_btnAdd;

  std::optional<int> m_characterId;
  std::optional<int> m_suitDataRowId;
  std::optional<int> m_suitEquipmentId;
  std::optional<int> m_trainDataRowId;
  // Ends the cursor's subscription when the cell is hidden.
  std::unique_ptr<Tracked> m_whileShown;
};

class TrainShowSuitItem : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void OnDisabled() override;

  void SetData(int characterId, int trainId);

 private:
  Handle<Node> m_goEnable;
  Handle<Text> m_txtName;
  Handle<Text> m_txtCondition;
  Handle<Text> m_txtPropertiesDesc;
  Handle<Node> m_tfParent;
  std::vector<Handle<TrainShowEquipMentItem>> items;
  const DRSuit* m_suit = nullptr;
};

class EquipGridItem : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void OnDisabled() override;

  void SetData(int characterId, int equipmentId, int level, int64_t equip, const EquipModel& em);
  void OnClickedEquipButton();

 private:
  void Clear();

  Handle<Image> m_imgBackGround;
  Handle<Image> m_imgEquipIcon;
  Handle<Image> m_imgFrame;
  Handle<EquipStar> m_equipStar;
  Handle<Text> m_txtLevel;
  Handle<Button> m_btnEquip;

  std::optional<int> m_characterId;
  std::optional<int> m_equipmentId;
  std::optional<int> m_level;
  std::optional<int64_t> m_equip;
};

}  // namespace Lumenfall
