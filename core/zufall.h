// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace vemdo {

// The project's one generator: std::mt19937 with a 32-bit seed; a draw from 0 to n - 1 rejects
// outputs at or above 2^32 - (2^32 mod n), so that every machine draws the same numbers.
// It counts its raw draws, so that a tournament kept in a file continues where it stopped.
class Zufall {
public:
    explicit Zufall(std::uint32_t seed = 5489u) : gen_(seed) {}
    void seed(std::uint32_t s) {
        gen_.seed(s);
        gezogen_ = 0;
    }
    std::uint32_t ziehe(std::uint32_t n);  // n >= 1
    std::uint32_t roh() {
        ++gezogen_;
        return static_cast<std::uint32_t>(gen_());
    }
    std::uint64_t gezogen() const { return gezogen_; }  // raw draws since the seed
    void vorspulen(std::uint64_t n) {
        gen_.discard(n);
        gezogen_ += n;
    }

private:
    std::mt19937 gen_;
    std::uint64_t gezogen_ = 0;
};

}  // namespace vemdo
