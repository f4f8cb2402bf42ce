#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class Image;
class Text;

// A slot's result panel.
class BattleFinaleView : public Behaviour {
 public:
  struct Result {
    int gold = 0;
    // The tower shows its diamonds here.
    int exp = 0;
    int step = 0;
    int length = 0;
    bool isNew = false;
    int heroId = 0;
    int minutes = 0;
    int seconds = 0;
    std::string title;
    // Says what the time is.
    const char* timeKey = "UI/Timer";
    bool isSpeed = false;
    // 0 outside the tower.
    int towerLayer = 0;
  };

  void Bind(Fields& field) override;
  void Start() override;

  void Finale(const Result& result);
  // The collect button.
  void Get();
  // Announces and runs the action, if one is still waiting.
  void Collect();

  // What collecting does, which the slot sets when it holds a result; empty once it is done.
  std::function<void()> action;

 private:
  Handle<Image> Icon;
  Handle<Node> m_Light;
  Handle<Text> gold_Text;
  Handle<Text> exp_Text;
  Handle<Text> finaleProgress;
  Handle<Node> newUnLock;
  Handle<Text> title;
  Handle<Text> timeText;
  Handle<Node> speedImg;
  Handle<Text> towerBuff;
};

}  // namespace Lumenfall
