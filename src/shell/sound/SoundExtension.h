#pragma once

#include <string_view>

// Music, interface sounds and the stored settings of the sound groups. Whatever plays gives its serial id.
namespace Lumenfall::SoundExtension {

inline constexpr char kMusicGroup[] = "Music";
inline constexpr char kSoundGroup[] = "Sound";
inline constexpr char kUISoundGroup[] = "UISound";
inline constexpr float FadeVolumeDuration = 1;

// One track at a time: the one before fades out.
int PlayMusic(int musicId);
int PlayMusic(std::string_view assetName);
void StopMusic();
void PauseMusic();
void ResumeMusic();

// `time` is how many seconds into the sound it begins.
int PlayUISound(int soundId, float time = 0);
int PlayUISound(std::string_view assetName);
int PlaySound(std::string_view assetName, bool loop = false);

// An unknown group is logged as a warning, counts as silent and cannot be changed.
bool IsMuted(std::string_view groupName);
float GetVolume(std::string_view groupName);
void Mute(std::string_view groupName, bool mute);
void SetVolume(std::string_view groupName, float volume);
// Gives the group the stored choices, or the defaults, which are then stored.
void ApplyStoredSettings(std::string_view groupName);

}  // namespace Lumenfall::SoundExtension
