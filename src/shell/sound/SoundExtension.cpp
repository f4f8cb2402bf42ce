/*
 * Starts sounds through the game's sound component and keeps each group's mute and volume in the
 * settings. Music has state of its own: the component that plays the track and the serial id it
 * gave, which stopping, pausing and resuming rely on. The settings functions look the group up
 * first, then change it and store the choice under a key made from its name.
 */
#include "shell/sound/SoundExtension.h"

#include "engine/core/Log.h"
#include "framework/save/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "shell/GameEntry.h"
#include "shell/assets/AssetUtil.h"

namespace Lumenfall::SoundExtension {
namespace {

constexpr int kMusicLoadPriority = 20;
constexpr int kSoundLoadPriority = 30;
constexpr int kMusicPriority = 64;
// Used for a group whose volume has never been stored.
constexpr float kDefaultVolume = 0.5f;

// The serial id only counts while the component that gave it is set and alive.
Handle<SoundComponent> s_musicPlayer;
int s_MusicSerialId = 0;

// Gives null after a warning for an empty or unknown name, so each caller has to check the result.
SoundGroup* FindGroup(std::string_view name) {
  if (name.empty()) {
    Log::Warning("Sound group is invalid.");
    return nullptr;
  }
  SoundGroup* group = GameEntry::Sound->GetSoundGroup(name);
  if (!group) Log::Warning("Sound group '{}' is invalid.", name);
  return group;
}

// "Music" gives "Setting.MusicMuted" and "Setting.MusicVolume". Changing the pattern or a group's
// name would lose what players have stored.
std::string MutedKey(std::string_view groupName) { return fmt::format("Setting.{}Muted", groupName); }
std::string VolumeKey(std::string_view groupName) { return fmt::format("Setting.{}Volume", groupName); }

int PlayInterfaceSound(std::string_view assetName, float time) {
  return GameEntry::Sound->PlaySound(AssetUtil::GetUISoundAsset(assetName), kUISoundGroup, kSoundLoadPriority,
                                     {.Time = time});
}

}  // namespace

// The id in decimal is the asset's name, so 3 plays the asset "3".
int PlayMusic(int musicId) { return PlayMusic(std::to_string(musicId)); }

int PlayMusic(std::string_view assetName) {
  // Must come first: it needs the old component and serial id, which the next lines overwrite.
  StopMusic();
  // Remembered because the id means something only to this component; if it goes away, the handle
  // empties and the functions below do nothing.
  s_musicPlayer = GameEntry::Sound;
  s_MusicSerialId =
      s_musicPlayer->PlaySound(AssetUtil::GetMusicAsset(assetName), kMusicGroup, kMusicLoadPriority,
                               {.Loop = true, .Priority = kMusicPriority, .FadeInSeconds = FadeVolumeDuration});
  return s_MusicSerialId;
}

void StopMusic() {
  if (s_musicPlayer) s_musicPlayer->StopSound(s_MusicSerialId, FadeVolumeDuration);
  // With the handle cleared, a second stop, a pause or a resume has no effect on the track that is
  // fading out.
  s_musicPlayer = nullptr;
}

void PauseMusic() {
  if (s_musicPlayer) s_musicPlayer->PauseSound(s_MusicSerialId);
}

void ResumeMusic() {
  if (s_musicPlayer) s_musicPlayer->ResumeSound(s_MusicSerialId);
}

int PlayUISound(int soundId, float time) { return PlayInterfaceSound(std::to_string(soundId), time); }

int PlayUISound(std::string_view assetName) { return PlayInterfaceSound(assetName, 0); }

int PlaySound(std::string_view assetName, bool loop) {
  return GameEntry::Sound->PlaySound(AssetUtil::GetSoundAsset(assetName), kSoundGroup, kSoundLoadPriority,
                                     {.Loop = loop});
}

bool IsMuted(std::string_view groupName) {
  const SoundGroup* group = FindGroup(groupName);
  // A missing group counts as muted, in line with the volume of 0 that `GetVolume` gives for it.
  return !group || group->Mute();
}

float GetVolume(std::string_view groupName) {
  const SoundGroup* group = FindGroup(groupName);
  return group ? group->Volume() : 0;
}

void Mute(std::string_view groupName, bool mute) {
  SoundGroup* group = FindGroup(groupName);
  if (!group) return;
  // The group changes at once, and the choice is saved in the same call, so each call costs a
  // save.
  group->SetMute(mute);
  GameEntry::Setting->SetBool(MutedKey(groupName), mute);
  GameEntry::Setting->Save();
}

void SetVolume(std::string_view groupName, float volume) {
  SoundGroup* group = FindGroup(groupName);
  if (!group) return;
  group->SetVolume(volume);
  GameEntry::Setting->SetFloat(VolumeKey(groupName), volume);
  GameEntry::Setting->Save();
}

// Goes through the public setters, so it also writes: a group with no stored volume gets 0.5 and
// has it saved. An unknown group is warned about twice and nothing is stored.
void ApplyStoredSettings(std::string_view groupName) {
  Mute(groupName, GameEntry::Setting->GetBool(MutedKey(groupName)));
  SetVolume(groupName, GameEntry::Setting->GetFloat(VolumeKey(groupName), kDefaultVolume));
}

}  // namespace Lumenfall::SoundExtension
