#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class BattleSlot;
class Image;
class RoleView;
class Slider;
class Text;

// Plays a stage event: a bar fills, the event takes effect on the hero, and a moment later the run goes on.
class OtherEventView : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;

  // Gives the gold that the event is worth. The tower names no chapter, and gets none. Hiding the view calls it off.
  int OtherEvent(int eventId, std::optional<int> chapterId, int step);
  void GoldAddNum(int gold);
  void EventRecover(std::string_view spriteName);

  // Not emitted for a hero whom the event has killed.
  Signal<> roleDie;

 private:
  Routine Play(int eventId, int gold);
  void TakeEffect(int eventId, int gold);

  Handle<Slider> slider;
  Handle<Image> icon;
  Handle<Text> iconName;
  Handle<Image> typeImg;
  Handle<Text> goldAdd;
  Handle<Image> eventEff;
  Handle<BattleSlot> slot;
  Handle<RoleView> role;
};

}  // namespace Lumenfall
