/*
 * Builds the command line from one subcommand per kind of run, runs the one chosen and prints its
 * result as JSON. Each declare function adds its options to its subcommand and returns the Command
 * to run after parsing. That Command fills the shared report, and an exception turns the report
 * into a failure.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "playtest/commands/Command.h"

int main(int argc, char** argv) {
  using namespace Lumenfall;
  CLI::App app("Plays Lumenfall through the pointer. The last line that it prints is one JSON object.");
  app.require_subcommand(1);
  // Lets --verbose also stand after the subcommand's name.
  app.fallthrough();
  app.add_flag_callback(
      "--verbose", [] { Log::SetVerbose(true); }, "Print the game's whole log");

  std::map<const CLI::App*, Command> commands;
  const auto add = [&](const char* name, const char* purpose, Command (*declare)(CLI::App&)) {
    CLI::App* options = app.add_subcommand(name, purpose);
    commands[options] = declare(*options);
  };
  add("campaign", "Play the shipped game for weeks as a sensible player, and say when each milestone fell",
      CampaignCommand);
  add("tour", "Visit every page and popup and take a picture of each", TourCommand);
  add("monkey", "Play at random and check after every move that the game still holds together", MonkeyCommand);
  add("bench", "Measure the game at its busiest against a bare window", BenchCommand);
  // Returns from main on a parse error or --help, so no JSON line follows then.
  CLI11_PARSE(app, argc, argv);

  const CLI::App* chosen = app.get_subcommands().front();
  nlohmann::ordered_json report{{"command", chosen->get_name()}, {"ok", true}};
  try {
    commands.at(chosen)(report);
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    report["ok"] = false;
    report["fault"] = fault.what();
  }
  // Invalid UTF-8 in a fault's text is replaced; by default dump would throw here, outside the
  // try.
  std::cout << report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  return report["ok"] ? EXIT_SUCCESS : EXIT_FAILURE;
}
