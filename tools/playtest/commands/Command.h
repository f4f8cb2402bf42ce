#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace CLI {
class App;
}

namespace Lumenfall {

// Does a command's work once its options are parsed. It fills in the report as it goes, so that the report is worth
// printing after a failure too, and throws on a fault.
using Command = std::function<void(nlohmann::ordered_json& report)>;

// Each declares its options on the given subcommand.
Command TourCommand(CLI::App& options);
Command MonkeyCommand(CLI::App& options);
Command BenchCommand(CLI::App& options);
Command CampaignCommand(CLI::App& options);

}  // namespace Lumenfall
