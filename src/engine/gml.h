// Number rules shared by every kind: the seeded generator, rounding, division
// and the way numbers are shown as text.
#pragma once

#include <cstdint>
#include <string>

namespace zembo {

// One seeded generator for the whole game, so runs replay exactly from --seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { set_seed(seed); }
    void set_seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }
    std::uint64_t next_u64();
    // Whole number in [lo, hi], both ends included (lo and hi may come in either order).
    long long irandom_range(long long lo, long long hi);
    long long irandom(long long n) { return irandom_range(0, n); }
    // Real in [0, n) / [lo, hi).
    double random(double n);
    double random_range(double lo, double hi);
    // One of the arguments, with equal chance.
    template <typename T, typename... Ts>
    T choose(T first, Ts... rest) {
        T items[] = {first, static_cast<T>(rest)...};
        return items[irandom_range(0, static_cast<long long>(sizeof...(rest)))];
    }

private:
    std::uint64_t seed_ = 1;
    std::uint64_t s_[4]{};
};

Random& rng();

constexpr double kEpsilon = 0.00001;

// Halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double gml_round(double x);
// Division and remainder on whole parts: div truncates toward zero, mod keeps the dividend's sign.
double gml_div(double a, double b);
double gml_mod(double a, double b);
bool real_eq(double a, double b);
// Whole numbers without decimals, else two decimals (31.5 -> "31.50").
std::string num_text(double x);
double clamp(double x, double lo, double hi);
double lerp(double a, double b, double t);
int sign(double x);
// Every real that becomes a whole number goes through these: truncated toward zero, NaN gives 0,
// and values beyond the type's range stop at its ends (a plain cast of those is undefined).
int to_int(double x);
long long to_ll(double x);
// Degrees, counter-clockwise with y pointing down, as the room measures angles.
double lengthdir_x(double len, double dir);
double lengthdir_y(double len, double dir);
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
double dcos(double deg);
double dsin(double deg);

}  // namespace zembo
