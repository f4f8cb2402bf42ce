#pragma once

#include <vector>

#include "battle/rules/BuffBase.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class Image;
class Text;

// One buff's icon, its stacks and how much of its time has gone.
class BuffItemView : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void FixedUpdate() override;

  // The item must be destroyed when the buff is removed.
  void Show(const BuffBase& buff);
  bool Shows(const BuffBase& buff) const { return m_buff == &buff; }

 private:
  Handle<Image> img_icon;
  Handle<Image> img_time;
  Handle<Text> text_time;
  const BuffBase* m_buff = nullptr;
};

// The row of a fighter's buff icons.
class BuffListView : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void BuffCall(const BuffBase& buff, BuffBase::BUFF_ACTIOIN action);

 private:
  Handle<BuffItemView> buffItem;
  std::vector<Handle<BuffItemView>> list;
};

}  // namespace Lumenfall
