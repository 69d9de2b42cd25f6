// SPDX-License-Identifier: GPL-3.0-or-later
// The thorough drawing's own random generator: fast, and the same sequence on every platform,
// so that one seed draws the same table everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace vemdo {

inline std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

class Wuerfel {
public:
    explicit Wuerfel(std::uint64_t seed) {
        for (auto& w : s_) w = splitmix(seed);
    }
    std::uint64_t naechste() {
        const std::uint64_t e = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return e;
    }
    int unter(int n) {  // 0 to n - 1
        return static_cast<int>(((naechste() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
    }
    double einheit() { return static_cast<double>(naechste() >> 11) * 0x1.0p-53; }
    template <class V>
    void mischen(V& v) {
        for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[unter(i + 1)]);
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::array<std::uint64_t, 4> s_{};
};

}  // namespace vemdo
