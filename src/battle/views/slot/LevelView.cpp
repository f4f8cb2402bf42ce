/*
 * Builds the path strip for a run and moves it one cell per step. SetAllLevel must come before the
 * first LevelMove, since it sets the length and puts the move count and positions back to the
 * start. The events it draws decide the cells' pictures and are also what GetEventLevel hands out,
 * so strip and run agree.
 */
#include "battle/views/slot/LevelView.h"

#include "battle/views/Common.h"
#include "battle/views/fighter/RoleView.h"
#include "battle/views/slot/BattleSlot.h"
#include "battle/views/slot/StageDraws.h"
#include "engine/time/Tween.h"

namespace Lumenfall {
namespace {

constexpr Vec2 kCharacterStart{-300, 175};
constexpr Vec2 kCharacterStride{150, 0};
// Negative, because the row slides left for the head to seem to go right.
constexpr Vec2 kRowStride{-155, 0};

// The values index sp and emblems, so both lists must keep this order.
enum CellKind { kOrdinary, kLast, kEvent };

template <class Row>
std::pair<int, int> StepsAndFights(int id) {
  const Row& row = RowOf<Row>(id);
  return {row.Mength, row.MonsterNum};
}

}  // namespace

LUMENFALL_BEHAVIOUR(LevelItem);
LUMENFALL_BEHAVIOUR(LevelView);

void LevelItem::Bind(Fields& field) {
  field("icon", icon);
  field("emblem", emblem);
}

void LevelItem::LevelInfo(SpriteRef sprite, SpriteRef emblemSprite) {
  icon->SetSprite(std::move(sprite));
  emblem->SetSprite(std::move(emblemSprite));
}

void LevelView::Bind(Fields& field) {
  field("content", content);
  field("character", character);
  field("characterIcon", characterIcon);
  field("levelItem", levelItem);
  field("sp", sp);
  field("emblems", emblems);
  field("role", role);
}

void LevelView::OnCreated() { slot = GetNode().GetInParents<BattleSlot>(); }

void LevelView::FixedUpdate() { role->RunClock(); }

void LevelView::SetAllLevel(int id, int characterId, bool isTower) {
  // A move left over from the last run would go on shifting what is put back below.
  for (const Task& move : std::exchange(m_moves, {})) move.Stop();
  moveNum = 0;
  characterIcon->SetSprite(HeroHead(characterId));
  character->SetPosition(kCharacterStart);
  content->SetPosition({});
  // The first child is the camp that every path starts from.
  while (content->ChildCount() > 1) content->Child(1).Destroy();

  const auto [steps, fights] = isTower ? StepsAndFights<DRTower>(id) : StepsAndFights<DRStage>(id);
  levelLength = steps;
  // The last step is neither a fight among these nor an event: 10 steps with 6 fights ask for 3
  // events. EventCells may return fewer, as events never touch.
  eventList = StageDraws::EventCells(steps, steps - fights - 1);
  for (int cell = 0; cell < steps; ++cell) {
    const CellKind kind = cell == steps - 1 ? kLast : std::ranges::count(eventList, cell) > 0 ? kEvent : kOrdinary;
    CloneShown(*levelItem, *content).LevelInfo(sp.at(kind), emblems.at(kind));
  }
}

// The head walks the first two cells and the last two; in between, the row moves under it.
void LevelView::LevelMove() {
  // 1.5 seconds a cell, or 0.75 at double speed.
  const float seconds = BattleSlot::kWalkSeconds / slot->Speed();
  // With 10 steps, moves 0 and 1 shift the head, 2 to 7 the row, 8 and 9 the head again; later
  // calls move nothing.
  const bool nearTheEnd = moveNum >= levelLength - 2;
  if (moveNum > 1 && !nearTheEnd) {
    m_moves.push_back(Tweens::MoveBy(*this, *content, kRowStride, seconds));
  } else if (moveNum < levelLength) {
    m_moves.push_back(Tweens::MoveBy(*this, *character, kCharacterStride, seconds));
  }
  ++moveNum;
}

}  // namespace Lumenfall
