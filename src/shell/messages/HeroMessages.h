/*
 * Declares messages as structs without logic: the sender fills the fields and listeners read them.
 * Talent upgrades and resets have one message for the request and one for the success, both with
 * the character's id, so a listener can tell whose result it is. Ids start at 0 and the pointer at
 * null, which is what a listener reads if the sender leaves them out.
 */
#pragma once

#include <cstdint>

#include "framework/event/EventArgs.h"

// Heroes, talents and training.
namespace Lumenfall {

// A declaration is enough, as only a pointer is carried; code that reads the data needs the full
// type.
struct CharacterData;

struct RequestCallHeroEventArgs : EventArgs<RequestCallHeroEventArgs> {
  int CharacterId = 0;
};
struct CharacterHiredEventArgs : PlainEventArgs<CharacterHiredEventArgs> {
  // The type is qualified because the member has the same name.
  const Lumenfall::CharacterData* CharacterData = nullptr;  // Lives as long as the game.
};
struct CharacterSelectedEventArgs : PlainEventArgs<CharacterSelectedEventArgs> {
  int CharacterId = 0;
};
struct UpdateCharacterDataEventArgs : EventArgs<UpdateCharacterDataEventArgs> {};

// --- Talents ---

struct RequestUpgradeTalentSkillRankEventArgs : EventArgs<RequestUpgradeTalentSkillRankEventArgs> {
  int SkillId = 0;
  int CharacterId = 0;
};
struct UpgradeTalentSkillSuccessEventArgs : EventArgs<UpgradeTalentSkillSuccessEventArgs> {
  // A new rank has a skill id of its own, so both are sent: the one replaced and the one that
  // replaces it.
  int OldSkillId = 0;
  int NewSkillId = 0;
  int CharacterId = 0;
};
struct RequestWatchAdResetTalentDataEventArgs : EventArgs<RequestWatchAdResetTalentDataEventArgs> {
  int CharacterId = 0;
};
struct ResetCharacterTalentDataSuccessEventArgs : EventArgs<ResetCharacterTalentDataSuccessEventArgs> {
  int CharacterId = 0;
};
// The talent button's red dot.
struct RequestCheckRedPointTipEventArgs : EventArgs<RequestCheckRedPointTipEventArgs> {};

// --- Training ---

struct RequestAddEquipToTrainEventArgs : EventArgs<RequestAddEquipToTrainEventArgs> {
  int CharacterId = 0;
  // Two different ids: this one is a table row, while the one below names a single piece and needs
  // 64 bits.
  int EquipmentDataRowId = 0;
  int64_t EquipmentArchieveId = 0;  // The piece's own id.
};
struct AddSuitEquipToTrainSuccessEventArgs : EventArgs<AddSuitEquipToTrainSuccessEventArgs> {};
// User data: the suit-part cell that was pressed.
struct ClieckAddSuitButtonEventArgs : EventArgs<ClieckAddSuitButtonEventArgs> {
  int CharacterId = 0;
  int EquipmentId = 0;  // An equipment row.
  int Level = 0;
};
struct ClickedTrainEquipFieldEventArgs : EventArgs<ClickedTrainEquipFieldEventArgs> {};
struct RequestCheckTrainRedPointTipEventArgs : EventArgs<RequestCheckTrainRedPointTipEventArgs> {};

}  // namespace Lumenfall
