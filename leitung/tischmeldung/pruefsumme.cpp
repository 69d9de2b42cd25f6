// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/tischmeldung/pruefsumme.h"

namespace vemdo {

namespace {

constexpr std::array<std::uint32_t, 64> k = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be,
    0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa,
    0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85,
    0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3,
    0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f,
    0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::size_t block = 64;

std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

struct Zustand {
    std::array<std::uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

    void verarbeiten(const std::uint8_t* p) {
        std::array<std::uint32_t, 64> w{};
        for (int i = 0; i < 16; ++i)
            w[i] = std::uint32_t(p[4 * i]) << 24 | std::uint32_t(p[4 * i + 1]) << 16 | std::uint32_t(p[4 * i + 2]) << 8 | p[4 * i + 3];
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        auto v = h;
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t s1 = rotr(v[4], 6) ^ rotr(v[4], 11) ^ rotr(v[4], 25);
            const std::uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const std::uint32_t t1 = v[7] + s1 + ch + k[i] + w[i];
            const std::uint32_t s0 = rotr(v[0], 2) ^ rotr(v[0], 13) ^ rotr(v[0], 22);
            const std::uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            const std::uint32_t t2 = s0 + maj;
            for (int j = 7; j > 0; --j) v[j] = v[j - 1];
            v[4] += t1;
            v[0] = t1 + t2;
        }
        for (int i = 0; i < 8; ++i) h[i] += v[i];
    }
};

}  // namespace

Pruefsumme sha256(std::string_view daten) {
    Zustand z;
    const auto* p = reinterpret_cast<const std::uint8_t*>(daten.data());
    std::size_t rest = daten.size();
    for (; rest >= block; rest -= block, p += block) z.verarbeiten(p);
    // The last block(s): the rest, a one bit, zeros and the length in bits.
    std::array<std::uint8_t, 2 * block> ende{};
    for (std::size_t i = 0; i < rest; ++i) ende[i] = p[i];
    ende[rest] = 0x80;
    const std::size_t laenge = rest + 1 + 8 <= block ? block : 2 * block;
    const std::uint64_t bits = static_cast<std::uint64_t>(daten.size()) * 8;
    for (int i = 0; i < 8; ++i) ende[laenge - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
    for (std::size_t i = 0; i < laenge; i += block) z.verarbeiten(ende.data() + i);
    Pruefsumme s{};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) s[4 * i + j] = static_cast<std::uint8_t>(z.h[i] >> (24 - 8 * j));
    return s;
}

Pruefsumme hmac_sha256(std::string_view schluessel, std::string_view nachricht) {
    std::string key(schluessel);
    if (key.size() > block) {
        const Pruefsumme kurz = sha256(key);
        key.assign(kurz.begin(), kurz.end());
    }
    key.resize(block, '\0');
    std::string innen(block, '\0'), aussen(block, '\0');
    for (std::size_t i = 0; i < block; ++i) {
        innen[i] = static_cast<char>(key[i] ^ 0x36);
        aussen[i] = static_cast<char>(key[i] ^ 0x5c);
    }
    const Pruefsumme i = sha256(innen.append(nachricht));
    return sha256(aussen.append(i.begin(), i.end()));
}

bool gleich_in_fester_zeit(std::string_view x, std::string_view y) {
    if (x.size() != y.size()) return false;
    unsigned char unterschied = 0;
    for (std::size_t i = 0; i < x.size(); ++i) unterschied |= static_cast<unsigned char>(x[i] ^ y[i]);
    return unterschied == 0;
}

std::string base32(const std::uint8_t* daten, std::size_t laenge) {
    static constexpr char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    std::string s;
    std::uint32_t puffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < laenge; ++i) {
        puffer = (puffer << 8) | daten[i];
        bits += 8;
        while (bits >= 5) {
            s += zeichen[(puffer >> (bits - 5)) & 31];
            bits -= 5;
        }
    }
    if (bits > 0) s += zeichen[(puffer << (5 - bits)) & 31];
    return s;
}

std::string hex(const std::uint8_t* daten, std::size_t laenge) {
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < laenge; ++i) {
        s += ziffern[daten[i] >> 4];
        s += ziffern[daten[i] & 15];
    }
    return s;
}

}  // namespace vemdo
