#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "shell/assets/IconComponent.h"
#include "shell/messages/HeroMessages.h"
#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "ui/bag/Dismantling.h"
#include "ui/equip/EquipItemView.h"
#include "ui/equip/EquipTexts.h"

namespace Lumenfall {

// The hero page: the selected hero's portrait over the hero row, the worn pieces, the info panel and the bag.
class TavernView : public Behaviour {
 public:
  void Bind(Fields& field) override {
    field("topHalfPart", topHalfPart);
    field("characterImg", characterImg);
    field("m_btnBreakMask", m_btnBreakMask);
    field.Optional("equipItems", equipItems);
  }

  void OnCreated() override {
    rtf = &GetNode();
    ConnectBreakMask(*m_btnBreakMask);
    Events().Subscribe<CharacterSelectedEventArgs>(
        this, [this](const CharacterSelectedEventArgs& message) { UpdateCharacterImg(message.CharacterId); });
  }

  void Start() override { AdjustScreen(); }

  // Shows a piece in the cell of its body part. Nothing of the game calls it.
  void OnEquipEvent(const EquipRef& piece) {
    const int cell = EquipTexts::RowOf(*piece).Location - 1;
    if (cell < 0 || cell >= std::ssize(equipItems) || !equipItems[cell]) return;
    equipItems[cell]->SetEquipModel(piece);
    equipItems[cell]->SetActive(true);
  }

 private:
  // The portrait's part reaches from the top of the page down to its lower edge, which stands on the bag: with H the
  // page's height, y the part's top above the page's middle and h its height, it is H / 2 - (y - h) high and its top
  // goes to H / 2. The template gives the same, so that the part stays right when the screen changes its height.
  void AdjustScreen() {
    const Rect page = rtf->LocalRect();
    const float half = page.Size().y * 0.5f;
    const auto fromMiddle = [&](Vec2 world) { return rtf->WorldToLocal(world).y - page.Center().y; };
    const Rect part = topHalfPart->WorldRect();
    const float y = fromMiddle(part.max);
    const float h = y - fromMiddle(part.min);
    topHalfPart->SetHeight(half - (y - h));
    topHalfPart->SetPosition(topHalfPart->Position() + Vec2{0, half - fromMiddle(topHalfPart->WorldRect().max)});
    const int selected = GameEntry::Character->GetCurrentSelectedId();
    if (selected > 0) UpdateCharacterImg(selected);
  }

  void UpdateCharacterImg(int characterId) {
    characterImg->SetSprite(GameEntry::Icon->GetSprite("character", fmt::format("character_p_{}", characterId)));
    characterImg->SetActive(true);
  }

  Handle<Node> topHalfPart;
  Handle<Image> characterImg;
  std::vector<Handle<EquipItemView>> equipItems;
  Handle<Button> m_btnBreakMask;
  Handle<Node> rtf;
};

LUMENFALL_BEHAVIOUR(TavernView);

}  // namespace Lumenfall
