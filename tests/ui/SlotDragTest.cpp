#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/TemplateFixture.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Fields.h"
#include "ui/slots/SlotItem.h"
#include "ui/slots/SlotPanel.h"

namespace Lumenfall {

// Notes every move that it is told to book, as "before>after" by slot name.
class RecordingItem : public SlotItem {
 public:
  void OnSwapped(Slot& before, Slot& after) override {
    swaps.push_back(before.GetNode().Name() + ">" + after.GetNode().Name());
  }
  std::vector<std::string> swaps;
};

// Like a hero's body slot: its item can only be dropped outside its own panel.
class LimitSlot : public Slot {
 public:
  bool IsLimitTrigger() const override { return true; }
};

// A panel whose rules take nothing.
class RefusingPanel : public SlotPanel {
 public:
  // Both ways of taking an item do nothing, so the item keeps the slot it had.
  void Swap(SlotItem&) override {}
  void SwapAt(SlotItem&, Slot&) override {}
};

LUMENFALL_BEHAVIOUR(RecordingItem);
LUMENFALL_BEHAVIOUR(LimitSlot);
LUMENFALL_BEHAVIOUR(RefusingPanel);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Left is full with A and B, Right holds C and two free slots, Shut has one free slot but refuses,
// and Body holds D in a limit slot beside a free one. The panels are larger than their grids, 340
// by 160 around 260 by 120 for Left, which leaves bare ground to drop on.
constexpr char kPanels[] = R"(
<Node>
  <GridSlotPanel name="Left" size="340 160" x="-190" y="400">
    <GridLayout field="slotContent" cell="120 120" columns="2" spacing="20" size="260 120">
      <Slot name="L0" blocks="true"><RecordingItem name="A" behaviour="Fill"/></Slot>
      <Slot name="L1" blocks="true"><RecordingItem name="B" behaviour="Fill"/></Slot>
    </GridLayout>
  </GridSlotPanel>
  <GridSlotPanel name="Right" size="480 160" x="130" y="150">
    <GridLayout field="slotContent" cell="120 120" columns="3" spacing="20" size="400 120">
      <Slot name="R0" blocks="true"><RecordingItem name="C" behaviour="Fill"/></Slot>
      <Slot name="R1" blocks="true"/>
      <Slot name="R2" blocks="true"/>
    </GridLayout>
  </GridSlotPanel>
  <RefusingPanel name="Shut" size="200 160" x="-250" y="-150">
    <Node field="slotContent" size="120 120">
      <Slot name="S0" blocks="true"/>
    </Node>
  </RefusingPanel>
  <GridSlotPanel name="Body" size="340 160" x="150" y="-400">
    <GridLayout field="slotContent" cell="120 120" columns="2" spacing="20" size="260 120">
      <LimitSlot name="H0" blocks="true"><RecordingItem name="D" behaviour="Fill"/></LimitSlot>
      <LimitSlot name="H1" blocks="true"/>
    </GridLayout>
  </GridSlotPanel>
</Node>)";

struct SlotDrag : TemplateFixture {
  SlotDrag() {
    for (RecordingItem* item : Build(kPanels).GetAllInChildren<RecordingItem>()) {
      // The template only places an item under its slot. Without this binding the item could not
      // be dragged.
      item->SetSlot(item->GetNode().Parent()->Get<Slot>());
    }
    player.Frames();
  }

  RecordingItem& Item(std::string_view name) const { return player.Find(name).Require<RecordingItem>(); }
  // The slot that the item is bound to, which must also be the one that holds it.
  std::string SlotOf(std::string_view name) const {
    // Call it only for an item that is bound, since the slot is dereferenced.
    const RecordingItem& item = Item(name);
    EXPECT_EQ(item.GetNode().Parent(), &item.GetSlot()->GetNode()) << name << " is not placed where it is bound";
    return item.GetSlot()->GetNode().Name();
  }
  int ItemsIn(std::string_view slot) const {
    int count = 0;
    // The comparison adds 1 for a child that is an item and 0 for any other.
    for (Node* child : player.Find(slot).Children()) count += child->Get<SlotItem>() != nullptr;
    return count;
  }
  PointerRouter& Pointer() const { return world.engine.Pointer(); }
  Vec2 Middle(std::string_view path) const { return player.Find(path).WorldRect().Center(); }
  // Looks for the copy that follows the pointer, named after its item: "ADragged" for A. Only A
  // and B are looked for, so a drag of C or D goes unseen here.
  bool Dragging() const { return !player.FindAll("ADragged").empty() || !player.FindAll("BDragged").empty(); }
  // Goes on with the drag that is under way.
  void LetGoAt(std::string_view path) {
    // The frames between the move and the release let the drag catch up with the pointer before
    // the drop is decided.
    Pointer().Move(Middle(path));
    player.Frames(3);
    Pointer().Release(Middle(path));
    player.Frames(3);
  }
};

TEST_F(SlotDrag, WithinAPanelTwoItemsChangePlacesAndOnlyTheDraggedOneBooks) {
  player.Drag("A", "B");
  EXPECT_EQ(SlotOf("A"), "L1");
  EXPECT_EQ(SlotOf("B"), "L0");
  EXPECT_THAT(Item("A").swaps, ElementsAre("L0>L1"));
  // B was moved too, but as the other half of A's move, so it books nothing.
  EXPECT_THAT(Item("B").swaps, IsEmpty());
}

TEST_F(SlotDrag, DroppingOnItsOwnSlotOrPanelMovesNothing) {
  // Over the other item and back again before letting go.
  player.PressAndMove(Middle("A"), Middle("B"));
  LetGoAt("L0");
  // Ten units in from the panel's corner lies outside the grid, so this drop lands on the panel's
  // ground and not on a slot.
  player.DragBetween(Middle("A"), player.Find("Left").WorldRect().min + Vec2{10, 10});
  EXPECT_EQ(SlotOf("A"), "L0");
  EXPECT_EQ(SlotOf("B"), "L1");
  EXPECT_THAT(Item("A").swaps, IsEmpty());
  EXPECT_FALSE(Dragging());
}

TEST_F(SlotDrag, ADropOnAnotherPanelGoesByThatPanelsRules) {
  struct Case {
    const char* target;
    const char* landsIn;
  };
  // A bare free slot takes it; a filled one passes it to the panel's first free slot; the panel's ground likewise.
  for (const Case& drop : {Case{"R2", "R2"}, Case{"C", "R1"}, Case{"Right", "R1"}}) {
    SCOPED_TRACE(drop.target);
    // Each round ends by dragging A back here, so all three start from L0 with R1 and R2 free.
    const std::string from = SlotOf("A");
    player.Drag("A", drop.target);
    EXPECT_EQ(SlotOf("A"), drop.landsIn);
    EXPECT_EQ(SlotOf("C"), "R0");
    // Only the last booking is compared, because the drags back are booked as well. After the
    // second drop the list reads L0>R2, R2>L0, L0>R1.
    EXPECT_EQ(Item("A").swaps.back(), from + ">" + drop.landsIn);
    player.Drag("A", from);
  }
  for (const char* slot : {"L0", "L1", "R0", "R1", "R2"}) EXPECT_LE(ItemsIn(slot), 1) << slot;
}

TEST_F(SlotDrag, APanelThatRefusesKeepsItOutEvenFromItsBareSlot) {
  // A tries the free slot itself and B the panel's ground, the two ways into a panel.
  player.Drag("A", "S0");
  player.Drag("B", "Shut");
  EXPECT_EQ(SlotOf("A"), "L0");
  EXPECT_EQ(SlotOf("B"), "L1");
  EXPECT_EQ(ItemsIn("S0"), 0);
  // Refused, the move is still reported, from the slot to itself.
  EXPECT_THAT(Item("A").swaps, ElementsAre("L0>L0"));
}

TEST_F(SlotDrag, AFullPanelTakesNothing) {
  player.Drag("A", "R1");
  player.Drag("B", "R2");
  ASSERT_EQ(SlotOf("B"), "R2");
  // C, A and B now fill Right, so there is no free slot to pass D on to. The limit slot is not
  // what stops it, as D can leave for this panel when there is room.
  player.Drag("D", "C");
  EXPECT_EQ(SlotOf("D"), "H0");
  for (const char* slot : {"R0", "R1", "R2"}) EXPECT_EQ(ItemsIn(slot), 1) << slot;
}

TEST_F(SlotDrag, AnItemInALimitSlotCannotBeDroppedInItsOwnPanel) {
  // H1 is free, so only the limit keeps D out. Nothing is booked, unlike a refusal by another
  // panel.
  player.Drag("D", "H1");
  EXPECT_EQ(SlotOf("D"), "H0");
  EXPECT_THAT(Item("D").swaps, IsEmpty());
  player.Drag("D", "R1");
  EXPECT_EQ(SlotOf("D"), "R1");
}

TEST_F(SlotDrag, ADragCutShortMovesNothing) {
  player.PressAndMove(Middle("A"), Middle("R1"));
  ASSERT_TRUE(Dragging());
  // Losing the focus ends the drag, so the release that comes after its return must not count as a
  // drop.
  world.engine.SetFocus(false);
  world.engine.SetFocus(true);
  player.Frames(3);
  Pointer().Release(Middle("R1"));
  player.Frames(3);
  EXPECT_EQ(SlotOf("A"), "L0");
  EXPECT_THAT(Item("A").swaps, IsEmpty());
  EXPECT_FALSE(Dragging());
}

TEST_F(SlotDrag, AnItemDestroyedWhileDraggedTakesItsCopyWithIt) {
  player.PressAndMove(Middle("A"), Middle("R1"));
  ASSERT_TRUE(Dragging());
  player.Find("A").Destroy();
  player.Frames();
  EXPECT_FALSE(Dragging());
  Pointer().Release(Middle("R1"));
  player.Frames(3);
  EXPECT_EQ(ItemsIn("R1"), 0);
  // The item is gone from its old slot as well: the drop must neither deliver it nor put it back.
  EXPECT_EQ(ItemsIn("L0"), 0);
}

TEST_F(SlotDrag, TheCopyFollowsThePointerAndTheItemStaysPut) {
  const Vec2 start = Middle("A");
  player.PressAndMove(start, Middle("R2"));
  player.Frames(10);
  EXPECT_NEAR((player.Find("ADragged").WorldRect().Center() - Middle("R2")).Length(), 0, 1);
  // The item itself moves only at the drop, so its middle is compared exactly, while the copy may
  // be up to one unit off the pointer.
  EXPECT_EQ(Middle("A"), start);
  Pointer().Release(Middle("R2"));
  player.Frames(3);
}

TEST_F(SlotDrag, AnItemBoundToNoSlotCannotBeDragged) {
  Item("B").SetSlot(nullptr);
  player.DragBetween(Middle("B"), Middle("R1"));
  // SlotOf cannot be used with no slot bound, so the items are counted instead. B is still a child
  // of L1.
  EXPECT_EQ(ItemsIn("L1"), 1);
  EXPECT_EQ(ItemsIn("R1"), 0);
}

}  // namespace
}  // namespace Lumenfall
