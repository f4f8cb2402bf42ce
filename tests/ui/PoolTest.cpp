/*
 * Checks how list cells are pooled, running the same tests for several kinds of cell. Cells are
 * created under a list node, given back or detached, and created again; comparing node pointers
 * shows which were reused. Giving back hides a cell but leaves it in its list, detaching takes it
 * out, and time then destroys the cells that stay unused.
 */
#include <gmock/gmock.h>

#include <set>

#include "framework/pool/ObjectPool.h"
#include "screens/train/TrainCells.h"
#include "ui/ShopPlayer.h"
#include "ui/form/UGuiForm.h"
#include "ui/form/UIFormExtension.h"
#include "ui/pool/ItemObjectPoolComponent.h"
#include "ui/shop/CurrencyBoxItem.h"
#include "ui/shop/FreeBoxItem.h"
#include "ui/storage/StroageSlot.h"

namespace Lumenfall {
namespace {

template <class Kind>
class Pool : public ShopPlayer {
 protected:
  // The screens' own cells of the kind are given back and left to expire, so that the pool starts empty.
  Pool() : list(UIExtension::GetUIForm("Main/MainView")->GetNode().AddChild("TestList")) {
    GameEntry::MyItem->UnspawnAll<Kind>();
    // The pool looks for expired cells once a second and a cell expires after 1 second, so one
    // given back now is gone after about 2 seconds at the latest.
    player.Advance(2.5f);
  }

  std::vector<Kind*> Rows(int count) {
    std::vector<Kind*> rows;
    for (int i = 0; i < count; ++i) rows.push_back(GameEntry::MyItem->Create<Kind>(list));
    return rows;
  }
  // A set drops repeated nodes, so its size proves that the cells are distinct. A row that could
  // not be created is kept as null, so a test can find it.
  static std::set<Node*> NodesOf(const std::vector<Kind*>& rows) {
    std::set<Node*> nodes;
    for (Kind* row : rows) nodes.insert(row ? &row->GetNode() : nullptr);
    return nodes;
  }

  Node& list;
};

using Kinds = testing::Types<FreeBoxItem, CurrencyGradeBoxItem, StroageSlot, EquipGridItem>;
TYPED_TEST_SUITE(Pool, Kinds);

TYPED_TEST(Pool, RebuildingAListShowsTheSameCellsAgain) {
  ItemObjectPoolComponent& pool = *GameEntry::MyItem;
  // The fixture's base class depends on the type parameter, so its members are reached through
  // this.
  const std::set<Node*> first = this->NodesOf(this->Rows(3));
  ASSERT_EQ(first.size(), 3u);
  ASSERT_FALSE(first.contains(nullptr));
  for (Node* cell : first) EXPECT_TRUE(cell->ActiveInHierarchy());

  pool.UnspawnAll<TypeParam>();
  for (Node* cell : first) {
    EXPECT_FALSE(cell->Active());
    // Still a child of the list although hidden: the pool takes a cell back without moving it.
    EXPECT_EQ(cell->Parent(), &this->list);
  }
  this->player.Frames();

  // One more row than before: the pool hands out its three and makes one.
  const std::set<Node*> second = this->NodesOf(this->Rows(4));
  // std::ranges::includes needs both ranges sorted, which the sets are, by address.
  EXPECT_TRUE(std::ranges::includes(second, first));
  EXPECT_EQ(second.size(), 4u);
  EXPECT_EQ(pool.PoolOf(TypeName(typeid(TypeParam))).Count(), 4);
  for (Node* cell : second) EXPECT_TRUE(cell->ActiveInHierarchy());
}

TYPED_TEST(Pool, DetachingTakesTheCellsOutOfTheirList) {
  const std::set<Node*> cells = this->NodesOf(this->Rows(2));
  GameEntry::MyItem->DetachAll<TypeParam>();
  for (Node* cell : cells) {
    EXPECT_NE(cell->Parent(), &this->list);
    EXPECT_FALSE(cell->ActiveInHierarchy());
  }
  EXPECT_TRUE(this->list.Children().empty());
}

TYPED_TEST(Pool, CellsLeftUnusedPastTheExpiryAreDestroyedAndOthersKept) {
  ItemObjectPoolComponent& pool = *GameEntry::MyItem;
  const std::vector<TypeParam*> idle = this->Rows(2);
  pool.UnspawnAll<TypeParam>();
  const std::vector<TypeParam*> inUse = this->Rows(1);
  // The new row took the first idle cell, so the second is the one left to expire.
  ASSERT_EQ(inUse[0], idle[0]);
  // Handles, not plain pointers: a handle turns empty when its node is destroyed, so it can be
  // tested after the wait.
  const Handle<Node> released = &idle[1]->GetNode();
  const Handle<Node> kept = &inUse[0]->GetNode();
  // Longer than the 1 second of expiry plus the 1 second between two releases.
  this->player.Advance(3);
  EXPECT_FALSE(released);
  EXPECT_TRUE(kept);
}

// Any behaviour with no list-item template of its name.
class NotACell : public Behaviour {};

using Cells = ShopPlayer;

TEST_F(Cells, AKindWithoutALoadedTemplateGivesNothing) {
  Node& list = UIExtension::GetUIForm("Main/MainView")->GetNode().AddChild("TestList");
  EXPECT_EQ(GameEntry::MyItem->Create<NotACell>(list), nullptr);
  EXPECT_TRUE(list.Children().empty());
}

TEST_F(Cells, EveryKindHasItsOwnPoolWithTheSameSettings) {
  for (const char* kind : {"FreeBoxItem", "StroageSlot", "DowerIconItem"}) {
    SCOPED_TRACE(kind);
    const ObjectPoolSettings& settings = GameEntry::MyItem->PoolOf(kind).Settings();
    EXPECT_FLOAT_EQ(settings.autoReleaseInterval, 1);
    EXPECT_EQ(settings.capacity, 100);
    EXPECT_FLOAT_EQ(settings.expireTime, 1);
    EXPECT_EQ(settings.priority, 1000);
  }
  // Compares addresses, since equal settings alone would not tell two pools from one that is
  // shared.
  EXPECT_NE(&GameEntry::MyItem->PoolOf("FreeBoxItem"), &GameEntry::MyItem->PoolOf("StroageSlot"));
}

}  // namespace
}  // namespace Lumenfall
