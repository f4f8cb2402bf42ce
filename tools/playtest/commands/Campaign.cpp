/*
 * Plays a game campaign day by day through a test player and reports how far the heroes got.
 * CampaignCommand binds the command-line options and returns a callable that runs Play. Play
 * splits a day into visits, restarting the game between them, and lets CampaignPlayer do the
 * playing. The milestones, fight lengths and purchases that CampaignPlayer gathered are then
 * printed and written into the JSON report. The optional trial of the last chapter runs after
 * those figures are taken, so it does not change them.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "playtest/TestPlayer.h"
#include "playtest/commands/CampaignPlayer.h"
#include "playtest/commands/Command.h"
#include "shell/GameEntry.h"
#include "state/Common.h"
#include "state/character/CharacterComponent.h"

namespace Lumenfall {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr double kFirstVisitSeconds = 30 * 60;
// With four visits a day, the first day holds 30 + 3 * 15 = 75 minutes of play and a later one 60.
constexpr double kVisitSeconds = 15 * 60;
// When the visits of a day begin, in hours after the first launch's time of day.
constexpr double kVisitHours[] = {0, 4, 9, 13};
// Larger frames than the screen's: the fights keep their fixed step, and only the drawing is coarser.
constexpr float kFrameSeconds = 0.1f;
// At 0.1 seconds a frame, 600 frames are one minute of play.
constexpr int kFramesPerPlacesCheck = 600;

struct CampaignOptions {
  uint64_t seed = 1;
  int days = 21;
  std::string dataDir;
  // When empty, Play leaves the asset root that PlayerOptions comes with.
  std::string assets;
  bool trace = false;
  bool bare = false;
  bool lastChapter = false;
};

// Days count from 1 and a day begins at 08:00. For 100000 seconds, the day is 2, 13600 seconds
// remain, and the text is "day 2 11:46". The last visit of a day begins at hour 13, shown as
// 21:00.
std::string When(double seconds) {
  const int day = static_cast<int>(seconds / kDay) + 1;
  const double within = seconds - (day - 1) * kDay;
  return fmt::format("day {} {:02}:{:02}", day, static_cast<int>(within / kHour) + 8,
                     static_cast<int>(within / 60) % 60);
}

void Play(const CampaignOptions& options, nlohmann::ordered_json& report) {
  PlayerOptions setup;
  setup.seed = options.seed;
  setup.dataDir = options.dataDir;
  if (!options.assets.empty()) setup.assetRoot = options.assets;
  setup.framesPerPlacesCheck = kFramesPerPlacesCheck;
  TestPlayer player(setup);
  player.FrameSeconds = kFrameSeconds;
  CampaignPlayer campaign(player, options.trace, options.bare);
  // The mark is taken before the game starts, so the opening story counts as part of the first
  // day.
  campaign.StartClock();
  player.Start();
  if (player.Shows("StoryView")) {
    player.Tap("StoryView");
    player.Advance(6);
    if (player.Shows("StoryView")) player.Tap("StoryView");
  }

  const auto began = std::chrono::steady_clock::now();
  nlohmann::ordered_json days = nlohmann::ordered_json::array();
  // Set once, on the first day that ends with the last chapter passed. Empty means never, and the
  // report then holds null.
  std::optional<int> finishedDay;
  for (int day = 0; day < options.days; ++day) {
    for (size_t visit = 0; visit < std::size(kVisitHours); ++visit) {
      const double at = day * kDay + kVisitHours[visit] * kHour;
      // The gap runs from the end of the last visit, not from its planned end: the second visit is
      // due at 14400 seconds, so after a first visit of 1800 at most 12600 are left. A visit can
      // overrun, and the max keeps the gap from going below zero.
      if (day > 0 || visit > 0) player.QuitAndRestart(std::max(0.0, at - campaign.Elapsed()));
      campaign.PlayFor(day == 0 && visit == 0 ? kFirstVisitSeconds : kVisitSeconds);
    }
    std::vector<int> levels;
    std::vector<int> chapters;
    for (const int id : GameEntry::Character->GetCharacterIdList()) {
      levels.push_back(GameEntry::Character->Get(id)->level);
      chapters.push_back(GameEntry::Character->Get(id)->HighestChapter());
    }
    days.push_back(nlohmann::ordered_json{
        {"day", day + 1}, {"chapter", campaign.HighestChapter()}, {"levels", levels}, {"hero_chapters", chapters}});
    // One bar a day: the highest chapter reached, out of all of them.
    const int all = static_cast<int>(Tables().Stage.size());
    const int reached = campaign.HighestChapter();
    // The bar is padded to the number of chapters: with 20 chapters and 5 reached, five marks are
    // followed by fifteen blanks.
    fmt::print("day {:>2} |{:<{}}| chapter {:>2}{}, hero levels {}, chapters {}\n", day + 1, std::string(reached, '#'),
               all, reached, campaign.ChaptersPassed() >= all ? " passed" : "", fmt::join(levels, " "),
               fmt::join(chapters, " "));
    if (!finishedDay && campaign.ChaptersPassed() >= Tables().Stage.back().Id()) finishedDay = day + 1;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  nlohmann::ordered_json milestones = nlohmann::ordered_json::object();
  double lastChapterAt = 0;
  double longestStall = 0;
  // Note appends milestones as they happen, so they come in order of time and the difference
  // between two neighbours is never negative. The prefix "chapter " must match the names that
  // NoteMilestones gives.
  for (const auto& [name, at] : campaign.Milestones()) {
    fmt::print("{}  {}\n", When(at), name);
    milestones[name] = at / 60;
    if (name.starts_with("chapter ")) {
      longestStall = std::max(longestStall, at - lastChapterAt);
      lastChapterAt = at;
    }
  }
  // An unfinished campaign is still stalled when it ends, so the tail counts too: chapters passed
  // on days 1, 3 and 4 of ten give 6 days, not 2.
  if (!finishedDay) longestStall = std::max(longestStall, campaign.Elapsed() - lastChapterAt);
  const std::vector<double>& fights = campaign.FightSeconds();
  report["seed"] = options.seed;
  report["days"] = options.days;
  report["milestone_minutes"] = milestones;
  report["by_day"] = days;
  report["fights"] = fights.size();
  // Without a fight there is no median or longest to read, so the whole entry is left out.
  if (!fights.empty()) {
    std::vector<double> sorted = fights;
    std::ranges::sort(sorted);
    // Counts strictly longer fights: of 10, 15 and 20 seconds, longer(15) is 1.
    const auto longer = [&](double seconds) { return sorted.end() - std::ranges::upper_bound(sorted, seconds); };
    // With an even count this is the upper of the two middle values: index 2 of four.
    report["fight_seconds"] = {{"median", sorted[sorted.size() / 2]},
                               {"longest", sorted.back()},
                               {"over_15", longer(15)},
                               {"over_60", longer(60)},
                               {"over_120", longer(120)}};
  }
  nlohmann::ordered_json lastBought = nlohmann::ordered_json::object();
  for (const auto& [currency, at] : campaign.LastPurchase()) lastBought[currency] = at / kDay;
  report["last_box_bought_day"] = lastBought;
  report["game_seconds_per_second"] = campaign.Elapsed() / wall;
  report["finished_day"] = finishedDay ? nlohmann::ordered_json(*finishedDay) : nlohmann::ordered_json();
  report["longest_stall_days"] = longestStall / kDay;
  if (options.lastChapter) {
    // Two visits' worth of play: time enough to end the run under way and fight the whole chapter.
    player.QuitAndRestart(0);
    nlohmann::ordered_json heroes = nlohmann::ordered_json::object();
    for (const auto& [id, passed] : campaign.TryTheLastChapter(2 * kVisitSeconds)) {
      heroes[std::to_string(id)] = passed;
      fmt::print("hero {} at level {} {} the last chapter\n", id, GameEntry::Character->Get(id)->level,
                 passed ? "passes" : "does not pass");
    }
    report["last_chapter_passed"] = heroes;
    // Then whoever failed is raised to the top level, keeping what the campaign left them to wear, and
    // tries again: whether the last boss is within reach of every hero at all, not only of the one who led.
    nlohmann::ordered_json atTop = nlohmann::ordered_json::object();
    bool raised = false;
    for (const auto& [id, passed] : heroes.items()) {
      if (passed) continue;
      const int hero = std::stoi(id);
      // The number of tries is capped as well as the level, so the loop ends even if the added
      // experience no longer raises the hero.
      for (int tries = 0; tries < Config().MaxLevel && GameEntry::Character->Get(hero)->level < Config().MaxLevel;
           ++tries) {
        GameEntry::Character->AddExp(hero, std::numeric_limits<int>::max() / 2);
      }
      raised = true;
    }
    // When every hero passed at the first try nobody is raised, the second trial is skipped and
    // the report gets an empty object.
    if (raised) {
      for (const auto& [id, passed] : campaign.TryTheLastChapter(2 * kVisitSeconds)) {
        if (heroes[std::to_string(id)].get<bool>()) continue;
        atTop[std::to_string(id)] = passed;
        fmt::print("hero {} raised to level {} {} the last chapter\n", id, GameEntry::Character->Get(id)->level,
                   passed ? "passes" : "does not pass");
      }
    }
    report["last_chapter_passed_at_top_level"] = atTop;
  }
}

}  // namespace

// The options are bound by reference and filled when the command line is parsed, after this
// function has returned. The callable shares ownership of the struct, which keeps the fields alive
// until then and through the run.
Command CampaignCommand(CLI::App& options) {
  auto chosen = std::make_shared<CampaignOptions>();
  options.add_option("--seed", chosen->seed, "The game's random seed")->capture_default_str();
  options.add_option("--days", chosen->days, "How many days to play")->capture_default_str();
  options.add_option("--data-dir", chosen->dataDir, "Where the save lies; a folder of its own when empty");
  options.add_option("--assets", chosen->assets, "Baked content to play instead of the build's own")
      ->check(CLI::ExistingDirectory);
  options.add_flag("--trace", chosen->trace, "Print each thing that the player does");
  options.add_flag("--last-chapter", chosen->lastChapter,
                   "After the last day, open the last chapter to every hero as they stand and let each try it");
  options.add_flag("--bare", chosen->bare, "Wear nothing but the piece that the guide puts on");
  return [chosen](nlohmann::ordered_json& report) { Play(*chosen, report); };
}

}  // namespace Lumenfall
