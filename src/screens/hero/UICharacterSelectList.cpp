/*
 * Shows the player's heroes in a row of cells, selects one at a click and offers recruiting on an
 * empty place. The list empties all cells in Start, then gives each hero to the first unused cell,
 * and does the same for a hero hired later. A cell knows only its hero's id, 0 while empty, and
 * refreshes its marks from the game state in every Update. A selection is stored in the
 * CharacterComponent and then announced by an event, which the cells and the other hero panels
 * follow.
 */
#include <algorithm>

#include "data/CacheDataTableComponent.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "screens/hero/CallHeroUIFormData.h"
#include "shell/assets/IconComponent.h"
#include "shell/messages/HeroMessages.h"
#include "shell/ui/UIExtension.h"
#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "state/train/TrainComponent.h"
#include "ui/form/UISound.h"

namespace Lumenfall {

// One hero of the row, or an empty place that may recruit one.
class CharacterSelectItem : public Behaviour {
 public:
  void Bind(Fields& field) override {
    field("m_goLock", m_goLock);
    field("m_goDeblock", m_goDeblock);
    field("m_goSelectedCursor", m_goSelectedCursor);
    field("characterImg", characterImg);
    field("m_btnHero", m_btnHero);
    field("m_goRedPointTip", m_goRedPointTip);
    field("Index", Index);
  }

  void OnCreated() override { m_btnHero->Clicked.Connect(this, &CharacterSelectItem::OnClickedHeroButton); }

  // Subscribing here and unsubscribing in OnDisabled go together; otherwise a cell switched off
  // and on again would be subscribed twice.
  void OnEnabled() override {
    Events().Subscribe<CharacterSelectedEventArgs>(this, [this](const CharacterSelectedEventArgs& message) {
      // An id of 0 or less leaves the cursor alone. Without this test it would match the empty
      // cells, whose own id is 0.
      if (message.CharacterId > 0) m_goSelectedCursor->SetActive(message.CharacterId == characterId);
    });
  }
  void OnDisabled() override { Events().Unsubscribe<CharacterSelectedEventArgs>(this); }

  void Update() override {
    UpdateUIData();
    if (Used()) {
      const bool talents = GameEntry::Character->GetCharacterSurplusTalentPoint(characterId) > 0;
      m_goRedPointTip->SetActive(talents || GameEntry::MyTrain->HasCollecableSuitEquipment(characterId));
    }
  }

  bool Used() const { return characterId > 0; }

  void ResetItem() {
    characterImg->SetSprite({});
    characterImg->SetActive(false);
    characterId = 0;
    m_goLock->SetActive(true);
    m_goDeblock->SetActive(false);
    m_goSelectedCursor->SetActive(false);
    m_goRedPointTip->SetActive(false);
  }

  // Setting the id makes the cell used: AddItem passes over it from now on, and UpdateUIData moves
  // the cursor instead of testing the unlock.
  void Init(int id) {
    characterId = id;
    characterImg->SetSprite(GameEntry::Icon->GetSprite("character", fmt::format("character_{}", id)));
    characterImg->SetActive(true);
  }

  int Index = 0;

 private:
  // An empty place unlocks once the heroes have come far enough, and stays so until the row is rebuilt.
  void UpdateUIData() {
    const CharacterComponent& heroes = *GameEntry::Character;
    if (Used()) {
      m_goSelectedCursor->SetActive(characterId == heroes.GetCurrentSelectedId());
      return;
    }
    const std::vector<int>& needed = Config().CombatPosition;
    // The size is tested first, so a cell beyond the configured list reads nothing and stays
    // locked. With needed stages 0, 10, 20 and a best stage of 12, cell 1 opens, cell 2 stays
    // locked and cell 3 has no entry. Cell 0 opens in any case.
    const bool reached = Index < std::ssize(needed) && needed[Index] <= heroes.GetMaxDeblockedStage();
    if (reached || Index == 0) {
      m_goLock->SetActive(false);
      m_goDeblock->SetActive(true);
    }
  }

  void OnClickedHeroButton() {
    CharacterComponent& heroes = *GameEntry::Character;
    if (Used()) {
      // The id is stored before the event goes out, because listeners such as UICharacterInfo read
      // the current selection and not the message.
      heroes.SetCurrentSelectedId(characterId);
      Events().Fire(this, CharacterSelectedEventArgs::Create(characterId));
    } else if (Index < std::ssize(heroes.GetDeblockCharacterIdSet())) {
      // Reached only while Index is below the number of ids in the set: with three ids, cells 0 to
      // 2 can open the popup. A click on a later empty cell just plays the sound.
      UIExtension::OpenPopup("CallHeroUIForm", CallHeroUIFormData{Index});
    }
    PlaySoundOf(&DRMusic::EquipSelected);
  }

  Handle<Node> m_goLock;
  Handle<Node> m_goDeblock;
  Handle<Node> m_goSelectedCursor;
  Handle<Image> characterImg;
  Handle<Button> m_btnHero;
  Handle<Node> m_goRedPointTip;
  int characterId = 0;
};

// The row of hero cells, a page of five at a time.
class UICharacterSelectList : public Behaviour {
 public:
  void Bind(Fields& field) override {
    field("scrollRect", scrollRect);
    field("listItem", listItem);
    field("items", items);
    field("pageCount", pageCount);
    field.Action("PrePage", [this] { TurnTo(currPage - 1); });
    field.Action("NextPage", [this] { TurnTo(currPage + 1); });
  }

  void OnCreated() override {
    // Only whole pages count: 12 children at 5 a page give 2. The max keeps a page size of 0 from
    // dividing by zero.
    pageIndex = listItem->ChildCount() / std::max(pageCount, 1);
    // The list already holds a 0 for the start, so 2 pages give the positions 0, 0.5 and 1. The
    // cast is needed, as int division would give 0 for all but the last.
    for (int page = 1; page <= pageIndex; ++page) listPageValue.push_back(static_cast<float>(page) / pageIndex);
    Events().Subscribe<CharacterHiredEventArgs>(this, [this](const CharacterHiredEventArgs& message) {
      if (message.CharacterData) AddItem(message.CharacterData->Id);
    });
  }

  void Start() override {
    // All cells are emptied before the first hero is added, since AddItem looks for unused cells.
    for (const Handle<CharacterSelectItem>& item : items) item->ResetItem();
    const CharacterComponent& heroes = *GameEntry::Character;
    for (const int id : heroes.GetCharacterIdList()) AddItem(id);
    if (heroes.GetCurrentSelectedId() > 0)
      Events().Fire(this, CharacterSelectedEventArgs::Create(heroes.GetCurrentSelectedId()));
  }

 private:
  // A hero who finds no free cell is not shown. The id must not be in the row yet, as nothing here
  // looks for duplicates.
  void AddItem(int characterId) {
    const auto free = std::ranges::find_if(items, [](const auto& item) { return !item->Used(); });
    if (free != items.end()) (*free)->Init(characterId);
  }

  // Without a whole page only the first position exists.
  void TurnTo(int page) {
    // With positions 0 to 2, a step to 3 stays at 2 and a step to -1 stays at 0, so both page
    // actions may be called at the ends.
    currPage = std::clamp(page, 0, std::min(pageIndex, static_cast<int>(std::ssize(listPageValue)) - 1));
    scrollRect->SetNormalizedPosition(listPageValue[currPage]);
  }

  Handle<ScrollView> scrollRect;
  Handle<Node> listItem;
  std::vector<Handle<CharacterSelectItem>> items;
  std::vector<float> listPageValue{0};
  int pageIndex = 0;
  int pageCount = 5;
  int currPage = 1;
};

LUMENFALL_BEHAVIOUR(CharacterSelectItem);
LUMENFALL_BEHAVIOUR(UICharacterSelectList);

}  // namespace Lumenfall
