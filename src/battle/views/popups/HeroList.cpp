/*
 * Fills a hero row from the character table and runs the empty-list notice shared by popups that
 * list heroes. A derived row calls SetHero to fill itself and decides what a click does; the
 * button is connected in OnCreated, not OnEnabled, so that reuse does not connect it twice. A
 * derived form adds its rows after the base OnOpen.
 */
#include "battle/views/popups/HeroList.h"

#include "data/CacheDataTableComponent.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/localization/Translate.h"
#include "shell/assets/IconComponent.h"

namespace Lumenfall {

void HeroListItem::Bind(Fields& field) {
  field("m_imgHeadIcon", m_imgHeadIcon);
  field("m_txtName", m_txtName);
  field("m_txtProfession", m_txtProfession);
  field("m_btnSelected", m_btnSelected);
}

void HeroListItem::OnCreated() { m_btnSelected->Clicked.Connect(this, &HeroListItem::OnClickedSelectedButton); }

const DRCharacter* HeroListItem::SetHero(int characterId) {
  CharacterId = characterId;
  const DRCharacter* row = GameEntry::MyCDT->Character.ById(characterId);
  m_imgHeadIcon->SetSprite(GameEntry::Icon->GetSprite("character", fmt::format("character_{}", characterId)));
  m_txtName->SetText(row ? Translate(row->Name) : "");
  m_txtProfession->SetText(row ? Translate(row->Profession) : "");
  return row;
}

void HeroListForm::Bind(Fields& field) {
  PopupForm::Bind(field);
  field("m_tfParent", m_tfParent);
  field("m_btnClose", m_btnClose);
  field("m_nobody", m_nobody);
}

void HeroListForm::OnInit(const std::any& userData) {
  PopupForm::OnInit(userData);
  m_btnClose->Clicked.Connect(this, [this] { Close(); });
}

void HeroListForm::OnOpen(const std::any& userData) {
  PopupForm::OnOpen(userData);
  // Has to run before AddRow, which hides the notice again; with no rows it stays.
  m_nobody->SetActive(true);
}

void HeroListForm::OnClose(bool isShutdown, const std::any& userData) {
  UnspawnRows();
  PopupForm::OnClose(isShutdown, userData);
}

}  // namespace Lumenfall
