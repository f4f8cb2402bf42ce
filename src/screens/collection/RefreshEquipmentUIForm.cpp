#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "shell/ads/Adverts.h"
#include "state/Common.h"
#include "state/bag/BagComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/reward/AwardLedger.h"
#include "ui/form/PopupForm.h"
#include "ui/form/UISound.h"

namespace Lumenfall {

// Offers to swap an awarded top-quality piece, after a video, for a random top-quality piece of the same level.
class RefreshEquipmentUIForm : public BannerPopupForm {
 public:
  void Bind(Fields& field) override {
    BannerPopupForm::Bind(field);
    field.Action("ClickRefreshAD", this, &RefreshEquipmentUIForm::ClickRefreshAD);
  }

  void OnOpen(const std::any& userData) override {
    BannerPopupForm::OnOpen(userData);
    equipment.clear();
    m_data = UserDataAs<AwardUIFormData>(userData);
    if (m_data) m_data->isRefresh = false;
  }

 protected:
  bool StretchesOnResume() const override { return true; }

 private:
  void ClickRefreshAD() {
    // The reward dies with this opening, so a video that ends after the popup closed pays nothing.
    Adverts::ShowVideo(WhileOpen(), [this] { Reroll(); });
  }

  void Reroll() {
    if (!m_data || !m_data->Data || m_data->isRefresh) return;
    const EquipModel old = *m_data->Data;
    BagComponent& bag = *GameEntry::Bag;
    if (!bag.HasEquipment(old.Id)) {
      // Dismantled, stored or worn meanwhile: there is nothing left to swap.
      UIExtension::ShowToast("UI/RerollGone");
      Close();
      return;
    }
    equipment.clear();
    for (const DREquipment& row : Tables().Equipment) {
      if (row.Quality == kTopQuality) equipment.push_back(row.Id());
    }
    if (equipment.empty()) return;
    const int rowId = equipment[Random::Range(0, static_cast<int>(equipment.size()))];
    m_data->isRefresh = true;

    // The new piece takes the old one's cell, so that the bag is never without one of them.
    const EquipRef fresh = GameEntry::Equip->CreateEquip(rowId, old.Level, true);
    if (!fresh || !bag.ReplaceEquip(old.Id, fresh->Id)) {
      // The tables could not make it: the old piece stays.
      if (fresh) GameEntry::Equip->RemoveEquip(fresh->Id);
      Close();
      return;
    }
    GameEntry::Equip->RemoveEquip(old.Id);
    ShowAward({.Data = fresh, .isRefresh = true});
    PlaySoundOf(&DRMusic::Reward1);
    Close();
  }

  std::optional<AwardUIFormData> m_data;
  std::vector<int> equipment;
};

LUMENFALL_BEHAVIOUR(RefreshEquipmentUIForm);

}  // namespace Lumenfall
