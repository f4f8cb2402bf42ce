#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <deque>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "battle/views/slot/BattleScene.h"
#include "engine/draw/SceneWalk.h"
#include "engine/input/PointerRouter.h"
#include "framework/event/EventComponent.h"
#include "framework/save/SettingComponent.h"
#include "playtest/Invariants.h"
#include "playtest/Saves.h"
#include "playtest/TestPlayer.h"
#include "playtest/commands/Command.h"
#include "shell/GameEntry.h"
#include "shell/messages/BattleMessages.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/reward/AwardLedger.h"

namespace Lumenfall {
namespace {

struct MonkeyOptions {
  uint64_t seed = 1;
  int steps = 200;
  int runs = 1;
  std::string dataDir;
  // Empty to choose by the seed.
  std::string save;
  // Where the account of the save is handed from one run to the next, across a game that nobody plays.
  std::string accountFile;
  // Ends by leaving the save owing something to the next start: a reward on show or a run that has just set out.
  bool leaveOwing = false;
  DebtChecks checks;
};

enum class Move { Tap, Drag, Wait, Leave, ClockJump, Advert, Quit, Kill, Unannounced };

constexpr std::array<std::pair<Move, int>, 9> kMoveWeights{{{Move::Tap, 40},
                                                            {Move::Drag, 14},
                                                            {Move::Wait, 14},
                                                            {Move::Leave, 8},
                                                            {Move::ClockJump, 6},
                                                            {Move::Advert, 10},
                                                            {Move::Quit, 4},
                                                            {Move::Kill, 4},
                                                            {Move::Unannounced, 4}}};
constexpr std::array<const char*, 9> kMoveNames{
    "tap", "drag", "wait", "leave", "clock jump", "advert", "quit", "kill", "unannounced bag change"};

constexpr double kDay = 86400;
// Both ways, from a moment to days: the clock of a phone that travels or is set by hand.
constexpr std::array kTimeJumps{-2 * kDay, -3600.0, -5.0, 1.0, 30.0, 600.0, 5 * 3600.0, kDay, 3 * kDay};
constexpr std::array<CallBackStatus, 5> kAnswers{CallBackStatus::CALL_SUCCESS, CallBackStatus::CALL_FALIED,
                                                 CallBackStatus::CALL_CANCEL, CallBackStatus::CALL_LOADFALIED,
                                                 CallBackStatus::CALL_ERROR};
constexpr std::array<const char*, 8> kMalformedReplies{"",          "garbage", "5#1",   "a#b#c###",
                                                       "3#99#x###", "3#1#",    "#####", "3#1#Video###extra#"};
// What the game logs as an error when it refuses a move, as it should: a garbled advert answer, and moving a piece
// into a bag or a storage that is full.
constexpr std::array kLoggedRefusals{"Malformed advert reply", "背包满了", "仓库满了"};
constexpr int kSettlingFrames = 3;
constexpr float kMostWait = 4;

// Shown or not.
std::vector<BattleScene*> AdventureSlots(Node& under) {
  std::vector<BattleScene*> found;
  for (int i = 0; i < under.ChildCount(); ++i) {
    Node& child = under.Child(i);
    if (auto* slot = child.Get<BattleScene>()) found.push_back(slot);
    std::ranges::copy(AdventureSlots(child), std::back_inserter(found));
  }
  return found;
}

// A point that catches the pointer, with the node that catches it.
struct Target {
  Vec2 point;
  const Node* node;
};

// Plays one save at random and judges it after every move.
class Monkey {
 public:
  Monkey(const MonkeyOptions& options, uint64_t seed)
      : m_player({.dataDir = options.dataDir, .seed = seed}), m_random(seed), m_checks(options.checks) {
    for (const char* refusal : kLoggedRefusals) m_player.AllowError(refusal);
  }

  void Play(SaveStage stage, int steps) {
    const std::optional<OwedAccount> before = ReadAccountOfSave(m_player.Options().dataDir);
    m_player.Start();
    if (before) JudgeDebts(*before);
    PrepareSave(m_player, stage);
    Judge();
    for (m_step = 1; m_step <= steps; ++m_step) {
      m_move = PickMove();
      if (m_move != Move::Tap && m_move != Move::Drag) Note(kMoveNames[static_cast<size_t>(m_move)]);
      Make(m_move);
      Judge();
    }
  }

  // Something owed as play may leave it at a kill: gold and diamonds on show, or a hero who has just set out. Says
  // which.
  std::string OweSomething() {
    std::vector<std::pair<BattleScene*, int>> choices;
    for (BattleScene* slot : AdventureSlots(SceneRoot())) {
      if (!slot->Opened() || slot->IsBusy()) continue;
      for (const int id : GameEntry::Character->GetCharacterIdList()) {
        const CharacterData* hero = GameEntry::Character->Get(id);
        if (hero->state == 0 && hero->power > 0) choices.emplace_back(slot, id);
      }
    }
    std::string owed;
    if (choices.empty() || Uniform(0, 1) == 0) {
      owed = "a reward on show";
      ShowAward(AwardUIFormData::Currency(Uniform(1, 5000), Uniform(0, 50)));
    } else {
      const auto [slot, hero] = Pick(choices);
      owed = fmt::format("hero {} setting out from slot {}", hero, slot->Index());
      GameEntry::Event->FireNow(slot, RequestSelectHeroGoToBattleEventArgs::Create(slot, slot->Index(), hero));
      slot->GoBattle();
    }
    m_player.Frames(2);
    return owed;
  }

  void LeaveOwing(nlohmann::ordered_json& report) {
    report["left_owing"] = OweSomething();
    m_player.Kill();
  }

  // How many starts were judged, and how many of them met each debt.
  const std::map<std::string, int>& Debts() const { return m_debts; }

  int Step() const { return m_step; }
  // The latest moves, oldest first.
  const std::deque<std::string>& Trail() const { return m_trail; }
  Move LastMove() const { return m_move; }

 private:
  Move PickMove() {
    int total = 0;
    for (const auto& [move, weight] : kMoveWeights) total += weight;
    int draw = Uniform(0, total - 1);
    for (const auto& [move, weight] : kMoveWeights) {
      if ((draw -= weight) < 0) return move;
    }
    return Move::Wait;
  }

  void Make(Move move) {
    switch (move) {
      case Move::Tap:
        if (const auto target = PickTarget()) {
          Note("tap " + target->node->Path());
          m_player.TapAt(target->point);
        }
        break;
      case Move::Drag: {
        const auto from = PickTarget();
        const auto to = PickTarget();
        if (from && to) {
          Note(fmt::format("drag {} to {}", from->node->Path(), to->node->Path()));
          m_player.DragBetween(from->point, to->point);
        }
        break;
      }
      case Move::Wait:
        m_player.Advance(std::uniform_real_distribution<float>(0.1f, kMostWait)(m_random));
        break;
      case Move::Leave:
        m_player.LeaveFor(Pick(kTimeJumps));
        break;
      case Move::ClockJump:
        m_player.Clock.Advance(Pick(kTimeJumps));
        m_player.Frames(kSettlingFrames);
        break;
      case Move::Advert:
        Advert();
        break;
      case Move::Quit:
        Restart(move, Pick(kTimeJumps));
        break;
      case Move::Kill:
        // Often at the worst moment.
        if (Uniform(0, 2) == 0) Note("kill with " + OweSomething());
        Restart(move, Pick(kTimeJumps));
        break;
      case Move::Unannounced:
        ChangeTheBagUnannounced();
        break;
    }
  }

  // A piece leaves its bag cell and comes back into the first empty one, and only the leaving is announced, as a
  // re-roll that could not make its piece once did. The screens then show an empty cell that the record fills, and
  // every move from then on must still leave each piece in exactly one place.
  void ChangeTheBagUnannounced() {
    BagComponent& bag = *GameEntry::Bag;
    std::vector<int64_t> pieces;
    for (const BagItemData& cell : bag.GetBagItems()) {
      if (cell.ItemId > 0) pieces.push_back(cell.ItemId);
    }
    if (pieces.empty()) return;
    const int64_t piece = Pick(pieces);
    bag.RemoveEquip(piece);
    bag.AddEquip(piece);
    m_player.Frames(kSettlingFrames);
  }

  // The next videos end some other way, or never; or an answer comes late, or comes garbled.
  void Advert() {
    switch (Uniform(0, 2)) {
      case 0: {
        const int answer = Uniform(0, kAnswers.size());
        m_player.Android.VideoAnswer =
            answer == static_cast<int>(kAnswers.size()) ? std::nullopt : std::optional(kAnswers[answer]);
        break;
      }
      case 1:
        m_player.Android.AnswerVideo(Pick(kAnswers));
        break;
      default:
        m_player.Android.SendAdReply(Pick(kMalformedReplies));
    }
    m_player.Frames(kSettlingFrames);
  }

  std::optional<Target> PickTarget() {
    std::vector<SeenNode> seen;
    SceneRoot().UpdateLayout();
    CollectSeenNodes(SceneRoot(), seen);
    std::vector<Target> targets;
    for (const SeenNode& item : seen) {
      const Vec2 middle = item.node->WorldRect().Center();
      if (!item.view.clip.Contains(middle)) continue;
      const Node* hit = PointerRouter::HitTest(middle, seen);
      if (hit && std::ranges::none_of(targets, [hit](const Target& target) { return target.node == hit; })) {
        targets.push_back({middle, hit});
      }
    }
    if (targets.empty()) return std::nullopt;
    return targets[Uniform(0, static_cast<int>(targets.size()) - 1)];
  }

  void Note(std::string move) {
    constexpr size_t kTrailLength = 12;
    if (m_trail.size() == kTrailLength) m_trail.pop_front();
    m_trail.push_back(fmt::format("{}: {}", m_step, std::move(move)));
  }

  void Judge() const {
    const std::vector<std::string> breaches = BrokenInvariants();
    if (!breaches.empty()) throw PlaytestFailure(fmt::format("{}", fmt::join(breaches, "; ")));
  }

  // What the game left at its end must be paid by the next start, or still be owed after it.
  void Restart(Move move, double secondsAway) {
    move == Move::Quit ? m_player.Quit() : m_player.Kill();
    const std::optional<OwedAccount> before = ReadAccountOfSave(m_player.Options().dataDir);
    m_player.Clock.Advance(secondsAway);
    m_player.Start();
    if (before) JudgeDebts(*before);
  }

  void JudgeDebts(const OwedAccount& before) {
    ++m_debts["starts_judged"];
    if (before.rewardOnShow) ++m_debts["with_a_reward_on_show"];
    if (before.offline) ++m_debts["with_an_offline_offer"];
    if (!before.firstSteps.empty()) ++m_debts["with_a_run_in_its_first_step"];
    const std::vector<std::string> breaches = UnpaidDebts(before, ReadAccount(*GameEntry::Setting), m_checks);
    if (!breaches.empty()) throw PlaytestFailure(fmt::format("After a start: {}", fmt::join(breaches, "; ")));
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
  template <class List>
  typename List::value_type Pick(const List& list) {
    return list[Uniform(0, static_cast<int>(list.size()) - 1)];
  }

  TestPlayer m_player;
  std::mt19937_64 m_random;
  DebtChecks m_checks;
  std::map<std::string, int> m_debts;
  int m_step = 0;
  Move m_move = Move::Wait;
  std::deque<std::string> m_trail;
};

// Only what a game that nobody plays cannot change: no video is answered and no box opened there, and a run in its
// first step is judged at the next start.
nlohmann::ordered_json ToJson(const OwedAccount& account) {
  nlohmann::ordered_json json{{"gold", account.gold}, {"diamonds", account.diamonds}};
  if (account.offline) {
    json["offline"] = {{"gold", account.offline->RewardGoldCount}, {"doubled", account.offline->AdRewardGoldCount}};
  }
  return json;
}

OwedAccount FromJson(const nlohmann::ordered_json& json) {
  OwedAccount account{.gold = json.at("gold"), .diamonds = json.at("diamonds")};
  if (json.contains("offline")) {
    account.offline = {.RewardGoldCount = json["offline"].at("gold"),
                       .AdRewardGoldCount = json["offline"].at("doubled")};
  }
  return account;
}

// The account that the last run handed on, against the save as the game in between left it.
void JudgeHandedAccount(const MonkeyOptions& options) {
  std::ifstream in(options.accountFile);
  const std::optional<OwedAccount> now = ReadAccountOfSave(options.dataDir);
  if (!in || !now) return;
  const std::vector<std::string> breaches =
      UnpaidDebts(FromJson(nlohmann::ordered_json::parse(in)), *now, {.firstSteps = false});
  if (!breaches.empty()) {
    throw PlaytestFailure(fmt::format("Since the last run: {}", fmt::join(breaches, "; ")));
  }
}

void HandOnAccount(const MonkeyOptions& options) {
  if (const std::optional<OwedAccount> account = ReadAccountOfSave(options.dataDir)) {
    std::ofstream(options.accountFile) << ToJson(*account).dump() << '\n';
  }
}

void RunMonkey(const MonkeyOptions& options, nlohmann::ordered_json& report) {
  if (!options.accountFile.empty()) JudgeHandedAccount(options);
  report["seed"] = options.seed;
  report["runs"] = 0;
  report["steps"] = 0;
  for (int run = 0; run < options.runs; ++run) {
    const uint64_t seed = options.seed + run;
    constexpr int kStages = 3;
    const SaveStage stage =
        options.save.empty() ? static_cast<SaveStage>(seed % kStages) : ParseSaveStage(options.save);
    Monkey monkey(options, seed);
    try {
      monkey.Play(stage, options.steps);
      if (options.leaveOwing) monkey.LeaveOwing(report);
    } catch (const std::exception& fault) {
      for (const std::string& move : monkey.Trail()) fmt::print(stderr, "{}\n", move);
      report["failed_seed"] = seed;
      report["failed_step"] = monkey.Step();
      throw PlaytestFailure(fmt::format("seed {} ({} save), step {} ({}): {}", seed, NameOf(stage), monkey.Step(),
                                        kMoveNames[static_cast<size_t>(monkey.LastMove())], fault.what()));
    }
    report["runs"] = run + 1;
    report["steps"] = report["steps"].get<int>() + options.steps;
    for (const auto& [debt, count] : monkey.Debts()) report[debt] = report.value(debt, 0) + count;
  }
  if (!options.accountFile.empty()) HandOnAccount(options);
}

}  // namespace

Command MonkeyCommand(CLI::App& app) {
  const auto options = std::make_shared<MonkeyOptions>();
  app.add_option("--seed", options->seed, "The first seed")->capture_default_str();
  app.add_option("--steps", options->steps, "Moves on each seed")->capture_default_str()->check(CLI::NonNegativeNumber);
  app.add_option("--runs", options->runs, "Seeds to play, one after another from the first")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--data-dir", options->dataDir, "Play on the save in this folder, in place of a new one");
  app.add_option("--save", options->save, "Start from a new, middle or finished save; without it, chosen by the seed")
      ->check(CLI::IsMember({"new", "middle", "finished"}));
  app.add_option("--account", options->accountFile,
                 "Judge the save against the account that the last run left in this file, and leave this run's there");
  app.add_flag("--leave-owing", options->leaveOwing,
               "End with a reward on show or a run that has just set out, for the next start to pay");
  app.add_flag_callback(
      "--without-first-steps", [options] { options->checks.firstSteps = false; },
      "Do not judge whether a run that never finished a step was undone at the next start");
  return [options](nlohmann::ordered_json& report) { RunMonkey(*options, report); };
}

}  // namespace Lumenfall
