/*
 * Runs the bake from the command line: main reads the folders and flags into BakeOptions, and Run
 * calls Bake, prints the problems to stderr and the number of written files to stdout, and picks
 * the exit status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>

#include "bake/Bake.h"
#include "bake/output/PictureCache.h"

namespace Lumenfall {
namespace {

// A build that goes on regardless should not be buried under the report.
constexpr std::size_t kProblemsShownWhenGoingOn = 4;

int Run(const BakeOptions& options) {
  const auto [problems, filesWritten] = Bake(options);
  // With 9 problems and keepGoing, 4 are printed, followed by "... and 5 more"; without it all 9
  // are.
  const std::size_t shown = options.keepGoing ? std::min(problems.size(), kProblemsShownWhenGoingOn) : problems.size();
  for (std::size_t i = 0; i < shown; ++i) fmt::print(stderr, "{}\n", problems[i]);
  if (shown < problems.size()) {
    fmt::print(stderr, "... and {} more; for all of them run: bake {} {}\n", problems.size() - shown,
               options.contentFolder, options.assetFolder);
  }
  if (filesWritten > 0) fmt::print("Baked {} file{}.\n", filesWritten, filesWritten == 1 ? "" : "s");
  // Problems fail the run unless keepGoing is set.
  return problems.empty() || options.keepGoing ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Lumenfall

// The try covers the whole body, so an exception from choosing the default folder or from the bake
// ends in a message and a failure status.
int main(int argc, char** argv) try {
  Lumenfall::BakeOptions options;
  // Has to be set before the options are declared, because capture_default_str copies the current
  // value into the help text.
  options.pictureCache = Lumenfall::PictureCache::DefaultFolder();

  CLI::App app("Checks Lumenfall's content and turns it into the assets that the game reads.");
  app.add_option("content", options.contentFolder, "The folder of sources")->required()->check(CLI::ExistingDirectory);
  app.add_option("assets", options.assetFolder, "The folder to bring up to date")->required();
  app.add_flag("--keep-going", options.keepGoing, "Report problems briefly, bake the rest and succeed");
  app.add_option("--picture-cache", options.pictureCache, "Where rendered pictures are kept; empty for nowhere")
      ->capture_default_str();
  // The macro returns from main by itself on a bad command line or a request for help, so Run sees
  // only parsed options.
  CLI11_PARSE(app, argc, argv);
  return Lumenfall::Run(options);
} catch (const std::exception& error) {
  fmt::print(stderr, "bake: {}\n", error.what());
  return EXIT_FAILURE;
}
