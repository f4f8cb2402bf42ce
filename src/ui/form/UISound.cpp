/*
 * Reads the chosen column from the music row and hands its number on to SoundExtension.
 */
#include "ui/form/UISound.h"

#include "data/CacheDataTableComponent.h"
#include "shell/GameEntry.h"
#include "shell/sound/SoundExtension.h"

namespace Lumenfall {

void PlaySoundOf(int DRMusic::*column, float time) {
  SoundExtension::PlayUISound(GameEntry::MyCDT->GetMusicDataRow().*column, time);
}

}  // namespace Lumenfall
