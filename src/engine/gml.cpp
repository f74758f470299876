/*
 * Produces the seeded random numbers and does the arithmetic, text and angle work the engine
 * shares. Each draw, whole or real, takes its bits from next_u64, so the order of calls decides
 * what every later draw returns. Angles pass through dcos and dsin, which answer quarter turns
 * exactly before falling back to the library functions.
 */
#include "engine/gml.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace zembo {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::set_seed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // Each call advances x, so the four words differ even for seed 0. An all-zero state would make
    // the generator return zeros forever.
    for (auto& s : s_) s = splitmix(x);
}

// xoshiro256**
std::uint64_t Random::next_u64() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

long long Random::irandom_range(long long lo, long long hi) {
    if (hi < lo) std::swap(lo, hi);
    // In unsigned arithmetic, so the widest ranges (saturated counts) do not overflow.
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
    // The full 64-bit range holds 2^64 values, which wraps to 0. Any draw fits then, and the
    // remainder below would divide by zero.
    if (span == 0) return static_cast<long long>(next_u64());
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // With a span of 6 the limit is 2^64 - 4, a multiple of 6, so only the top four values are
    // drawn again.
    std::uint64_t r;
    do r = next_u64();
    while (r >= limit);
    return static_cast<long long>(static_cast<std::uint64_t>(lo) + r % span);
}

double Random::random(double n) {
    // Dropping 11 bits leaves 53, which a double holds exactly, so the largest result is 1 - 2^-53
    // and never rounds up to 1.
    const double unit = static_cast<double>(next_u64() >> 11) * 0x1.0p-53;  // [0, 1)
    return unit * n;
}

double Random::random_range(double lo, double hi) { return lo + random(hi - lo); }

Random& rng() {
    static Random r;
    return r;
}

// Uses the current floating-point rounding mode, whose default sends ties to even.
double gml_round(double x) { return std::nearbyint(x); }
double gml_div(double a, double b) {
    if (b == 0) return 0;
    return std::trunc(a / b);
}
double gml_mod(double a, double b) {
    if (b == 0) return 0;
    return std::fmod(a, b);
}
bool real_eq(double a, double b) { return std::fabs(a - b) < kEpsilon; }

std::string num_text(double x) {
    char buf[64];
    if (!std::isfinite(x)) return x != x ? "NaN" : (x > 0 ? "inf" : "-inf");
    // Below 1e18 the cast to long long is in range; larger whole numbers take the two-decimal
    // branch.
    if (x == std::floor(x) && std::fabs(x) < 1e18) {
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(x));
    } else {
        std::snprintf(buf, sizeof buf, "%.2f", x);
    }
    return buf;
}

double clamp(double x, double lo, double hi) { return x < lo ? lo : (x > hi ? hi : x); }
double lerp(double a, double b, double t) { return a + (b - a) * t; }
int sign(double x) { return (x > 0) - (x < 0); }
namespace {
template <typename I>
I saturate(double x) {
    if (std::isnan(x)) return 0;
    // The upper end as a double rounds up past the largest value, so compare with >=.
    if (x >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    if (x <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    return static_cast<I>(x);
}
}  // namespace
int to_int(double x) { return saturate<int>(x); }
long long to_ll(double x) { return saturate<long long>(x); }
namespace {
// Quarter turns are exact, so gravity straight down adds nothing sideways.
bool quarter_turn(double deg, int& q) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270, giving q = 3.
    const double r = std::fmod(deg, 360.0);
    const double n = r < 0 ? r + 360.0 : r;
    if (n == 0 || n == 90 || n == 180 || n == 270) {
        q = static_cast<int>(n / 90);
        return true;
    }
    return false;
}
}  // namespace

double dcos(double deg) {
    int q = 0;
    if (quarter_turn(deg, q)) return q == 0 ? 1 : (q == 2 ? -1 : 0);
    return std::cos(deg * std::numbers::pi / 180.0);
}
double dsin(double deg) {
    int q = 0;
    if (quarter_turn(deg, q)) return q == 1 ? 1 : (q == 3 ? -1 : 0);
    return std::sin(deg * std::numbers::pi / 180.0);
}
double lengthdir_x(double len, double dir) { return len * dcos(dir); }
// Negated because y grows downward: length 5 at 270 degrees gives +5.
double lengthdir_y(double len, double dir) { return -len * dsin(dir); }
double point_direction(double x1, double y1, double x2, double y2) {
    double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / std::numbers::pi;
    // atan2 ends at -180 and 180, so a point straight below gives -90 and becomes 270.
    if (d < 0) d += 360;
    return d;
}
double point_distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

}  // namespace zembo
