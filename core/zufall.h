#pragma once

#include <cstdint>
#include <random>

namespace vemdo {

// The project's one generator: std::mt19937 with a 32-bit seed; a draw from 0 to n - 1 rejects
// outputs at or above 2^32 - (2^32 mod n), so that every machine draws the same numbers.
class Zufall {
public:
    explicit Zufall(std::uint32_t seed = 5489u) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }
    std::uint32_t ziehe(std::uint32_t n);  // n >= 1
    std::uint32_t roh() { return static_cast<std::uint32_t>(gen_()); }

private:
    std::mt19937 gen_;
};

}  // namespace vemdo
