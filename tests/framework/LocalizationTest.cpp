/*
 * Checks the lookup of translated texts, the filling of their placeholders and the choice of a
 * language from a locale name.
 */
#include "framework/FrameworkTest.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/Translate.h"

namespace Lumenfall {
namespace {

using Localization = FrameworkTest;

TEST_F(Localization, GivesTheChosenLanguagesTextsAndReportsBadOnes) {
  // The break tag becomes a newline and the carriage return is dropped. The empty second line is
  // skipped silently, while the third has no tab and is reported by its number.
  WriteAsset("Localization/Chinese.txt", "Level\t{1}<br>等级 {0}\r\n\nno tab\n");
  Restart(Language::Chinese);
  EXPECT_EQ(CurrentLanguageName(), "Chinese");
  EXPECT_EQ(Translate("Level", 12, "甲"), "甲\n等级 12");
  EXPECT_EQ(Translate("Absent"), "Absent");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Chinese.txt:3"), HasSubstr("'Absent'")));
}

TEST(Placeholders, ThatMakeNoSenseStayAsTheyAre) {
  // Inserted text is not filled again: {0} gives "{1}" and stays so. {2} has no argument, and of
  // {{1}} only the inner part is replaced.
  EXPECT_EQ(FillPlaceholders("{0}{0} {1} {2} {} {x} {{1}} } {", {"{1}", "b"}), "{1}{1} b {2} {} {x} {b} } {");
}

TEST(Language, FollowsTheLocale) {
  using enum Language;
  // The script outweighs the region: zh_HK is Traditional, but zh-Hans-HK is Chinese.
  const std::pair<const char*, Language> cases[] = {
      {"zh_CN.UTF-8", Chinese}, {"zh", Chinese},          {"zh_TW.UTF-8", Traditional}, {"zh_HK", Traditional},
      {"zh-Hans-HK", Chinese},  {"de_DE.UTF-8", English}, {"en_HK", English},           {"C", English}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace Lumenfall
