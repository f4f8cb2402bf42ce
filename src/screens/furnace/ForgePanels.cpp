/*
 * Runs the forging and re-forge tabs, where a held piece is changed for diamonds. A piece comes in
 * by drag, through the slot's ForgeSwap callback and Refresh, or from the detail popup through
 * Select; both end in Hold, and OnHeldChanged then has DrawWork fill the rows and the price.
 * ShowPrice keeps that price in `diamond` and Pay charges the same number, so DrawWork must have
 * run for the held piece before a click is paid. After a successful change Pay fetches the piece
 * again and redraws, ready for the next click.
 */
#include "screens/furnace/ForgePanels.h"

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "shell/analytics/StatUtil.h"
#include "shell/messages/FurnaceMessages.h"
#include "state/Common.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "ui/equip/EquipItemView.h"
#include "ui/equip/EquipPropertyViewData.h"
#include "ui/equip/EquipSlot.h"
#include "ui/equip/EquipTexts.h"

namespace Lumenfall {
namespace {

constexpr char kTooFewDiamonds[] = "DiamondNotEnough";
constexpr double kForgeStarSurcharge = 0.2;
constexpr float kReForgeShare = 0.5f;
constexpr float kPercent = 100;

// Split × SplitRate of the piece's level and quality, in single precision; none when a row is missing.
std::optional<float> SplitOf(const EquipModel& piece) {
  const auto* level = FindRow<DRFurnaceLevel>(piece.Level);
  const auto* quality = FindRow<DRFurnaceQuality>(GameEntry::Equip->GetQuality(piece));
  if (!level || !quality) {
    Log::Error("Equipment {} at level {}: no FurnaceLevel or FurnaceQuality row", piece.CfgId, piece.Level);
    return std::nullopt;
  }
  return level->Split * quality->SplitRate;
}

// Each property once: the main one first.
template <class Visit>
void ForEachProperty(const EquipModel& piece, Visit visit) {
  visit(piece.MainProperty, true);
  for (const EquipProperty& property : piece.RandomProperty) visit(property, false);
}

// A type with no range at this level, or with fewer than two numbers, gives {0, 0}, which the
// re-forge row then shows as a range from 0 to 0.
std::pair<int, int> LevelRange(const EquipModel& piece, std::string_view type) {
  const std::vector<int>* range = GameEntry::Equip->GetMainAttribute(piece.Level, type);
  if (!range || range->size() < 2) return {0, 0};
  return {(*range)[0], (*range)[1]};
}

}  // namespace

LUMENFALL_BEHAVIOUR(ForgePanel);
LUMENFALL_BEHAVIOUR(ReForgePanel);

// --- Shared ---

void PieceWorkPanel::Bind(Fields& field) {
  HoldingPanel::Bind(field);
  // The base Bind leaves the holding slot unbound, because its field name differs between panels;
  // HoldingSlot() can be used only after this.
  BindSlot(field, "forgeSlot");
  field("panel_property", panel_property);
  field("forgeProperty", forgeProperty);
  field("text_cost", text_cost);
  field("btn_forge", btn_forge);
  field("m_emptyHelp", m_emptyHelp);
}

void PieceWorkPanel::Start() {
  // The slot reports a finished drag through this callback, and Refresh then books whatever piece
  // the slot now shows.
  HoldingSlot().ForgeSwap = [this] { Refresh(); };
  ClearInfo();
}

void PieceWorkPanel::OnEnabled() {
  // Must come first: it creates the object behind WhileShown(), which the subscriptions below are
  // tied to.
  HoldingPanel::OnEnabled();
  EventComponent& events = Events();
  events.Subscribe<RequestSelectedEquipmentToForgeEventArgs>(WhileShown(), [this](const auto& message) {
    if (const auto* data = std::any_cast<EquipPropertyViewData>(&message.UserData)) Select(*data);
  });
  events.Subscribe<RequestCancelEquipmentToForgeEventArgs>(WhileShown(), [this](const auto& message) {
    if (const auto* data = std::any_cast<EquipPropertyViewData>(&message.UserData)) Cancel(*data);
  });
  KeyValueStore& prefs = PlayerPrefs();
  if (prefs.GetInt(TutorialPref()) == 0) {
    // Stored before the popup opens, so each tab shows its tutorial only once for as long as the
    // preference is kept.
    prefs.SetInt(TutorialPref(), 1);
    UIExtension::OpenPopup("TutorialFirstOpen", Translate(TutorialText()));
  }
}

// A piece the tab does not take is passed over in silence while it hovers; only dropping it, in
// Swap, brings the refusal.
void PieceWorkPanel::EnterArea(SlotItem& other) {
  const EquipRef piece = EquipItemView::PieceOf(&other);
  if (piece && Takes(*piece)) HoldingSlot().EnterArea(other);
}

void PieceWorkPanel::Swap(SlotItem& other) {
  const EquipRef piece = EquipItemView::PieceOf(&other);
  if (!piece) return;
  if (Takes(*piece)) {
    HoldingSlot().Swap(other);
  } else {
    Refuse();
  }
}

void PieceWorkPanel::Refresh() {
  const EquipRef piece = EquipItemView::PieceOf(HoldingSlot().GetItem());
  if (!piece) {
    // With nothing held, ResumeData returns early and redraws nothing, so ClearInfo still has to
    // follow to draw the empty state.
    ResumeData();
    ClearInfo();
    return;
  }
  Hold(piece);
}

void PieceWorkPanel::OnHeldChanged() {
  m_emptyHelp->SetActive(!cachedEquipModel);
  if (!cachedEquipModel) {
    ClearInfo();
    return;
  }
  DrawWork(*cachedEquipModel);
}

void PieceWorkPanel::ClearInfo() {
  cachedEquipModel.reset();
  m_emptyHelp->SetActive(true);
  DrawTexts();
  ShowRows({});
  ShowPrice(0, false);
}

// Matches the number of row nodes to `rows`, then writes the texts. With five rows shown and three
// wanted, the last two are destroyed and the first three rewritten. Children that a row gives no
// text for keep what they had, which is why forging can fill 1 and 3 and re-forging 1 and 2 of the
// same layout.
void PieceWorkPanel::ShowRows(const std::vector<Row>& rows) {
  // Rows are reused from the top; the template row itself stays hidden as the first child.
  std::vector<Node*> shown;
  for (Node* child : panel_property->Children()) {
    if (child != forgeProperty.Get()) shown.push_back(child);
  }
  while (shown.size() > rows.size()) {
    shown.back()->Destroy();
    shown.pop_back();
  }
  while (shown.size() < rows.size()) {
    Node& copy = forgeProperty->Clone(*panel_property);
    copy.SetActive(true);
    shown.push_back(&copy);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    Node& row = *shown[i];
    const auto write = [&row](int child, const std::string& text) {
      if (child >= row.ChildCount()) return;
      if (Text* label = row.Child(child).GetInChildren<Text>()) label->SetText(text);
    };
    write(0, rows[i].name);
    for (const auto& [child, text] : rows[i].cells) write(child, text);
  }
}

// The number drawn here is also the one Pay compares with the wallet and subtracts, so what the
// player sees and what is charged cannot drift apart.
void PieceWorkPanel::ShowPrice(int price, bool enabled) {
  diamond = price;
  text_cost->SetNumber(price);
  btn_forge->SetInteractable(enabled);
}

// Needs a held piece; both click handlers check that first. The diamonds go only after `work` has
// reported success, so a failed change costs nothing.
bool PieceWorkPanel::Pay(bool (EquipmentComponent::*work)(int64_t)) {
  PropertyComponent& wallet = *GameEntry::Property;
  if (wallet.GetGem() < diamond) {
    UIExtension::ShowToast(kTooFewDiamonds);
    return false;
  }
  const int64_t id = cachedEquipModel->Id;
  if (!(GameEntry::Equip->*work)(id)) return false;
  // Charged before DrawWork, which overwrites `diamond` with the next price. With a base of 100,
  // the step from 0 to 1 star costs 100 and the redraw then shows 120; the other way round, the
  // player would pay 120.
  wallet.AddGem(-diamond);
  // The panel and the slot's view both get the piece as it stands after the work; otherwise the
  // old stars or values would stay on screen.
  cachedEquipModel = GameEntry::Equip->GetEquip(id);
  if (auto* view = HoldingSlot().GetItem<EquipItemView>()) view->SetEquipModel(cachedEquipModel);
  DrawTexts();
  DrawWork(*cachedEquipModel);
  return true;
}

void PieceWorkPanel::Select(const EquipPropertyViewData& data) {
  const EquipRef piece = TappedPiece(data);
  if (!piece) return;
  if (!Takes(*piece)) {
    Refuse();
    return;
  }
  Hold(piece);
}

void PieceWorkPanel::Cancel(const EquipPropertyViewData& data) {
  const EquipRef piece = TappedPiece(data);
  // The popup may belong to some other piece, so only the held one is given back. Ids are compared
  // because Pay may have put a new model object in place of the old one.
  if (piece && cachedEquipModel && piece->Id == cachedEquipModel->Id) ResumeData();
}

// --- Forging ---

void ForgePanel::Bind(Fields& field) {
  PieceWorkPanel::Bind(field);
  field.Action("ClickForge", this, &ForgePanel::ClickForge);
}

int ForgePanel::ForgePrice(const EquipModel& piece) {
  const std::optional<float> split = SplitOf(piece);
  if (!split) return 0;
  return Truncate((piece.CurStar * kForgeStarSurcharge + 1.0) * static_cast<double>(*split));
}

void ForgePanel::DrawWork(const EquipModel& piece) {
  // Takes keeps such pieces out, but a held one can still get here: with a top of 5, a piece taken
  // at 4 stars reaches 5 in Pay, which redraws at once. The rows go and the button is switched
  // off.
  if (piece.CurStar >= piece.MaxStar) {
    ShowRows({});
    ShowPrice(0, false);
    return;
  }
  const float now = EquipTexts::StarFactor(piece.CurStar);
  const float next = EquipTexts::StarFactor(piece.CurStar + 1);
  std::vector<Row> rows;
  ForEachProperty(piece, [&](const EquipProperty& property, bool) {
    rows.push_back({EquipTexts::AttributeName(property.Type),
                    {{1, std::to_string(Truncate(property.Property * now))},
                     {3, std::to_string(Truncate(property.Property * next))}}});
  });
  ShowRows(rows);
  // The second argument keeps the button off when the price is 0 only because a table row is
  // missing.
  ShowPrice(ForgePrice(piece), SplitOf(piece).has_value());
}

void ForgePanel::Refuse() const { UIExtension::ShowToast("UI/Furnace/forge_StarNotEnough"); }

void ForgePanel::ClickForge() {
  if (!cachedEquipModel) return;
  if (cachedEquipModel->CurStar >= cachedEquipModel->MaxStar) {
    UIExtension::ShowToast("UI/Furnace/forge_max");
    return;
  }
  // Read before Pay, so the event carries the quality the piece had when the player clicked;
  // nothing is reported if Pay fails.
  const int quality = GameEntry::Equip->GetQuality(*cachedEquipModel);
  if (Pay(&EquipmentComponent::EquipUpStar)) {
    StatUtil::onEvent("FurnaceForging", StatUtil::WithProgress({{"EquipQulity", quality}}));
  }
}

// --- Re-forging ---

void ReForgePanel::Bind(Fields& field) {
  PieceWorkPanel::Bind(field);
  field.Action("ClickReForge", this, &ReForgePanel::ClickReForge);
}

// Half the base and no surcharge for stars: a base of 33 gives 16.5 before Truncate.
int ReForgePanel::ReForgePrice(const EquipModel& piece) {
  const std::optional<float> split = SplitOf(piece);
  return split ? Truncate(*split * kReForgeShare) : 0;
}

// MainAttributeNum is read in threes: the first number is matched against the count of random
// properties and the third is a percentage; the second is not used here. With {2, 1, 50, 3, 1,
// 40}, a piece with three random properties gets 40 / 100 = 0.4. The first match wins, and an
// incomplete group at the end is ignored.
float ReForgePanel::RandomRatio(const EquipModel& piece) {
  const DREquipQuality* quality = Tables().GetEquipQualityDataRow(GameEntry::Equip->GetQuality(piece));
  if (!quality) return 0;
  const std::vector<float>& triples = quality->MainAttributeNum;
  for (size_t i = 0; i + 2 < triples.size(); i += 3) {
    if (static_cast<size_t>(triples[i]) == piece.RandomProperty.size()) return triples[i + 2] / kPercent;
  }
  return 0;
}

void ReForgePanel::DrawWork(const EquipModel& piece) {
  const DREquipment& row = EquipTexts::RowOf(piece);
  const DREquipType* type = Tables().GetEquipTypeById(row.Location);
  const DREquipQuality* quality = Tables().GetEquipQualityDataRow(row.Quality);
  const float stars = EquipTexts::StarFactor(piece.CurStar);
  // The main property is scaled by the piece's type and quality, the random ones by RandomRatio.
  // If a table row is missing the scale is 0, and the range reads 0 to 0.
  const float mainScale = type && quality ? type->MainAttribute * quality->QualityAttributeRate : 0;
  const float randomScale = RandomRatio(piece);
  std::vector<Row> rows;
  ForEachProperty(piece, [&](const EquipProperty& property, bool main) {
    const auto [low, high] = LevelRange(piece, property.Type);
    const float scale = main ? mainScale : randomScale;
    // The value and both ends of its range carry the star factor, so they can be compared
    // directly. With a factor of 1.5, a scale of 0.5 and a level range of 10 to 20, the ends are
    // 7.5 and 15 before Truncate.
    rows.push_back({EquipTexts::AttributeName(property.Type),
                    {{1, std::to_string(Truncate(property.Property * stars))},
                     {2, fmt::format("（{}~{}）", Truncate(stars * (scale * static_cast<float>(low))),
                                     Truncate(stars * (scale * static_cast<float>(high))))}}});
  });
  ShowRows(rows);
  ShowPrice(ReForgePrice(piece), SplitOf(piece).has_value());
}

void ReForgePanel::ClickReForge() {
  if (!cachedEquipModel) return;
  const int quality = GameEntry::Equip->GetQuality(*cachedEquipModel);
  if (Pay(&EquipmentComponent::EquipReForge)) {
    StatUtil::onEvent("FurnaceRecast", StatUtil::WithProgress({{"EquipQulity", quality}}));
  }
}

}  // namespace Lumenfall
