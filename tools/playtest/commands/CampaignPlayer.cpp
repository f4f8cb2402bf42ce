/*
 * Plays the game the way a person would, by tapping, dragging and scrolling on the screen, while
 * reading the game's state directly to decide what to do and whether it worked. PlayFor runs a
 * visit: it tries a list of chores in order of urgency, starts again from the top once one
 * succeeds, and just watches when none does. Times count from StartClock, which must run first. A
 * hook on the player's frames measures fights meanwhile, and Note keeps the moment at which a
 * milestone is first seen. TryTheLastChapter reuses PlayFor with the last chapter opened to the
 * heroes.
 */
#include "playtest/commands/CampaignPlayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "battle/views/slot/BattleScene.h"
#include "battle/views/slot/BattleSlot.h"
#include "shell/GameEntry.h"
#include "state/Common.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "state/train/TrainComponent.h"
#include "ui/main/MainView.h"
#include "ui/shop/CurrencyBoxItem.h"

namespace Lumenfall {
namespace {

// How long the player watches between two looks at the screen.
constexpr float kLookSeconds = 2;
// Also the pace of the furnace, the talents and the training, though each of them keeps its own
// time for the next look.
constexpr double kShopLookSeconds = 300;
// Slots count from 1, as in the node names Slot1 to Slot3.
constexpr int kSlots = 3;
// The bag is cleared of unwanted pieces when fewer cells than this are left.
constexpr int kEmptyCellsKept = 3;
// Boxes bought at most, on one look, to see new pieces for training; only while the purse holds this many times the
// price.
constexpr int kLooksForTraining = 3;
constexpr double kGoldToSpareForTraining = 50;

// CloseRewards tries these in order, after the two reward forms. A popup that is not listed falls
// to DismissPopups.
const char* const kPopupsToDecline[] = {"WatchAdOpenFreeBoxTipUIForm",
                                        "FreeBoxTimeSpeedUpUIForm",
                                        "BattleTimeSpeedUpUIForm",
                                        "MoreGoldUIForm",
                                        "EnemyInfoUIForm",
                                        "TipUIForm"};

// For 90061 seconds, the day is 2 and 3661 seconds remain, so the text is "day 2 09:01:01".
std::string When(double seconds) {
  constexpr double kHour = 3600;
  const int day = static_cast<int>(seconds / (24 * kHour)) + 1;
  const double within = seconds - (day - 1) * 24 * kHour;
  return fmt::format("day {} {:02}:{:02}:{:02}", day, static_cast<int>(within / kHour) + 8,
                     static_cast<int>(within / 60) % 60, static_cast<int>(within) % 60);
}

// Takes the id of a piece, not of a table row. No piece and an unknown piece both count as 0, so
// anything with some strength beats an empty slot.
int StrengthOf(int64_t pieceId) {
  if (pieceId == 0) return 0;
  const EquipRef piece = GameEntry::Equip->GetEquip(pieceId);
  return piece ? GameEntry::Equip->GetEquipStrength(*piece) : 0;
}

int TypeOf(int64_t pieceId) {
  const EquipRef piece = GameEntry::Equip->GetEquip(pieceId);
  return piece ? GameEntry::Equip->GetEquipType(piece->CfgId) : 0;
}

// A cell is empty when its item id is 0.
int EmptyCells() {
  return static_cast<int>(std::ranges::count(GameEntry::Bag->GetBagItems(), int64_t{0}, &BagItemData::ItemId));
}

// The body part that a piece of this row is worn on.
int PartOf(int rowId) {
  const DREquipType* type = FindRow<DREquipType>(GameEntry::Equip->GetEquipType(rowId));
  return type ? type->Part : 0;
}

// Returns the id of the first worn piece of this type, or 0 when the hero wears none. StrengthOf
// turns that 0 into strength 0, so callers can compare without a special case.
int64_t WornOfType(const CharacterData& hero, int type) {
  for (const CharacterEquipData& slot : hero.equipList) {
    if (slot.EquipId != 0 && TypeOf(slot.EquipId) == type) return slot.EquipId;
  }
  return 0;
}

// Reading only: the slots are looked at wherever they lie, shown or not.
Node* FindAnywhere(Node& under, std::string_view name) {
  // Depth first: a child is tested before what lies under it, and its whole subtree before the
  // next sibling. The starting node itself is not tested.
  for (int i = 0; i < under.ChildCount(); ++i) {
    Node& child = under.Child(i);
    if (child.Name() == name) return &child;
    if (Node* found = FindAnywhere(child, name)) return found;
  }
  return nullptr;
}

// FindAnywhere also returns hidden nodes, so callers that need a visible one ask here. One
// inactive ancestor is enough to hide a node. Null yields true, so callers check for it first.
bool ActiveInTree(const Node* node) {
  for (; node; node = node->Parent()) {
    if (!node->Active()) return false;
  }
  return true;
}

// Looks the slot up anew on each call, so no pointer outlives a restart of the game. Null when the
// node or its component is missing.
BattleScene* SlotScene(int index) {
  Node* node = FindAnywhere(SceneRoot(), fmt::format("Slot{}", index));
  return node ? node->Get<BattleScene>() : nullptr;
}

// Whether some hero's training still needs this very piece: a part not handed in, at the suit's level, and no
// piece of the same kind before it in the bag.
bool SuitPartFor(const std::vector<int>& heroes, int64_t pieceId) {
  const EquipRef piece = GameEntry::Equip->GetEquip(pieceId);
  if (!piece) return false;
  // Only the first of several equal copies can be needed. With two pieces of the same row and
  // level in the bag, the first goes on to the check below and the second returns false, which
  // frees it for the furnace or for dismantling.
  for (const BagItemData& cell : GameEntry::Bag->GetBagItems()) {
    if (cell.ItemId == pieceId) break;
    const EquipRef other = cell.ItemId ? GameEntry::Equip->GetEquip(cell.ItemId) : nullptr;
    if (other && other->CfgId == piece->CfgId && other->Level == piece->Level) return false;
  }
  for (const int id : heroes) {
    for (const DRTrain* row : Tables().GetCharacterTrainDataTable(id)) {
      const DRSuit* suit = Tables().GetSuitDataRow(row->SuitId);
      // The level must match exactly: a piece above the suit's level is no use to the training
      // either.
      if (!suit || row->LimitLevel != piece->Level || !std::ranges::count(suit->SuitPart, piece->CfgId)) continue;
      // A part already handed in no longer counts, but another hero or suit may still need the
      // piece, so the search goes on.
      if (!GameEntry::MyTrain->Item(id, row->SuitId, piece->CfgId)) return true;
    }
  }
  return false;
}

}  // namespace

// Chore times, milestones and fight lengths are measured from this mark, so it has to be set
// before PlayFor.
void CampaignPlayer::StartClock() { m_started = m_player.Clock.Now(); }

double CampaignPlayer::Elapsed() const {
  return std::chrono::duration<double>(m_player.Clock.Now() - m_started).count();
}

int CampaignPlayer::HighestChapter() const { return GameEntry::Character->GetMaxDeblockedStage(); }

// With chapter 7 the highest open, 6 are passed. At the last chapter, one hero whose steps reach
// its length is enough to count it as well.
int CampaignPlayer::ChaptersPassed() const {
  // Beating a chapter's last step opens the next one; the last chapter has no next, so its steps tell.
  const int highest = HighestChapter();
  const DRStage* stage = FindRow<DRStage>(highest);
  // The size test comes before back(), which must not be called on an empty table.
  if (!stage || Tables().Stage.size() == 0 || highest != Tables().Stage.back().Id()) return highest - 1;
  for (const int id : GameEntry::Character->GetCharacterIdList()) {
    const ChapterSteps& steps = GameEntry::Character->Get(id)->chapterDic;
    if (steps.contains(highest) && steps.at(highest) >= stage->Mength) return highest;
  }
  return highest - 1;
}

// The end is checked only between rounds, so a chore under way is finished and the visit may run a
// little over.
void CampaignPlayer::PlayFor(double seconds) {
  const double end = Elapsed() + seconds;
  if (m_trace) {
    for (const int id : GameEntry::Character->GetCharacterIdList()) {
      const CharacterData& hero = *GameEntry::Character->Get(id);
      fmt::print(stderr, "{} hero {}: level {}, power {}, chapter {} step {}\n", When(Elapsed()), id, hero.level,
                 hero.power, hero.HighestChapter(), hero.StepInHighestChapter());
    }
    fmt::print(stderr, "{} bag {} of {}, gold {}, gems {}\n", When(Elapsed()), GameEntry::Bag->GetEquipCount(),
               GameEntry::Bag->GetBagItems().size(), GameEntry::Property->GetGold(), GameEntry::Property->GetGem());
  }
  // A fight that was on when the game closed is not timed.
  m_fights.clear();
  // The watched nodes belong to the scene of the visit before, which a restart has since replaced.
  // Keeping them would leave WatchFights with dangling pointers.
  m_watched.clear();
  m_player.OnFrame = [this] { WatchFights(); };
  // The slots go with the game when it closes after the visit.
  struct Unwatch {
    TestPlayer& player;
    // A destructor runs on every way out of PlayFor, an exception included, so no frame outside a
    // visit calls WatchFights.
    ~Unwatch() { player.OnFrame = nullptr; }
  } unwatch{m_player};
  while (Elapsed() < end) {
    // One thing at a time, the most pressing first, as a person would.
    using Chore = bool (CampaignPlayer::*)();
    // The order matters. A guide or a popup covers the buttons that later chores tap, so those go
    // first. Wearing comes before sending, so that heroes leave with their better pieces, and
    // before the furnace and dismantling, which use up what is left over.
    static constexpr std::pair<const char*, Chore> kChores[] = {{"guide", &CampaignPlayer::FollowGuide},
                                                                {"rewards", &CampaignPlayer::CloseRewards},
                                                                {"results", &CampaignPlayer::CollectResults},
                                                                {"recruit", &CampaignPlayer::Recruit},
                                                                {"wear", &CampaignPlayer::WearBetter},
                                                                {"tower", &CampaignPlayer::ClimbTower},
                                                                {"send", &CampaignPlayer::SendHeroes},
                                                                {"free box", &CampaignPlayer::OpenFreeBox},
                                                                {"buy box", &CampaignPlayer::BuyBox},
                                                                {"furnace", &CampaignPlayer::UseFurnace},
                                                                {"dismantle", &CampaignPlayer::Dismantle},
                                                                {"talents", &CampaignPlayer::SpendTalents},
                                                                {"train", &CampaignPlayer::Train}};
    bool acted = false;
    for (const auto& [name, chore] : kChores) {
      // A chore returns true only when it got something done. On false the next one gets its turn
      // in the same round; on true the round ends and the next starts from the guide again, since
      // the screen may have changed.
      if (!(this->*chore)()) continue;
      acted = true;
      if (m_trace) fmt::print(stderr, "{} {}\n", When(Elapsed()), name);
      break;
    }
    // Runs after every round, idle ones too, because heroes progress in their slots without any
    // chore acting.
    NoteMilestones();
    if (!acted) {
      // Passes time frame by frame so that the fights are watched throughout; at 0.1 seconds a
      // frame this is about 20 turns.
      for (float watched = 0; watched < kLookSeconds; watched += m_player.FrameSeconds) m_player.Frames();
    }
  }
}

// Opens the last chapter to the heroes who have not passed it, plays on for the given time and
// tells for each hero whether it is passed by then. The change to the heroes' chapters is lasting,
// so nothing that measures the normal campaign should follow it.
std::map<int, bool> CampaignPlayer::TryTheLastChapter(double seconds) {
  const DRStage& last = Tables().Stage.back();
  const auto passed = [&](int id) {
    const ChapterSteps& steps = GameEntry::Character->Get(id)->chapterDic;
    return steps.contains(last.Id()) && steps.at(last.Id()) >= last.Mength;
  };
  std::map<int, bool> result;
  for (const int id : GameEntry::Character->GetCharacterIdList()) {
    if (!passed(id)) GameEntry::Character->SetCharacterChapterData(id, last.Id(), 0);
  }
  // Auto mode off, so that each slot ends its run and the hero is sent to the chapter it now has.
  for (int index = 1; index <= kSlots; ++index) {
    const BattleScene* slot = SlotScene(index);
    // A slot already on the last chapter, or not on auto, needs no tap; tapping the latter would
    // switch auto on. SendHeroes later picks the new chapter and turns auto on again.
    if (!slot || !slot->IsAuto() || slot->ChapterId() == last.Id() || !OpenPage("Battle")) continue;
    const std::string path = fmt::format("Slot{}", index);
    m_player.ScrollTo(path);
    TapIfReachable(path + "/btn_auto");
  }
  // Every hero stays on the road meanwhile.
  m_stayOffTheTower = true;
  // While the flag is set ClimbTower still collects a finished climb, but starts no new one.
  PlayFor(seconds);
  m_stayOffTheTower = false;
  for (const int id : GameEntry::Character->GetCharacterIdList()) result[id] = passed(id);
  return result;
}

// Only the first call with a name counts, so callers may repeat it on every look. This also keeps
// the list in order of time.
void CampaignPlayer::Note(const std::string& name) {
  if (m_seen[name]) return;
  m_seen[name] = true;
  m_milestones.emplace_back(name, Elapsed());
}

void CampaignPlayer::NoteMilestones() {
  const std::vector<int>& heroes = GameEntry::Character->GetCharacterIdList();
  for (const int id : heroes) {
    const CharacterData* hero = GameEntry::Character->Get(id);
    if (std::ranges::any_of(hero->equipList, [](const CharacterEquipData& slot) { return slot.EquipId != 0; })) {
      Note("first piece worn");
    }
  }
  for (const BagItemData& cell : GameEntry::Bag->GetBagItems()) {
    const EquipRef piece = cell.ItemId ? GameEntry::Equip->GetEquip(cell.ItemId) : EquipRef{};
    if (piece && GameEntry::Equip->GetQuality(*piece) == kTopQuality) Note("first top-quality piece");
  }
  // Names every count up to the present one, so two heroes who join between two looks each get a
  // milestone.
  for (size_t count = 1; count <= heroes.size(); ++count) Note(fmt::format("hero {}", count));
  for (int index = 2; index <= kSlots; ++index) {
    const BattleScene* slot = SlotScene(index);
    if (slot && slot->Opened()) Note(fmt::format("slot {} opened", index));
  }
  // The same condition as in UseFurnace: the furnace opens once the highest chapter is beyond the
  // configured one.
  if (Config().FurnaceUnlock < HighestChapter()) Note("furnace opened");
  for (const int id : heroes) {
    for (const DRTrain* row : Tables().GetCharacterTrainDataTable(id)) {
      if (GameEntry::MyTrain->IsFinishedTrain(id, row->SuitId)) Note("first suit trained");
    }
  }
  // Play finds these by their "chapter " prefix to work out the longest stall, so the two must
  // change together.
  for (int chapter = 1; chapter <= ChaptersPassed(); ++chapter) Note(fmt::format("chapter {} passed", chapter));
}

// Runs on every frame of a visit and keeps at most one open fight for each slot. When the step
// goes from 4 to 5 with the health bar still showing, the fight of step 4 is closed and the one of
// step 5 begins at the same moment.
void CampaignPlayer::WatchFights() {
  // A fight lasts while the enemy's health bar shows for one step of the run; the next step is the next fight.
  for (int slot = 1; slot <= kSlots; ++slot) {
    Watched& watched = m_watched[slot];
    // The search of the whole scene is costly on every frame, so its result is kept for the visit.
    // Until the health bar is found, it is tried again on the next frame.
    if (!watched.health) {
      Node* node = FindAnywhere(SceneRoot(), fmt::format("Slot{}", slot));
      watched.scene = node ? node->Get<BattleScene>() : nullptr;
      watched.health = node ? FindAnywhere(*node, "EnemyHealth") : nullptr;
      if (!watched.health) continue;
    }
    const bool fighting = ActiveInTree(watched.health) && watched.scene;
    const auto fight = m_fights.find(slot);
    const bool sameFight = fight != m_fights.end() && fighting && fight->second.step == watched.scene->Step();
    // The old fight is closed before the new one is entered, because both use the slot as their
    // key. A hidden health bar ends a fight as well.
    if (fight != m_fights.end() && !sameFight) {
      m_fightSeconds.push_back(Elapsed() - fight->second.began);
      m_fights.erase(fight);
    }
    if (fighting && !sameFight) m_fights[slot] = {.step = watched.scene->Step(), .began = Elapsed()};
  }
}

// Tries only the first match for the path. True means that the tap was made, not that it had an
// effect, so callers check the game's state where it matters. The short wait lets the screen react
// before the next look.
bool CampaignPlayer::TapIfReachable(const std::string& path) {
  const std::vector<Node*> found = m_player.FindAll(path);
  if (found.empty() || !m_player.CanReach(*found.front())) return false;
  m_player.Tap(*found.front());
  m_player.Advance(0.3f);
  return true;
}

bool CampaignPlayer::OpenPage(const std::string& tab) {
  const std::string path = tab + "Tab/m_btnSelect";
  if (!TapIfReachable(path)) {
    // When the tab cannot be reached, the trace names the active popups, which are the likely
    // cause.
    if (m_trace) {
      for (Node* popup : m_player.FindAll("Popup")) {
        for (int i = 0; i < popup->ChildCount(); ++i) {
          if (popup->Child(i).Active()) fmt::print(stderr, "{} is in the way\n", popup->Child(i).Name());
        }
      }
    }
    return false;
  }
  // Waits a little longer than the slide takes, so that the page stands still before anything on
  // it is tapped.
  m_player.Advance(MainView::kSlideSeconds + 0.1f);
  return true;
}

bool CampaignPlayer::FollowGuide() {
  // A guide dims the screen and leaves a hole over what it wants tapped.
  for (Node* form : m_player.FindAll("Popup")) {
    for (int i = 0; i < form->ChildCount(); ++i) {
      Node& guide = form->Child(i);
      if (!guide.Active() || guide.Name().find("Tutorial") == std::string::npos) continue;
      // The first mask found is tapped at its centre, and one tap is made on each call. The next
      // round then looks at whatever the guide shows next.
      for (const char* mask : {"mask", "mask1", "mask2", "mask3"}) {
        for (Node* hole : m_player.FindAll(guide.Path() + "/" + mask)) {
          m_player.TapAt(hole->WorldRect().Center());
          m_player.Advance(0.5f);
          return true;
        }
      }
      // A guide without a mask is moved on by tapping the painting, which is looked for on the
      // whole screen rather than under the guide.
      for (Node* painting : m_player.FindAll("Painting")) {
        m_player.TapAt(painting->WorldRect().Center());
        m_player.Advance(0.5f);
        return true;
      }
    }
  }
  return false;
}

// Closes what it can and reports whether fewer popups are open than before, not whether none is
// left. Guides are passed over, since FollowGuide answers them.
bool CampaignPlayer::DismissPopups() {
  const auto openPopups = [this] {
    // Paths are kept rather than nodes, because closing one popup may destroy nodes that the loop
    // has yet to visit.
    std::vector<std::string> open;
    for (Node* group : m_player.FindAll("Popup")) {
      for (int i = 0; i < group->ChildCount(); ++i) {
        const Node& popup = group->Child(i);
        if (popup.Active() && popup.Name().find("Tutorial") == std::string::npos) open.push_back(popup.Path());
      }
    }
    return open;
  };
  const std::vector<std::string> before = openPopups();
  // Goes from the last child to the first, since later children lie over earlier ones and would
  // catch the tap.
  for (auto popup = before.rbegin(); popup != before.rend(); ++popup) {
    if (TapIfReachable(*popup + "/Close")) continue;
    // The dimmed edge of the screen closes a popup that has no button for it.
    for (Node* dim : m_player.FindAll(*popup + "/Dim")) {
      const Rect edge = dim->WorldRect();
      // The point is in the middle of the width and 2% of the height in from the edge: 20 units
      // for a height of 1000. The popup itself seldom reaches there.
      m_player.TapAt(Vec2{(edge.min.x + edge.max.x) / 2, edge.min.y + (edge.max.y - edge.min.y) * 0.02f});
      m_player.Advance(0.3f);
    }
  }
  return openPopups().size() < before.size();
}

// Closes the first known form that it can reach and returns, so a stack of them takes several
// rounds. DismissPopups is the last resort for the rest.
bool CampaignPlayer::CloseRewards() {
  if (TapIfReachable("AwardUIForm/Close")) return true;
  if (TapIfReachable("OffLineRewardUIForm/Close")) return true;
  for (const char* form : kPopupsToDecline) {
    if (TapIfReachable(std::string(form) + "/Close")) return true;
  }
  return DismissPopups();
}

bool CampaignPlayer::CollectResults() {
  for (int index = 1; index <= kSlots; ++index) {
    const BattleScene* slot = SlotScene(index);
    if (!slot || !slot->HasResult()) continue;
    const std::string path = fmt::format("Slot{}", index);
    // If the page will not open, the other slots are out of reach too, so the chore gives up
    // instead of trying them.
    if (!OpenPage("Battle") || !m_player.Shows(path)) return false;
    m_player.ScrollTo(path);
    if (TapIfReachable(path + "/btn_collect")) return true;
  }
  return false;
}

bool CampaignPlayer::Recruit() {
  const std::vector<int> open = GameEntry::Character->GetDeblockCharacterIdSet();
  // The count taken from this list is held against a fresh one at the end, which shows whether the
  // hero really joined.
  const std::vector<int> hired = GameEntry::Character->GetCharacterIdList();
  for (size_t index = 0; index < open.size(); ++index) {
    if (std::ranges::count(hired, open[index])) continue;
    OpenPage("Heroes");
    // The button is numbered by the place among the open heroes, not by the hero's id: with 1, 2
    // and 3 open and only 1 hired, Hero1 is tapped for hero 2.
    if (!TapIfReachable(fmt::format("Hero{}/m_btnHero", index))) return false;
    m_player.WaitFor("CallHeroUIForm/CallHeroItem");
    m_player.Tap("CallHeroUIForm/CallHeroItem/m_btnSelected");
    m_player.Advance(0.5f);
    TapIfReachable("CallHeroUIForm/Close");
    return GameEntry::Character->GetCharacterIdList().size() > hired.size();
  }
  return false;
}

bool CampaignPlayer::OpenFreeBox() {
  if (Elapsed() < m_nextShopLook) return false;
  // The time is set before the bag is looked at, so a full bag also waits for the next look: a
  // look at 1000 seconds puts the next at 1300.
  m_nextShopLook = Elapsed() + kShopLookSeconds;
  if (!GameEntry::Bag->HasEmptyGrid()) return false;
  OpenPage("Shop");
  // Every box that is ready, while the bag has room.
  bool opened = false;
  // Opening one may rebuild the row, so each box is looked up afresh.
  const size_t boxes = m_player.FindAll("FreeBoxItem").size();
  for (size_t index = 0; index < boxes; ++index) {
    const std::vector<Node*> found = m_player.FindAll("FreeBoxItem");
    // The row may have become shorter since it was counted, so the index is checked again.
    if (index >= found.size() || !GameEntry::Bag->HasEmptyGrid()) break;
    if (!m_player.CanReach(*found[index])) continue;
    m_player.Tap(*found[index]);
    m_player.Advance(0.5f);
    opened = m_player.Shows("AwardUIForm") || opened;
    // The reward form covers the shop, so it has to go before the next box can be reached.
    CloseRewards();
  }
  return opened;
}

// Returns false when there is no page left in that direction, which is what ends the loops in
// BuyBox.
bool CampaignPlayer::TurnShopPage(bool onwards) {
  if (!TapIfReachable(onwards ? "ShopUIForm/m_btnRight" : "ShopUIForm/m_btnLeft")) return false;
  m_player.Advance(1);
  return true;
}

bool CampaignPlayer::BuyBox() {
  // Unlike in OpenFreeBox, a full bag does not use up the look: the chore stays due and runs as
  // soon as a cell is free.
  if (Elapsed() < m_nextBuyLook || !GameEntry::Bag->HasEmptyGrid()) return false;
  m_nextBuyLook = Elapsed() + kShopLookSeconds;
  if (!OpenPage("Shop")) return false;
  bool bought = false;
  // A suit piece that training still needs comes first, on whichever page it shows. Where training waits for
  // pieces of a page's level and the purse is full, the cheapest box there brings a new page to look at.
  while (TurnShopPage(true)) {
  }
  do {
    // Buy stands on the left of the "or" on purpose. The other way round, an earlier purchase
    // would short-circuit the expression and the call would be skipped. The return at the end
    // follows the same rule.
    bought = Buy(Choice::ForTraining) || bought;
    // A look buys the cheapest box for gold and then checks whether the page now shows a suit
    // piece. It stops early when training no longer waits, the purse or the bag runs low, or
    // nothing could be bought.
    for (int look = 0; look < kLooksForTraining && TrainingWaitsOnShownPage() && Buy(Choice::Cheapest); ++look) {
      bought = true;
      Buy(Choice::ForTraining);
    }
  } while (GameEntry::Bag->HasEmptyGrid() && TurnShopPage(false));
  // Then, with each currency, the dearest box that the purse allows on the newest page.
  while (TurnShopPage(true)) {
  }
  return Buy(Choice::Dearest) || bought;
}

// Pairs each reachable box of the kind with a copy of what it offers, so callers can filter and
// sort without going back to the cells.
std::vector<std::pair<Node*, BoxData>> CampaignPlayer::ShownBoxes(const char* kind) const {
  std::vector<std::pair<Node*, BoxData>> shown;
  for (Node* box : m_player.FindAll(kind)) {
    const CurrencyBoxItem* cell = box->Get<CurrencyBoxItem>();
    if (m_player.CanReach(*box) && cell && cell->ShownBox()) shown.emplace_back(box, *cell->ShownBox());
  }
  return shown;
}

bool CampaignPlayer::TrainingWaitsOnShownPage() const {
  const std::vector<std::pair<Node*, BoxData>> shown = ShownBoxes("GoldBoxItem");
  if (shown.empty() || EmptyCells() <= kEmptyCellsKept) return false;
  // The level of the first gold box stands for the whole page.
  const int level = shown.front().second.EquipLevel;
  const int cheapest =
      std::ranges::min(shown, {}, [](const auto& box) { return box.second.EquipPrice; }).second.EquipPrice;
  // With the cheapest box at 200, the purse must hold at least 10000 gold.
  if (GameEntry::Property->GetGold() < kGoldToSpareForTraining * cheapest) return false;
  for (const int id : GameEntry::Character->GetCharacterIdList()) {
    for (const DRTrain* train : Tables().GetCharacterTrainDataTable(id)) {
      // A suit of a level that the hero has not reached yet is no reason to spend gold.
      if (train->LimitLevel != level || GameEntry::Character->Get(id)->level < level) continue;
      if (!GameEntry::MyTrain->IsFinishedTrain(id, train->SuitId)) return true;
    }
  }
  return false;
}

// Buys at most one box with each currency, diamonds first, and reports whether any was bought. It
// works on the page shown at the moment, so the caller turns the pages.
bool CampaignPlayer::Buy(Choice choice) {
  bool bought = false;
  for (const char* kind : {"DiamondBoxItem", "GoldBoxItem"}) {
    if (!GameEntry::Bag->HasEmptyGrid()) break;
    const std::string currency = std::string(kind) == "GoldBoxItem" ? "gold" : "diamonds";
    if (choice == Choice::Cheapest && currency != "gold") continue;
    std::vector<std::pair<Node*, BoxData>> boxes = ShownBoxes(kind);
    if (choice == Choice::ForTraining) {
      std::erase_if(boxes, [this](const auto& box) { return !ForTraining(box.second); });
    }
    // Dearest first, or cheapest first.
    std::ranges::stable_sort(boxes, [choice](const auto& a, const auto& b) {
      return choice == Choice::Cheapest ? a.second.EquipPrice < b.second.EquipPrice
                                        : a.second.EquipPrice > b.second.EquipPrice;
    });
    for (Node* box : boxes | std::views::keys) {
      m_player.Tap(*box);
      m_player.Advance(0.5f);
      TapIfReachable("m_btnConfirm");
      m_player.Advance(0.5f);
      // Only the reward form proves a purchase. Without it, for instance when the box is too dear,
      // the popup is closed and the next box in order is tried.
      if (m_player.Shows("AwardUIForm")) {
        Note("first box bought with " + currency);
        if (choice == Choice::ForTraining) Note("first suit piece bought");
        m_lastPurchase[currency] = Elapsed();
        bought = true;
        CloseRewards();
        // A purchase may rebuild the row and leave the remaining nodes stale, so the loop stops
        // here.
        break;
      }
      DismissPopups();
    }
  }
  return bought;
}

// True when the bag already holds a piece of this body part and level that some training needs. It
// keeps ForTraining from asking for another one before the first is handed in.
bool CampaignPlayer::KeepsForTraining(int part, int level) const {
  const std::vector<int>& heroes = GameEntry::Character->GetCharacterIdList();
  return std::ranges::any_of(GameEntry::Bag->GetBagItems(), [&](const BagItemData& cell) {
    const EquipRef piece = cell.ItemId ? GameEntry::Equip->GetEquip(cell.ItemId) : nullptr;
    return piece && piece->Level == level && PartOf(piece->CfgId) == part && SuitPartFor(heroes, cell.ItemId);
  });
}

bool CampaignPlayer::ForTraining(const BoxData& box) const {
  // What the cell shows: whether the piece belongs to a suit, its body part and its level.
  const DREquipment* row = FindRow<DREquipment>(box.EquipID);
  if (!row || row->Suit == 0) return false;
  for (const int id : GameEntry::Character->GetCharacterIdList()) {
    for (const DRTrain* train : Tables().GetCharacterTrainDataTable(id)) {
      const DRSuit* suit = Tables().GetSuitDataRow(train->SuitId);
      if (!suit || train->LimitLevel != box.EquipLevel) continue;
      // The suit lists rows of the equipment table, while the box gives a body part, so PartOf
      // translates before the two are compared.
      for (const int part : suit->SuitPart) {
        if (GameEntry::MyTrain->Item(id, train->SuitId, part) || PartOf(part) != box.PartID) continue;
        if (!KeepsForTraining(box.PartID, box.EquipLevel)) return true;
      }
    }
  }
  return false;
}

// A refusal holds only up to the level at which it was noted: a piece refused at level 12 is tried
// again at 13. Without this memory, WearBetter would tap the same piece on every round.
bool CampaignPlayer::Unwearable(int heroId, int64_t piece) const {
  const auto refused = m_unwearable.find({heroId, piece});
  return refused != m_unwearable.end() && refused->second >= GameEntry::Character->Get(heroId)->level;
}

// Handles a single piece on each call and returns right after the tap, because wearing it changes
// the bag that the loops are walking.
bool CampaignPlayer::WearBetter() {
  if (m_bare) return false;
  const std::vector<BagItemData>& cells = GameEntry::Bag->GetBagItems();
  const std::vector<int>& heroes = GameEntry::Character->GetCharacterIdList();
  for (size_t heroIndex = 0; heroIndex < heroes.size(); ++heroIndex) {
    const CharacterData& hero = *GameEntry::Character->Get(heroes[heroIndex]);
    for (size_t cell = 0; cell < cells.size(); ++cell) {
      const int64_t piece = cells[cell].ItemId;
      if (Unwearable(heroes[heroIndex], piece)) continue;
      // The piece must be strictly stronger than the worn one of its type. If equal strength were
      // enough, two such pieces would be swapped back and forth without end.
      if (piece == 0 || StrengthOf(piece) <= StrengthOf(WornOfType(hero, TypeOf(piece)))) continue;
      if (!SelectHero(heroes[heroIndex])) return false;
      const std::string slot = fmt::format("TavernView/BagSlot[{}]", cell);
      // The index of the cell in the bag's list is also its index on the page.
      if (!m_player.Shows(slot)) return false;
      m_player.ScrollTo(slot);
      if (!TapIfReachable(slot)) return false;
      TapIfReachable("EquipPropertyView/btn_equip");
      // The game's state decides, not the tap: the button may be missing or refuse the hero.
      if (GameEntry::Character->IsWorn(piece)) return true;
      // This hero cannot wear it, or not yet.
      m_unwearable[{heroes[heroIndex], piece}] = hero.level;
      DismissPopups();
      return false;
    }
  }
  return false;
}

bool CampaignPlayer::Wanted(int64_t piece) const {
  // A piece is kept while some hero would wear it.
  const std::vector<int>& heroes = GameEntry::Character->GetCharacterIdList();
  // Besides pieces for training, this uses the same comparison as WearBetter, so what that chore
  // is about to put on is not melted or dismantled first.
  if (SuitPartFor(heroes, piece)) return true;
  return std::ranges::any_of(heroes, [&](int id) {
    return !Unwearable(id, piece) &&
           StrengthOf(piece) > StrengthOf(WornOfType(*GameEntry::Character->Get(id), TypeOf(piece)));
  });
}

bool CampaignPlayer::UseFurnace() {
  if (Elapsed() < m_nextFurnaceLook || HighestChapter() <= Config().FurnaceUnlock) return false;
  m_nextFurnaceLook = Elapsed() + kShopLookSeconds;
  const std::vector<BagItemData>& cells = GameEntry::Bag->GetBagItems();
  // The cell is looked up at the moment of each drag, since an earlier drag or conversion may have
  // moved the pieces.
  const auto cellOf = [&](int64_t piece) {
    const auto at = std::ranges::find(cells, piece, &BagItemData::ItemId);
    return fmt::format("BagArea/BagSlot[{}]", at - cells.begin());
  };
  // Two pieces nobody wants, of one level and quality, make a new piece that someone may.
  std::map<std::pair<int, int>, int64_t> spare;
  int64_t left = 0;
  int64_t right = 0;
  for (const BagItemData& cell : cells) {
    const EquipRef piece = cell.ItemId ? GameEntry::Equip->GetEquip(cell.ItemId) : EquipRef{};
    if (!piece || Wanted(cell.ItemId)) continue;
    const std::pair<int, int> kind{piece->Level, GameEntry::Equip->GetQuality(*piece)};
    // The map remembers one spare piece for each level and quality. If A of level 10 and quality 3
    // is in it and B of the same kind comes along, A goes left, B goes right and the search ends.
    if (const auto match = spare.find(kind); match != spare.end()) {
      left = match->second;
      right = cell.ItemId;
      break;
    }
    spare[kind] = cell.ItemId;
  }
  // A piece about to be worn that can take another star.
  int64_t toForge = 0;
  if (HighestChapter() > Config().ForgingUnlock) {
    for (const BagItemData& cell : cells) {
      const EquipRef piece = cell.ItemId ? GameEntry::Equip->GetEquip(cell.ItemId) : EquipRef{};
      // Only a piece to be worn is worth a star. One that is kept for training is handed in, so it
      // is passed over.
      if (piece && piece->CurStar < piece->MaxStar && Wanted(cell.ItemId) &&
          !SuitPartFor(GameEntry::Character->GetCharacterIdList(), cell.ItemId)) {
        toForge = cell.ItemId;
        break;
      }
    }
  }
  const bool convert = left != 0 && HighestChapter() > Config().TurnUnlock;
  // Both searches come before the page is opened, so a look with nothing to do costs no taps.
  if ((!convert && toForge == 0) || !OpenPage("Furnace")) return false;
  // A first visit of the page or a tab shows a hint, which any tap closes.
  const auto readHint = [this] {
    for (Node* dim : m_player.FindAll("TutorialFirstOpen/Dim")) {
      if (!ActiveInTree(dim)) continue;
      m_player.TapAt(dim->WorldRect().Center());
      m_player.Advance(0.5f);
    }
  };
  // The hint is read twice: one on the page would swallow the tap on the tab, and the tab may
  // bring up its own. Tab 0 is used for conversion and tab 2 for forging.
  const auto openTab = [&](int tab) {
    readHint();
    m_player.Tap(fmt::format("Work/Tabs/BtnSet[{}]", tab));
    m_player.Advance(0.3f);
    readHint();
  };
  bool used = false;
  if (convert) {
    const int before = GameEntry::Property->GetGem();
    openTab(0);
    m_player.Drag(cellOf(left), "Conversion/Left/slot");
    m_player.Drag(cellOf(right), "Conversion/Right/slot");
    TapIfReachable("Conversion/m_btnConfirm");
    m_player.Advance(0.5f);
    // A conversion is paid in gems, so a smaller count shows that it went through.
    if (GameEntry::Property->GetGem() < before) {
      Note("first conversion");
      used = true;
    }
    CloseRewards();
  }
  // The conversion may have changed the bag, so the piece is looked for again before it is
  // dragged.
  if (toForge != 0 && cells.end() != std::ranges::find(cells, toForge, &BagItemData::ItemId)) {
    const int stars = GameEntry::Equip->GetEquip(toForge)->CurStar;
    openTab(2);
    m_player.Drag(cellOf(toForge), "Forging/forgeSlot");
    TapIfReachable("Forging/btn_forge");
    if (GameEntry::Equip->GetEquip(toForge)->CurStar > stars) {
      Note("first star forged");
      used = true;
    }
    DismissPopups();
  }
  // Leaving the page puts whatever is held back into the bag.
  OpenPage("Battle");
  return used;
}

bool CampaignPlayer::ClimbTower() {
  Node* node = FindAnywhere(SceneRoot(), "Tower");
  const BattleSlot* tower = node ? node->Get<BattleSlot>() : nullptr;
  if (!tower || !tower->Opened()) return false;
  // Collecting comes before the limits below, so a finished climb is fetched on any day and also
  // while new climbs are held back.
  if (tower->HasResult()) {
    const int layer = tower->ChapterId();
    if (!OpenPage("Battle")) return false;
    m_player.ScrollTo("Tower");
    if (!TapIfReachable("Tower/btn_collect")) return false;
    // The layer is read before and after collecting: going from 4 to 5 means that layer 4 was
    // passed, while an unchanged number means that the climb failed.
    if (tower->ChapterId() > layer) Note(fmt::format("tower layer {} passed", layer));
    return true;
  }
  // Once a day the least advanced hero who is between runs goes up the tower; the road matters more.
  const int today = static_cast<int>(Elapsed() / (24 * 3600));
  if (tower->IsBusy() || m_lastClimbDay == today || m_stayOffTheTower) return false;
  // Heroes in busy slots are held back, and so is the leader further down, which leaves the others
  // to choose from.
  std::set<int> held;
  for (int index = 1; index <= kSlots; ++index) {
    const BattleScene* slot = SlotScene(index);
    if (slot && slot->IsBusy()) held.insert(slot->CharacterId());
  }
  const auto free = [&](int id) {
    const CharacterData* hero = GameEntry::Character->Get(id);
    return hero && hero->state == 0 && hero->power > 0 && !held.contains(id);
  };
  const std::vector<int>& heroes = GameEntry::Character->GetCharacterIdList();
  // The hero who leads the way stays on the road while there is another.
  if (heroes.size() > 1) {
    // Among heroes at the same chapter the first in the list counts as the leader. A hero who is
    // alone is not held and may climb.
    held.insert(
        *std::ranges::max_element(heroes, {}, [](int id) { return GameEntry::Character->Get(id)->HighestChapter(); }));
  }
  auto climber = heroes.end();
  for (auto id = heroes.begin(); id != heroes.end(); ++id) {
    // Of the free heroes the one with the highest level goes; on a tie the earlier one in the list
    // stays chosen.
    if (free(*id) && (climber == heroes.end() ||
                      GameEntry::Character->Get(*id)->level > GameEntry::Character->Get(*climber)->level)) {
      climber = id;
    }
  }
  if (climber == heroes.end() || !OpenPage("Battle")) return false;
  m_player.ScrollTo("Tower");
  if (tower->CharacterId() != *climber) {
    if (!TapIfReachable("Tower/m_btnSelectHero")) return false;
    // The popup lists the idle heroes in their order, without the one the tower has.
    int row = 0;
    // The row has to be worked out because the popup skips heroes: with 1, 2 and 3 idle and 1 in
    // the tower, hero 3 is in row 1.
    for (const int id : GameEntry::Character->GetAllCharacterId()) {
      if (id == *climber) break;
      const CharacterData* hero = GameEntry::Character->Get(id);
      if (hero && hero->state == 0 && id != tower->CharacterId()) ++row;
    }
    TapIfReachable(fmt::format("SelectHeroUIForm/SelectHeroItem[{}]/m_btnSelected", row));
    m_player.Advance(0.5f);
    TapIfReachable("SelectHeroUIForm/Close");
    if (tower->CharacterId() != *climber) return false;
  }
  TapIfReachable("Tower/go_btn");
  if (!tower->IsBattle()) return false;
  // The day is marked only once the climb has begun, so a failed attempt is repeated in a later
  // round.
  m_lastClimbDay = today;
  Note("first tower climb");
  return true;
}

// Frees cells when three or fewer are left, by breaking everything that Wanted rejects in one go.
bool CampaignPlayer::Dismantle() {
  const std::vector<BagItemData>& cells = GameEntry::Bag->GetBagItems();
  const int empty = EmptyCells();
  if (empty > kEmptyCellsKept) return false;
  const auto wanted = [this](int64_t piece) { return Wanted(piece); };
  std::vector<size_t> unwanted;
  for (size_t cell = 0; cell < cells.size(); ++cell) {
    if (cells[cell].ItemId != 0 && !wanted(cells[cell].ItemId)) unwanted.push_back(cell);
  }
  // A bag full of pieces worth keeping loses the weakest that training does not need.
  if (unwanted.empty() && empty == 0) {
    std::optional<size_t> weakest;
    for (size_t cell = 0; cell < cells.size(); ++cell) {
      if (SuitPartFor(GameEntry::Character->GetCharacterIdList(), cells[cell].ItemId)) continue;
      if (!weakest || StrengthOf(cells[cell].ItemId) < StrengthOf(cells[*weakest].ItemId)) weakest = cell;
    }
    if (weakest) unwanted.push_back(*weakest);
  }
  // The first tap on Break starts the choosing of pieces. The second, after the cells are picked,
  // asks for the confirmation.
  if (unwanted.empty() || !OpenPage("Heroes") || !TapIfReachable("TavernView/Break")) return false;
  for (const size_t cell : unwanted) {
    const std::string slot = fmt::format("TavernView/BagSlot[{}]", cell);
    m_player.ScrollTo(slot);
    TapIfReachable(slot);
  }
  const int before = GameEntry::Bag->GetEquipCount();
  TapIfReachable("TavernView/Break");
  TapIfReachable("BreakTipUIForm/m_btnConfirm");
  DismissPopups();
  // Counts the pieces instead of relying on the taps, any of which may have missed.
  return GameEntry::Bag->GetEquipCount() < before;
}

bool CampaignPlayer::SendHeroes() {
  const auto ready = [](int id) {
    const CharacterData* hero = GameEntry::Character->Get(id);
    return hero && hero->state == 0 && hero->power > 0;
  };
  const std::vector<int>& heroes = GameEntry::Character->GetCharacterIdList();
  for (int index = 1; index <= kSlots; ++index) {
    const BattleScene* slot = SlotScene(index);
    if (!slot || !slot->Opened() || slot->IsBusy() || slot->HasResult()) continue;
    // An empty slot needs some idle hero with power; a slot that has a hero needs that very one to
    // be ready.
    if (slot->CharacterId() == 0 ? std::ranges::none_of(heroes, ready) : !ready(slot->CharacterId())) continue;
    const std::string path = fmt::format("Slot{}", index);
    if (!OpenPage("Battle") || !m_player.Shows(path)) return false;
    m_player.ScrollTo(path);
    if (slot->CharacterId() == 0) {
      if (!TapIfReachable(path + "/m_btnSelectHero")) continue;
      // Takes the first row that can be reached; the popup decides the order.
      for (Node* row : m_player.FindAll("SelectHeroUIForm/SelectHeroItem/m_btnSelected")) {
        if (m_player.CanReach(*row)) {
          m_player.Tap(*row);
          break;
        }
      }
      m_player.Advance(0.5f);
      TapIfReachable("SelectHeroUIForm/Close");
      if (slot->CharacterId() == 0) continue;
    }
    const CharacterData* hero = GameEntry::Character->Get(slot->CharacterId());
    // The chapter is only ever moved forward, to the highest that this hero has open.
    if (hero && slot->ChapterId() < hero->HighestChapter()) ChooseChapter(path, hero->HighestChapter());
    if (!slot->IsAuto()) TapIfReachable(path + "/btn_auto");
    // Switching auto on may already start the run, so the state is read again before the start
    // button is tapped.
    if (!slot->IsBusy()) TapIfReachable(path + "/go_btn");
    // One slot is sent on each call; the next round looks at the others.
    if (slot->IsBusy()) return true;
  }
  return false;
}

void CampaignPlayer::ChooseChapter(const std::string& slot, int chapter) {
  if (!TapIfReachable(slot + "/btn_break")) return;
  const std::vector<Node*> areas = m_player.FindAll("AreaSelectUIForm/AreaItem");
  for (size_t i = 0; i < areas.size(); ++i) {
    const std::string area = fmt::format("AreaSelectUIForm/AreaItem[{}]", i);
    // Areas are matched by the number they display, so the order in which they are listed does not
    // matter.
    if (m_player.TextOf(area + "/Number") != std::to_string(chapter)) continue;
    m_player.ScrollTo(area + "/Choose");
    if (TapIfReachable(area + "/Choose")) return;
  }
  DismissPopups();
}

// Opens the heroes page even when the hero is already selected, because callers go on to tap
// things there. Success is read from the game's selection, not from the tap.
bool CampaignPlayer::SelectHero(int id) {
  const std::vector<int>& heroes = GameEntry::Character->GetCharacterIdList();
  const auto at = std::ranges::find(heroes, id);
  if (at == heroes.end() || !OpenPage("Heroes")) return false;
  if (GameEntry::Character->GetCurrentSelectedId() == id) return true;
  TapIfReachable(fmt::format("TavernView/Hero{}/m_btnHero", at - heroes.begin()));
  return GameEntry::Character->GetCurrentSelectedId() == id;
}

bool CampaignPlayer::SpendTalents() {
  if (Elapsed() < m_nextTalentLook) return false;
  m_nextTalentLook = Elapsed() + kShopLookSeconds;
  for (const int id : GameEntry::Character->GetCharacterIdList()) {
    const int points = GameEntry::Character->GetCharacterSurplusTalentPoint(id);
    if (points <= 0 || !SelectHero(id) || !TapIfReachable("TavernView/btn_talent")) continue;
    // The first talent that takes the point, tier by tier.
    for (Node* talent : m_player.FindAll("DowerUIForm/DowerIconItem")) {
      if (!m_player.CanReach(*talent)) continue;
      m_player.Tap(*talent);
      m_player.Advance(0.3f);
      TapIfReachable("DowerInfoUIForm/m_btnUpgrade");
      TapIfReachable("DowerInfoUIForm/Close");
      // Locked or full talents leave the points as they were, so the loop goes on until one point
      // has really been spent.
      if (GameEntry::Character->GetCharacterSurplusTalentPoint(id) < points) break;
    }
    DismissPopups();
    if (GameEntry::Character->GetCharacterSurplusTalentPoint(id) < points) {
      Note("first talent spent");
      // One hero at a time: the next points are spent at the next look, 300 seconds later.
      return true;
    }
  }
  return false;
}

bool CampaignPlayer::Train() {
  if (Elapsed() < m_nextTrainLook) return false;
  m_nextTrainLook = Elapsed() + kShopLookSeconds;
  for (const int id : GameEntry::Character->GetCharacterIdList()) {
    const CharacterData& hero = *GameEntry::Character->Get(id);
    // Asks the game first whether a fitting piece is at hand, which saves opening the page in
    // vain.
    if (hero.level < Config().TrainUnlock || !GameEntry::MyTrain->HasCollecableSuitEquipment(id)) continue;
    if (!SelectHero(id) || !TapIfReachable("TavernView/btn_train")) continue;
    m_player.WaitFor("TrainUIForm/TrainShowSuitItem");
    TapIfReachable("TrainUIForm/firstOpen");
    // The first part that shows the add mark, and the first piece offered for it.
    bool handedIn = false;
    for (Node* part : m_player.FindAll("TrainUIForm/TrainShowSuitItem/TrainShowEquipMentItem")) {
      // Every part cell has the same path, so the mark is looked for within this one.
      const Node* mark = FindAnywhere(*part, "m_goAdd");
      if (!mark || !ActiveInTree(mark)) continue;
      m_player.ScrollTo(*part);
      if (!m_player.CanReach(*part)) continue;
      m_player.Tap(*part);
      m_player.Advance(0.3f);
      // If no piece is offered for this part, the next marked part is tried.
      if (!TapIfReachable("TrainUIForm/EquipGridItem")) continue;
      m_player.Advance(0.3f);
      handedIn = TapIfReachable("EquipPropertyView/m_btnSelect");
      // At most one piece is handed in at each look. The popups are then closed, whether it worked
      // or not, so that they do not block the next hero or chore.
      break;
    }
    DismissPopups();
    if (handedIn) return true;
  }
  return false;
}

}  // namespace Lumenfall
