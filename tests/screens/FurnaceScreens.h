#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/TestPlayer.h"

namespace Lumenfall {

struct EquipModel;

// A player who is past the guide, with one hero who has reached chapter 7 (so every furnace tab is open), playing
// the training popup, the furnace page and the collection book through the pointer.
class FurnaceScreens : public testing::Test {
 protected:
  static constexpr int kHero = 1;
  static constexpr int kChapter = 7;

  explicit FurnaceScreens(int chapter = kChapter, PlayerOptions options = {});

  // Up to the main view, with the hero and the chapter in place. Also after each restart.
  void Begin();
  void KillAndRestart();

  // A new piece in the first empty bag cell. The row's rolls make no difference where a test does not say.
  // One whose star count can still be raised.
  int64_t GiveForgeablePiece(int rowId, int level);
  int64_t GivePiece(int rowId, int level);
  // Fills every empty cell with pieces of this row and level.
  void FillBag(int rowId, int level);
  void SetDiamonds(int diamonds);
  int Diamonds() const;

  void OpenPage(const std::string& tab);
  // 0 conversion, 1 re-forge, 2 forging.
  void OpenFurnaceTab(int tab);
  std::string BagCell(int index) const { return "BagArea/BagSlot[" + std::to_string(index) + "]"; }
  // Waits for the reward popup and taps it away.
  void CloseAward();
  std::string Toast();

  // The ids in the bag's cells, 0 for an empty one.
  std::vector<int64_t> BagIds() const;
  bool InBag(int64_t id) const;
  // Every piece is in exactly one place.
  std::vector<std::string> Misplaced() const;
  const EquipModel* Piece(int64_t id) const;

  TestPlayer player;

 private:
  int m_chapter;
};

}  // namespace Lumenfall
