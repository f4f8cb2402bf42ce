/*
 * Ties one page label to the rest of the storage screen through events. A click on it only
 * announces its index; the highlight changes when that event comes back to the labels. Whether the
 * page counts as open is asked of the storage component again after each successful unlock.
 */
#include "ui/storage/BtnPageLabel.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "state/Common.h"
#include "state/storage/StroageComponent.h"
#include "ui/form/UISound.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(BtnPageLabel);

void BtnPageLabel::Bind(Fields& field) {
  field("m_btnDeblock", m_btnDeblock);
  field("m_btnSelect", m_btnSelect);
  field("m_txtPageNumber", m_txtPageNumber);
  field("m_goOn", m_goOn);
  field("m_goOff", m_goOff);
  field("m_goSelected", m_goSelected);
}

void BtnPageLabel::OnCreated() {
  m_btnSelect->Clicked.Connect(this, &BtnPageLabel::OnClickedSelectedButton);
  m_btnDeblock->Clicked.Connect(this, &BtnPageLabel::OnClickedDeblockButton);
  Events().Subscribe<SelectStroagePageIndexEventArgs>(this, [this](const SelectStroagePageIndexEventArgs& m) {
    // Runs for the other pages' indexes too, which is how the old highlight goes out. A page with
    // no unlocked cell is not marked, even when its own index was announced.
    Select(m.Index == Index && GameEntry::MyStroage->HasDeblockedGridInPageIndex(Index));
  });
  Events().Subscribe<DeblockStroageGridSuccessEventArgs>(this, [this] { ShowLock(); });
}

void BtnPageLabel::SetData(int index) {
  Index = index;
  // Index counts from 0 and the text from 1, so index 4 reads 5.
  m_txtPageNumber->SetText(std::to_string(index + 1));
  Select(false);
  ShowLock();
}

void BtnPageLabel::ShowLock() {
  const bool open = GameEntry::MyStroage->HasDeblockedGridInPageIndex(Index);
  m_goOn->SetActive(open);
  m_goOff->SetActive(!open);
}

void BtnPageLabel::Select(bool selected) { m_goSelected->SetActive(selected); }

void BtnPageLabel::OnClickedSelectedButton() {
  Events().FireNow(this, SelectStroagePageIndexEventArgs::Create(this, Index));
}

void BtnPageLabel::OnClickedDeblockButton() {
  UIExtension::OpenPopup("DeblockStroageGridUIForm");
  PlaySoundOf(&DRMusic::Buttom);
}

}  // namespace Lumenfall
