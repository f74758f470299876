// The seed of the game's one generator for this launch.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace zembo {

// A fresh number from the system's entropy.
std::uint64_t system_entropy();

// The seed given on the command line, if any; else 1 for a run without a window, so that
// scripts and tests replay exactly; else a fresh one from `entropy`, so that no two window
// games draw the same races, pets and backdrops.
std::uint64_t launch_seed(std::optional<std::uint64_t> given, bool headless,
                          const std::function<std::uint64_t()>& entropy = system_entropy);

}  // namespace zembo
