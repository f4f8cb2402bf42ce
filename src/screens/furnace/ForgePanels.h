#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screens/furnace/HoldingPanel.h"

namespace Lumenfall {

class Button;
class EquipmentComponent;

// What the forging and re-forge tabs share: one held piece, its property rows and a price in diamonds.
class PieceWorkPanel : public HoldingPanel {
 public:
  using HoldingPanel::HoldingPanel;

  void Bind(Fields& field) override;
  void Start() override;
  void OnEnabled() override;
  // Forging takes only a piece below its top star; re-forging takes any.
  void EnterArea(SlotItem& other) override;
  void Swap(SlotItem& other) override;

 protected:
  // A property row: the attribute's name in child 0, then texts for some of the other children.
  struct Row {
    std::string name;
    std::vector<std::pair<int, std::string>> cells;
  };

  // Takes the piece now in the slot, and draws everything (UpdateForgeInfo, ReForgeSwap).
  void Refresh();
  void ClearInfo();
  // After the texts: the rows and the price.
  virtual void DrawWork(const EquipModel& piece) = 0;
  virtual bool Takes(const EquipModel&) const { return true; }
  virtual void Refuse() const {}
  void ShowRows(const std::vector<Row>& rows);
  void ShowPrice(int price, bool enabled);
  // Spends the price on `work`, which changes the held piece; false when nothing was done.
  bool Pay(bool (EquipmentComponent::*work)(int64_t));

  // A piece dragged back goes to the first empty cell, wherever it was dropped.
  std::optional<int> CellForDraggedBack(int) const override { return std::nullopt; }

 private:
  void OnHeldChanged() override;
  void Select(const EquipPropertyViewData& data);
  void Cancel(const EquipPropertyViewData& data);
  virtual const char* TutorialPref() const = 0;
  virtual const char* TutorialText() const = 0;

  Handle<Node> panel_property;
  Handle<Node> forgeProperty;
  Handle<Text> text_cost;
  Handle<Button> btn_forge;
  Handle<Node> m_emptyHelp;  // Says what to do while the slot is empty.
  int diamond = 0;
};

// Raises the held piece by a star.
class ForgePanel : public PieceWorkPanel {
 public:
  static constexpr int kTab = 2;
  ForgePanel() : PieceWorkPanel(kTab) {}

  void Bind(Fields& field) override;
  void ClickForge();

  // The diamonds for the next star of a piece below its top star.
  static int ForgePrice(const EquipModel& piece);

 private:
  void DrawWork(const EquipModel& piece) override;
  bool Takes(const EquipModel& piece) const override { return piece.CurStar < piece.MaxStar; }
  void Refuse() const override;
  const char* TutorialPref() const override { return "Tutorial_Forge"; }
  const char* TutorialText() const override { return "UI/Tutorial24"; }
};

// Rolls the held piece's property values again.
class ReForgePanel : public PieceWorkPanel {
 public:
  static constexpr int kTab = 1;
  ReForgePanel() : PieceWorkPanel(kTab) {}

  void Bind(Fields& field) override;
  void ClickReForge();

  static int ReForgePrice(const EquipModel& piece);
  // What the level's ranges are multiplied by for a piece with this many random properties; 0 for none.
  static float RandomRatio(const EquipModel& piece);

 private:
  void DrawWork(const EquipModel& piece) override;
  const char* TutorialPref() const override { return "Tutorial_ReForge"; }
  const char* TutorialText() const override { return "UI/Tutorial23"; }
};

}  // namespace Lumenfall
