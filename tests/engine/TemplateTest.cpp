/*
 * Checks that XML templates build the nodes and bindings they describe, and that a faulty one is
 * refused with its place and reason. Card is the behaviour they bind to: attributes, child
 * elements and button actions reach it through the names given in Bind. The tests pass XML to
 * Build and examine the root it returns or the message it throws.
 */
#include "engine/TemplateFixture.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"

namespace Lumenfall {
namespace {

struct Card : Behaviour {
  void Bind(Fields& field) override {
    // Required, unlike the two below: a Card without a Text bound here is refused.
    field("m_title", m_title);
    field.Optional("m_rows", m_rows);
    field.Optional("m_partner", m_partner);
    field("m_speed", m_speed);
    field.Action("Flip", [this] { ++flips; });
  }

  Handle<Text> m_title;
  std::vector<Handle<Node>> m_rows;
  Handle<Card> m_partner;
  float m_speed = 1;
  int flips = 0;
};
LUMENFALL_BEHAVIOUR(Card);

using Templates = TemplateFixture;

TEST_F(Templates, BindFieldsOperationsAndPieces) {
  // A field binds to the nearest behaviour on or above it that has that name. The Text inside the
  // inner Card therefore becomes the inner title, while the button's label becomes the outer one.
  Card& card = Build(R"(
    <Card m_speed="2.5" m_partner="#inner">
      <Node repeat="3" field="m_rows" name="row$n"/>
      <Card name="inner"><Text field="m_title" text="inner"/></Card>
      <Button name="flip" onClick="Flip" label="m_title" key="Some/Key" style="danger"/>
    </Card>)")
                   .Require<Card>();
  EXPECT_EQ(card.m_speed, 2.5f);
  EXPECT_EQ(card.m_title->GetText(), "Some/Key");
  EXPECT_EQ(card.m_partner->m_title->GetText(), "inner");
  ASSERT_EQ(card.m_rows.size(), 3u);
  // $n counts from 1.
  EXPECT_EQ(card.m_rows[2]->Name(), "row3");
  player.Tap("flip");
  EXPECT_EQ(card.flips, 1);
}

TEST_F(Templates, PlaceByEdgesAndSizes) {
  // The origin is the middle of the screen and y points up. An inset goes left, top, right,
  // bottom: '10 20 30 40' gives -375 + 10, 667 - 20, 375 - 30 and -667 + 40. A single size is used
  // for both sides, and a side with no size stretches.
  const std::pair<const char*, Rect> kCases[] = {
      {"", {{-375, -667}, {375, 667}}},
      {"inset='10 20 30 40'", {{-365, -627}, {345, 647}}},
      {"size='100 50' left='5' top='7'", {{-370, 610}, {-270, 660}}},
      {"size='100 50' right='5' bottom='7' pivot='0 1'", {{270, -660}, {370, -610}}},
      {"size='100' x='10' y='-20'", {{-40, -70}, {60, 30}}},
      {"height='34' top='0' left='75'", {{-300, 633}, {375, 667}}},
  };
  for (const auto& [attributes, expected] : kCases) {
    const Rect rect = Build(fmt::format("<Node {}/>", attributes)).WorldRect();
    EXPECT_TRUE(rect.min == expected.min && rect.max == expected.max) << attributes;
  }
}

TEST_F(Templates, ABadOneSaysWhereAndWhy) {
  // Each case is built once, in order, so the twelfth is itself named Test12 and includes itself.
  // Putting a case before it means changing that number.
  const std::pair<const char*, const char*> kCases[] = {
      {"<Card/>", ":1: Card needs a Text bound to m_title"},
      {"<Node>\n<Nod/></Node>", ":2: there is no behaviour or shared piece called Nod"},
      {"<Node>\n\n<Text></Node>", ":3: Start-end tags mismatch"},
      {"<Text fontSize='big'/>", ":1: fontSize=\"big\": expected a number"},
      {"<Text colour='#ffffff'/>", "takes the attribute colour"},
      {"<Text style='loud'/>", "there is no style \"loud\""},
      {"<Image sprite='MainView/nothing'/>", "the atlas has no such sprite"},
      {"<Card>\n<Node field='m_title'/></Card>", ":2: m_title needs a Text"},
      {"<Node>\n<Text field='m_title'/></Node>", ":2: no behaviour on or above m_title has a field m_title"},
      {"<Node>\n<Button onClick='Flip'/></Node>", ":2: no behaviour on or above Button offers Flip"},
      {"<Node><Include template='Gone'/></Node>", "there is no template \"Gone\" to include"},
      {"<Node><Include template='Test12'/></Node>", "includes itself"},
  };
  for (const auto& [xml, reason] : kCases) {
    // Worked out before Build runs, hence the + 1 for the number it is about to take.
    const auto where = ::testing::StartsWith(fmt::format("content/templates/Test{}.xml:", count + 1));
    EXPECT_THAT([&] { Build(xml); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::AllOf(where, ::testing::HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace Lumenfall
