#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class BattleSlot;
class Image;
class RoleView;

// One step on the path strip.
class LevelItem : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void LevelInfo(SpriteRef sprite, SpriteRef emblemSprite);

 private:
  Handle<Image> icon;
  Handle<Image> emblem;
};

// The path strip: the steps of a run in a row, with the hero's head walking along them.
class LevelView : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;
  // The hero's clock runs on during the walk, while the fighters are hidden.
  void FixedUpdate() override;

  // Lays out a chapter or a tower layer, and draws which of its steps are events.
  void SetAllLevel(int id, int characterId, bool isTower);
  void LevelMove();
  // Each is a step minus one.
  const std::vector<int>& GetEventLevel() const { return eventList; }

 private:
  Handle<Node> content;
  Handle<Node> character;
  Handle<Image> characterIcon;
  Handle<LevelItem> levelItem;
  // Both for an ordinary step, the last step and an event.
  std::vector<SpriteRef> sp;
  std::vector<SpriteRef> emblems;
  Handle<RoleView> role;
  Handle<BattleSlot> slot;

  int moveNum = 0;
  int levelLength = 0;
  std::vector<int> eventList;
  std::vector<Task> m_moves;
};

}  // namespace Lumenfall
