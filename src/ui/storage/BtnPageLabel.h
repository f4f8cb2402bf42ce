#pragma once

#include "engine/scene/Fields.h"

namespace Lumenfall {

class Button;
class Text;

// The number of one storage page in the strip above the pages. A page with no unlocked cell offers a video.
class BtnPageLabel : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;

  void SetData(int index);
  void Select(bool selected);
  bool Selected() const { return m_goSelected->Active(); }
  void OnClickedSelectedButton();
  void OnClickedDeblockButton();

  int Index = 0;

 private:
  void ShowLock();

  Handle<Button> m_btnDeblock;
  Handle<Button> m_btnSelect;
  Handle<Text> m_txtPageNumber;
  Handle<Node> m_goOn;
  Handle<Node> m_goOff;
  Handle<Node> m_goSelected;
};

}  // namespace Lumenfall
