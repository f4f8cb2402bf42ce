#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Lumenfall {

class TestPlayer;
struct OwedAccount;

// How far a save has come: a first launch, a player some chapters in, and one with every hero, a full bag and a full
// storage.
enum class SaveStage { New, Middle, Finished };

SaveStage ParseSaveStage(std::string_view name);
std::string_view NameOf(SaveStage stage);

// Brings the running game's save to the stage through the components, as play would have, and restarts on it. A
// save that is already further on is left as it is.
void PrepareSave(TestPlayer& player, SaveStage stage);

// Taps through the story that the first launch tells, when it shows.
void PassTheStory(TestPlayer& player);

// The account of the save in the folder, which no game may hold; none when there is no save yet.
std::optional<OwedAccount> ReadAccountOfSave(const std::string& folder);

}  // namespace Lumenfall
