#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Handle.h"
#include "framework/event/EventComponent.h"
#include "framework/save/SettingComponent.h"
#include "shell/GameEntry.h"
#include "shell/platform/DesktopAndroid.h"
#include "support/TestEngine.h"

namespace Lumenfall {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The cells of one table row by column name; the columns left out are 0, False or empty.
using FixtureRow = std::map<std::string, std::string>;
using FixtureTables = std::map<std::string, std::vector<FixtureRow>>;

// Small tables that give each rule a case of its own, whatever the shipped game's balance.
FixtureTables DefaultFixtureTables();

// The player's state components on the engine and the framework, with fixture tables and no screens. A kill destroys
// the game without another write; the save then holds what the last frame's end committed.
class StateTest : public testing::Test {
 protected:
  StateTest();
  ~StateTest() override;
  void TearDown() override;

  // Plays the start-up hand-shake and one more frame.
  void Start();
  // Starts on an empty save.
  void NewGame();
  void Kill();
  void KillAndRestart(double secondsAway = 0);
  void Frames(int count = 1);
  // Focus is lost, the clock moves on (or back), and focus returns.
  void LeaveFor(double seconds);
  // As the player leaves; frames stop until focus returns.
  void LoseFocus();

  // Fires as a screen does, and plays the frame that delivers it.
  template <class Message>
  void Send(Pooled<Message> message) {
    GameEntry::Event->FireNow(&m_screen, std::move(message));
    Frames();
  }
  template <class Message>
  void SendQueued(Pooled<Message> message) {
    GameEntry::Event->Fire(&m_screen, std::move(message));
    Frames();
  }

  // How often each message has been fired since the last call, queued or not. The notices are counted from the start,
  // others from the first call.
  template <class Message>
  int Heard() {
    Listen<Message>();
    return std::exchange(m_heard[Message::EventId], 0);
  }
  template <class Message>
  void Listen() {
    if (m_listening.insert(Message::EventId).second) {
      GameEntry::Event->Subscribe<Message>(m_listener.get(), [this] { ++m_heard[Message::EventId]; });
    }
  }

  // The popups asked for since the last call, by name ("AwardUIForm", "TipUIForm"). Plays two frames first.
  std::vector<std::string> TakePopups();
  // Errors not yet taken, except the popups'.
  std::vector<std::string> TakeErrors();

  // Both hold after every frame: one place per piece, and no place without its piece.
  void ExpectPiecesInPlace() const;

  SettingComponent& Store() const { return *GameEntry::Setting; }

  FixtureTables tables = DefaultFixtureTables();
  ManualClock clock;
  ScriptedRandom random;
  DesktopAndroid android;

 private:
  void Launch();
  void SetUpTables();
  void ListenToNotices();

  TempFolder m_assets;
  std::unique_ptr<TempFolder> m_data = std::make_unique<TempFolder>();
  LoggedLines m_log;
  AudioDevice m_audio;
  Clipboard m_clipboard;
  std::unique_ptr<Engine> m_engine;
  std::unique_ptr<Tracked> m_listener;
  Tracked m_screen;
  std::set<int> m_listening;
  std::map<int, int> m_heard;
};

}  // namespace Lumenfall
