#include "platform/launch_seed.h"

#include <chrono>
#include <random>

namespace zembo {

std::uint64_t system_entropy() {
    try {
        std::random_device rd;
        return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    } catch (...) {
        // No entropy source: the clock still differs from launch to launch.
        return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }
}

std::uint64_t launch_seed(std::optional<std::uint64_t> given, bool headless,
                          const std::function<std::uint64_t()>& entropy) {
    if (given) return *given;
    if (headless) return 1;
    return entropy();
}

}  // namespace zembo
