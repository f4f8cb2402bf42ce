/*
 * Ties the save file to the engine's events: changes are committed when a frame ends, and losing
 * focus commits and also syncs. After a failed write m_retryAt holds back the attempts at frame
 * ends, while a loss of focus tries regardless.
 */
#include "framework/save/SettingComponent.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/save/SaveFile.h"

namespace Lumenfall {
namespace {

constexpr double kRetrySeconds = 1;

}  // namespace

// The base and m_prefs are built before m_save and destroyed after it, as SaveFile holds
// references to both.
SettingComponent::SettingComponent(const std::string& dataFolder)
    : m_save(std::make_unique<SaveFile>(dataFolder, *this, m_prefs)) {}

SettingComponent::~SettingComponent() = default;

void SettingComponent::OnCreated() {
  Engine& engine = Engine::Current();
  engine.FrameEnding.Connect(this, [this] {
    if (HasUnsavedChanges() && GameTime() >= m_retryAt) Commit(false);
  });
  engine.FocusChanged.Connect(this, [this](bool focus) {
    if (!focus) Commit(true);
  });
}

bool SettingComponent::HasUnsavedChanges() const { return m_save->HasChanges(); }

void SettingComponent::Commit(bool fullSync) {
  // What a handler changes here still goes into the same transaction.
  if (HasUnsavedChanges()) Committing.Emit();
  try {
    m_save->Commit();
    if (fullSync) m_save->Sync();
    if (m_failing) Log::Warning("The save {} is being written again; nothing was lost.", m_save->Path());
    m_failing = false;
  } catch (const DatabaseError& error) {
    // Once for a run of failures, and again when this may have been the last chance.
    if (!m_failing || fullSync) {
      Log::Error("Can not write the save {}: {}. Progress is kept, and tried again, while the game runs.",
                 m_save->Path(), error.what());
    }
    m_failing = true;
    // After a failure at 10 seconds the frame ends wait until 11, unless Save sets this back to 0.
    m_retryAt = GameTime() + kRetrySeconds;
  }
}

KeyValueStore& PlayerPrefs() { return FrameworkComponent::Require<SettingComponent>().Prefs(); }

}  // namespace Lumenfall
