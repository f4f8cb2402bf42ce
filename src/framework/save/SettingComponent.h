#pragma once

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "framework/FrameworkComponent.h"
#include "framework/save/KeyValueStore.h"

namespace Lumenfall {

// The settings store, and beside it the player preferences. All that a frame changed in either is committed as one
// transaction when the frame ends, so a kill at any instant leaves the state of some frame's end. Destruction commits
// nothing. It must be created after the event bus, whose queued messages belong to the frame.
class SettingComponent : public FrameworkComponent, public KeyValueStore {
 public:
  // Throws SaveError.
  explicit SettingComponent(const std::string& dataFolder);
  ~SettingComponent() override;

  KeyValueStore& Prefs() { return m_prefs; }

  // Writing in the middle of a frame could tear it, so this only makes sure that the frame's end tries, even if a
  // write has just failed.
  void Save() { m_retryAt = 0; }
  // True after a frame's end only while writing fails.
  bool HasUnsavedChanges() const;

  void OnCreated() override;

  // Just before a frame's changes are written, for a value that must be as current as the rest of them. Nothing is
  // written for a frame that changed nothing.
  Signal<> Committing;

 private:
  struct Preferences : KeyValueStore {};

  void Commit(bool fullSync);

  Preferences m_prefs;
  std::unique_ptr<SaveFile> m_save;
  double m_retryAt = 0;
  bool m_failing = false;
};

// The running game's player preferences: PlayerPrefs().GetInt("Show_Story").
KeyValueStore& PlayerPrefs();

}  // namespace Lumenfall
