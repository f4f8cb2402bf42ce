#pragma once

#include <optional>

#include "shell/GameEntry.h"
#include "ui/form/PopupForm.h"
#include "ui/pool/ItemObjectPoolComponent.h"

// What the recruit popup and the hero-choice popup have in common.
namespace Lumenfall {

class Button;
class DRCharacter;
class Image;
class Text;

// A pooled row that shows a hero and can be picked.
class HeroListItem : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;
  void OnEnabled() override { CharacterId.reset(); }
  void OnDisabled() override { CharacterId.reset(); }

 protected:
  // Shows the head, name and profession. Gives the hero's row, or null.
  const DRCharacter* SetHero(int characterId);
  // Picking closes the popup, which hides this row and so empties CharacterId.
  virtual void OnClickedSelectedButton() = 0;

  std::optional<int> CharacterId;

 private:
  Handle<Image> m_imgHeadIcon;
  Handle<Text> m_txtName;
  Handle<Text> m_txtProfession;
  Handle<Button> m_btnSelected;
};

// A popup whose rows are built at each opening and given back at each closing.
class HeroListForm : public PopupForm {
 public:
  void Bind(Fields& field) override;
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 protected:
  template <class Item>
  void AddRow(int asker, int characterId) {
    Item* row = GameEntry::MyItem->Create<Item>(*m_tfParent);
    if (!row) return;
    row->SetData(asker, characterId);
    m_nobody->SetActive(false);
  }

 private:
  virtual void UnspawnRows() = 0;

  Handle<Node> m_tfParent;
  Handle<Button> m_btnClose;
  Handle<Node> m_nobody;  // Says why the list is empty.
};

}  // namespace Lumenfall
