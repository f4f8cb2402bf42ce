/*
 * Shows the collected pieces by type and pays out the next milestone. OnInit builds one row for
 * each equipment type, and every OnOpen runs EquipProgress, which redraws the tip, the bar, the
 * reward nodes and the rows from the CollectionBook. A successful claim in GetReward ends in
 * EquipProgress again, so the form moves on to the milestone that follows. equipNum and isGet
 * carry state between these calls.
 */
#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "screens/collection/IllustratedItems.h"
#include "shell/analytics/StatUtil.h"
#include "state/Common.h"
#include "state/GameDataComponent.h"
#include "ui/form/PopupForm.h"
#include "ui/form/UISound.h"

namespace Lumenfall {
namespace {

constexpr float kGlowTurnSeconds = 10;

}  // namespace

// The top-quality pieces ever awarded, type by type, and the diamonds paid at milestones of their number.
class IllustratedUIForm : public BannerPopupForm {
 public:
  void Bind(Fields& field) override {
    BannerPopupForm::Bind(field);
    field("IllustratedEquipItems", IllustratedEquipItems);
    field("content", content);
    field("slider", slider);
    field("tipsText", tipsText);
    field("diamond", diamond);
    field("guang", guang);
    field.Action("GetReward", this, &IllustratedUIForm::GetReward);
  }

  void OnInit(const std::any& userData) override {
    BannerPopupForm::OnInit(userData);
    m_spin = Tweens::Spin(*this, *guang, kGlowTurnSeconds);
    const CollectionBook& book = Book();
    for (const DREquipType& type : Tables().EquipType) {
      std::vector<int> ids;
      // The whole equipment table is scanned for each type; ids keep the table's order, and
      // SetIllustrated takes them from the front.
      for (const DREquipment& row : Tables().Equipment) {
        if (row.Type == type.Id() && row.Quality == kTopQuality) ids.push_back(row.Id());
      }
      IllustratedEquipItem& item = CloneShown(*IllustratedEquipItems, *content);
      item.SetIllustrated(type, ids, book);
      illustratedEquipList.emplace_back(&item);
    }
  }

  void OnOpen(const std::any& userData) override {
    BannerPopupForm::OnOpen(userData);
    EquipProgress();
  }

 protected:
  bool StretchesOnResume() const override { return true; }

 private:
  static CollectionBook& Book() { return GameEntry::MyGameData->Book(); }

  void EquipProgress() {
    const CollectionBook& book = Book();
    const DRCarteReward* next = book.NextMilestone();
    // equipNum starts at 0 and only grows, so the event goes out when the number has risen since
    // the last report, not at every opening.
    if (book.Count() > equipNum) {
      equipNum = book.Count();
      StatUtil::onEvent("CarteReward", StatUtil::WithProgress({{"Num", equipNum}}));
    }
    isGet = book.CanClaim();
    diamond->SetActive(isGet);
    guang->SetActive(isGet);
    if (!next) {
      // Every milestone has been paid: nothing is left to offer.
      tipsText->SetText(Translate("UI/IllustratedComplete"));
      slider->SetValue(1);
    } else if (isGet) {
      tipsText->SetText(Translate("UI/GetReward"));
      slider->SetValue(1);
    } else {
      // With a milestone at 30, a MaxProgress of 10 and 24 pieces, residue is 6 and the bar stands
      // at (10 - 6) / 10 = 0.4. The floor of 1 avoids a division by zero, and the clamp holds the
      // bar at 0 while residue exceeds full.
      const int residue = std::max(0, next->Count - equipNum);
      tipsText->SetText(Translate("UI/IllustratedUnLockNum", residue));
      const float full = static_cast<float>(std::max(1, next->MaxProgress));
      slider->SetValue(Clamp01((full - static_cast<float>(residue)) / full));
    }
    for (const Handle<IllustratedEquipItem>& item : illustratedEquipList) item->RefreshData(book);
  }

  void GetReward() {
    // A refused claim changes nothing. After a paid one, EquipProgress asks the book anew and
    // shows the reward again if a further milestone can already be claimed.
    if (!isGet || !Book().Claim()) return;
    isGet = false;
    diamond->SetActive(false);
    EquipProgress();
    PlaySoundOf(&DRMusic::Reward1);
  }

  Handle<IllustratedEquipItem> IllustratedEquipItems;
  Handle<Node> content;
  Handle<Slider> slider;
  Handle<Text> tipsText;
  Handle<Node> diamond;
  Handle<Node> guang;
  std::vector<Handle<IllustratedEquipItem>> illustratedEquipList;
  Task m_spin;
  int equipNum = 0;
  bool isGet = false;
};

LUMENFALL_BEHAVIOUR(IllustratedUIForm);

}  // namespace Lumenfall
