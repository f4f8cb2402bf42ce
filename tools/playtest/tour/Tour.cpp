/*
 * Runs the registered legs in name order, each on a fresh player, and gathers their pictures and
 * complaints into one JSON report. Command-line options are parsed into a shared struct, which the
 * returned callback hands to the run. Each leg adds to its own tour's lists, and these are merged
 * whether the leg ends normally or throws a standard exception.
 */
#include "playtest/tour/Tour.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "playtest/commands/Command.h"

namespace Lumenfall {
namespace {

struct TourOptions {
  std::string folder;
  std::vector<std::string> legs;
  std::vector<int> size{750, 1334};
  PlayerOptions player;
};

// A leg that fails is reported and the others still run.
void RunTour(const TourOptions& options, nlohmann::ordered_json& report) {
  PlayerOptions player = options.player;
  player.screen = {options.size[0], options.size[1]};
  std::filesystem::create_directories(options.folder);
  std::vector<std::string> pictures;
  std::vector<std::string> complaints;
  for (const auto& [name, leg] : Tour::Legs()) {
    if (!options.legs.empty() && std::ranges::count(options.legs, name) == 0) continue;
    Tour tour(player, options.folder);
    try {
      leg(tour);
    } catch (const std::exception& fault) {
      tour.Complaints.push_back(name + ": " + fault.what());
      if (tour.Running()) tour.SaveFailure(name);
    }
    std::ranges::copy(tour.Pictures, std::back_inserter(pictures));
    std::ranges::copy(tour.Complaints, std::back_inserter(complaints));
  }
  report["pictures"] = pictures.size();
  report["complaints"] = complaints;
  // Thrown only after the report is filled, so the caller's report already holds the complaints
  // when the run fails.
  if (!complaints.empty()) throw PlaytestFailure(fmt::format("The tour has {} complaints.", complaints.size()));
}

}  // namespace

std::map<std::string, Tour::Leg>& Tour::Legs() {
  // Built on the first call, because LUMENFALL_TOUR adds legs during static initialisation, when a
  // plain global defined here might not be constructed yet.
  static std::map<std::string, Leg> legs;
  return legs;
}

void Tour::Shot(const std::string& name, float afterSeconds) {
  Advance(afterSeconds);
  Screenshot(m_folder + "/" + name + ".png");
  Pictures.push_back(name);
  for (const std::string& text : OverflowingTexts()) Complaints.push_back(name + ": does not fit: " + text);
}

void Tour::SaveFailure(const std::string& leg) {
  AllowError("");
  Screenshot(m_folder + "/failed-" + leg + ".png");
}

Command TourCommand(CLI::App& app) {
  // CLI11 writes to these fields by reference when it parses, after this function has returned;
  // the pointer captured by the callback keeps them alive.
  const auto options = std::make_shared<TourOptions>();
  app.add_option("--out", options->folder, "The folder for the pictures")->required();
  app.add_option("--language", options->player.language)->check(CLI::IsMember({"English", "Chinese", "Traditional"}));
  app.add_option("--size", options->size, "WxH")->delimiter('x')->expected(2)->check(CLI::Range(100, 8000));
  app.add_option("--only", options->legs, "Just these legs")->check(CLI::IsMember(&Tour::Legs()));
  return [options](nlohmann::ordered_json& report) { RunTour(*options, report); };
}

}  // namespace Lumenfall
