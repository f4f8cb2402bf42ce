/*
 * Checks the rules behind the equipment detail popup without starting the game. Plain tests call
 * the EquipLines functions directly for the action, the wording and the numbers. The fixture test
 * builds a small node tree from markup and passes it through several ShowLines calls in a row,
 * because each call works on the lines that the one before left behind.
 */
#include "data/rows/EquipmentRows.h"
#include "engine/TemplateFixture.h"
#include "engine/widgets/Text.h"
#include "screens/equip/EquipLines.h"

namespace Lumenfall {
namespace {

using enum EquipmentContainerType;
using Action = EquipLines::Action;

TEST(EquipDetail, ThePlaceOfTheCellChoosesTheOneAction) {
  // The places are flags that can be combined. Bag alone gives Equip, but Bag together with
  // StroageBag must give AddToStorage, so the storage flag has to win over the plain bag flag.
  const std::pair<EquipmentContainerType, Action> kCases[] = {
      {Bag, Action::Equip},
      {CharacterBody, Action::Equip},
      {Bag | StroageBag, Action::AddToStorage},
      {StroageBag, Action::AddToStorage},
      {Stroage, Action::RemoveFromStorage},
      {TrainCollectableList, Action::HandIn},
      {ForgeBag, Action::PutInFurnace},
      {Forge, Action::TakeFromFurnace},
      {Reward, Action::None},
      {TrainCollectedList, Action::None},
      {Ill, Action::None},
      {EquipPropertyPanel, Action::None},
      {Null, Action::None},
  };
  for (const auto& [container, action] : kCases)
    EXPECT_EQ(EquipLines::ActionFor(container), action) << static_cast<int>(container);
}

TEST(EquipDetail, AttributeLinesSignTheirValues) {
  EXPECT_EQ(EquipLines::AttributeLine("Fire", false, 12), "Fire+12");
  EXPECT_EQ(EquipLines::AttributeLine("Fire", false, -3), "Fire-3");
  EXPECT_EQ(EquipLines::AttributeLine("Dodge", true, 5), "Dodge+5%");
  // Zero gets no sign of its own, yet the percent mark stays.
  EXPECT_EQ(EquipLines::AttributeLine("Dodge", true, 0), "Dodge0%");
}

TEST(EquipDetail, FixedAttributesSkipZeroesAndRoundHalvesToEven) {
  DREquipment row;
  // The list alternates names and values. "0" and the unreadable "lots" must both drop out, which
  // leaves three of the five pairs. The rest are shown in hundredths: 0.025 is 2.5 and goes down
  // to 2, while 0.015 is 1.5 and goes up to 2.
  row.Attributes = {"Def", "0.025", "Fire", "0", "Hp", "lots", "CritRate", "0.015", "Haste", "0.0333"};
  const std::vector<EquipLines::StaticAttribute> shown = EquipLines::StaticAttributes(row, 1);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].type, "Def");
  EXPECT_EQ(shown[0].value, 2);  // 2.5
  EXPECT_EQ(shown[1].type, "CritRate");
  EXPECT_EQ(shown[1].value, 2);  // 1.5
  EXPECT_EQ(shown[2].value, 3);
  // The level's rate scales them.
  EXPECT_EQ(EquipLines::StaticAttributes(row, 2)[0].value, 5);
}

using EquipDetailLines = TemplateFixture;

TEST_F(EquipDetailLines, LinesAreReusedCopiedAndNeverLeftStale) {
  Node& panel = Build(R"(
    <VerticalLayout fit="height">
      <Text text="model" height="30"/>
    </VerticalLayout>)");
  const auto shown = [&panel] {
    std::vector<std::string> texts;
    // Inactive children are skipped, since a line may stay in the tree while hidden.
    for (Node* line : panel.Children())
      if (line->Active()) texts.push_back(line->Require<Text>().GetText());
    return texts;
  };

  EquipLines::ShowLines(panel, {"Fire+3", "Ice+4", "Hp+50"});
  EXPECT_EQ(shown(), (std::vector<std::string>{"Fire+3", "Ice+4", "Hp+50"}));
  EquipLines::ShowLines(panel, {"Mp+7"});
  // Going from three lines to one must hide both "Ice+4" and "Hp+50".
  EXPECT_EQ(shown(), std::vector<std::string>{"Mp+7"});
  // A piece without such lines shows none, and the next piece with some can still show them.
  EquipLines::ShowLines(panel, {});
  EXPECT_TRUE(shown().empty());
  EquipLines::ShowLines(panel, {"Def+2%", "Dodge+1%"});
  EXPECT_EQ(shown(), (std::vector<std::string>{"Def+2%", "Dodge+1%"}));
}

}  // namespace
}  // namespace Lumenfall
