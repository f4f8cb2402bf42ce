/*
 * Checks the shipped content for problems, then bakes a small content folder repeatedly to see how
 * many files each bake writes. The Rebake fixture holds the sources in memory; a test edits them
 * there, writes them to the content folder and bakes into the same assets folder as before.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "SmallContent.h"
#include "bake/Bake.h"
#include "bake/source/SourceFiles.h"
#include "support/TestEngine.h"

namespace Lumenfall {
namespace {

using ::testing::IsEmpty;

TEST(Bake, TheShippedContentBakesClean) {
  EXPECT_THAT(ProblemsOf(ReadSourceFiles(LUMENFALL_SOURCE_DIR "/content")), IsEmpty());
}

class Rebake : public ::testing::Test {
 protected:
  Rebake() { WriteContent(); }

  // Writes every file again, not just the edited one, so a low count after an edit cannot come
  // from the other sources being left untouched.
  void WriteContent() const {
    for (const auto& [path, bytes] : files) content.Write(path, bytes);
  }

  BakeResult BakeAgain() const { return Bake({content.Path(), assets.Path(), "", false}); }

  SourceFiles files = SmallContent();
  TempFolder content;
  TempFolder assets;
};

TEST_F(Rebake, WritesNothingWhenNothingChanged) {
  const BakeResult first = BakeAgain();
  ASSERT_THAT(first.problems, IsEmpty());
  EXPECT_GT(first.filesWritten, 0);
  EXPECT_EQ(BakeAgain().filesWritten, 0);
}

TEST_F(Rebake, WritesOnlyWhatAChangeTouches) {
  // Fills the empty assets folder; without it the next count would be that of a full bake.
  BakeAgain();
  Edit(files, "text/all.txt", "Hero/Ada\tWords", "Hero/Ada\tMore words");
  WriteContent();
  // The texts of the other two languages are the same as before.
  EXPECT_EQ(BakeAgain().filesWritten, 1);

  Edit(files, "art/atlas/equip/sword.svg", "<rect", "<circle r=\"3\"/><rect");
  WriteContent();
  // The three densities of the picture; the atlas's list of sizes is unchanged.
  EXPECT_EQ(BakeAgain().filesWritten, 3);
}

TEST_F(Rebake, LeavesTheAssetsAloneWhenTheContentIsRefused) {
  BakeAgain();
  const auto before = std::filesystem::last_write_time(assets.Path() + "/Assets/Project/baked.txt");
  Edit(files, "tables/Stage.txt", "101\t101\t2", "101\t2041\t2");
  // This edit is valid and would write one file by itself, so a count of zero shows that the bad
  // boss id holds back everything.
  Edit(files, "text/all.txt", "Hero/Ada\tWords", "Hero/Ada\tMore words");
  WriteContent();
  const BakeResult refused = BakeAgain();
  EXPECT_THAT(refused.problems, ::testing::SizeIs(1));
  EXPECT_EQ(refused.filesWritten, 0);
  EXPECT_EQ(std::filesystem::last_write_time(assets.Path() + "/Assets/Project/baked.txt"), before);
}

}  // namespace
}  // namespace Lumenfall
