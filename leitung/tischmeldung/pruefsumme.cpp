// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/tischmeldung/pruefsumme.h"

#include <nettle/hmac.h>
#include <nettle/memops.h>
#include <nettle/sha2.h>
#include <sys/random.h>

#include <algorithm>
#include <cerrno>

namespace vemdo {

namespace {

const std::uint8_t* bytes(std::string_view s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }

// A source that keeps answering EINTR is given up on rather than spun on forever.
constexpr int max_unterbrechungen = 100;

}  // namespace

Pruefsumme sha256(std::string_view daten) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, daten.size(), bytes(daten));
    Pruefsumme s{};
    sha256_digest(&ctx, s.size(), s.data());
    return s;
}

Pruefsumme hmac_sha256(std::string_view schluessel, std::string_view nachricht) {
    hmac_sha256_ctx ctx;
    hmac_sha256_set_key(&ctx, schluessel.size(), bytes(schluessel));
    hmac_sha256_update(&ctx, nachricht.size(), bytes(nachricht));
    Pruefsumme s{};
    hmac_sha256_digest(&ctx, s.size(), s.data());
    return s;
}

// The early return reveals only that the lengths differ, not where the contents do.
bool gleich_in_fester_zeit(std::string_view x, std::string_view y) {
    if (x.size() != y.size()) return false;
    return memeql_sec(x.data(), y.data(), x.size()) != 0;
}

ssize_t system_zufall(void* puffer, std::size_t laenge, unsigned int flags) { return getrandom(puffer, laenge, flags); }

bool zufallsbytes(std::span<std::uint8_t> ziel, Zufallsquelle quelle) {
    std::size_t gelesen = 0;
    int unterbrochen = 0;
    while (gelesen < ziel.size()) {
        // The source may deliver fewer bytes than asked for, so each call continues behind those
        // already read. An empty ziel succeeds without any call.
        const ssize_t n = quelle(ziel.data() + gelesen, ziel.size() - gelesen, 0);
        // The count runs over the whole fill and is not reset by a successful read: 99
        // interruptions are retried, the hundredth falls through to the failure below.
        if (n < 0 && errno == EINTR && ++unterbrochen < max_unterbrechungen) continue;
        // Zero bytes would loop forever, and a count larger than asked for would carry gelesen
        // past the end of ziel.
        if (n <= 0 || static_cast<std::size_t>(n) > ziel.size() - gelesen) {
            // Clears the part already filled as well, so that no half-random buffer is left
            // behind.
            std::fill(ziel.begin(), ziel.end(), std::uint8_t{0});
            return false;
        }
        gelesen += static_cast<std::size_t>(n);
    }
    return true;
}

// Collects bits from the left and emits a character for every five. At most four bits wait when
// the next byte arrives, so the 32-bit buffer is wide enough; older bits shift out at the top and
// the mask hides the rest.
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
    // Leftover bits are padded with zeros on the right: the byte FF gives 11111, "7", then 111
    // becomes 11100, "4". Lengths divisible by five leave nothing over.
    if (bits > 0) s += zeichen[(puffer << (5 - bits)) & 31];
    return s;
}

// Two lower-case digits per byte, high half first, so 0A becomes "0a".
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
