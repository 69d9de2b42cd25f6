// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/tischmeldung/pruefsumme.h"

#include "leitung/tischmeldung/tischmeldung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace vemdo::test {
namespace {

// Holds SHA-256, HMAC-SHA-256 and Base32 to published examples, pins the link texts that one fixed
// secret yields, and runs the random-byte routine against a scripted source. Digests are raw
// bytes, so the hash tests turn them into hex first and a failure prints readable text. The random
// test relies on shared state: the script pointer must be set before each scripted call, because
// the source is a plain function and has no other way to reach its script.
std::string hex_von(const Pruefsumme& p) { return hex(p.data(), p.size()); }

// Two hex digits become one byte, so "0102" gives the bytes 1 and 2. Testing i + 1 rather than
// size() - 1 keeps an empty text from wrapping round and drops an odd last digit.
std::string aus_hex(std::string_view h) {
    std::string s;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2) s += static_cast<char>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16));
    return s;
}

TEST(Pruefsumme, Sha256MatchesTheStandardsExamples) {
    struct Fall {
        std::string daten, erwartet;
    };
    // Padding adds one byte and an 8-byte length: 55 + 1 + 8 = 64 still fits one block, 56 needs a
    // second. A million bytes are exactly 15625 blocks, so there the padding fills a block of its
    // own.
    const Fall faelle[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        // Lengths at the edges of the padding: 55, 56 and 64 bytes.
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    };
    // A failure names the length, as one input is a million characters long.
    for (const Fall& f : faelle) EXPECT_EQ(hex_von(sha256(f.daten)), f.erwartet) << "Länge " << f.daten.size();
}

TEST(Pruefsumme, HmacMatchesRfc4231) {
    struct Fall {
        std::string schluessel, nachricht, erwartet;
    };
    // 131 bytes exceed SHA-256's 64-byte block, so HMAC must hash this key before using it; the
    // shorter keys are filled up with zeros instead.
    const std::string lang(131, '\xaa');
    const Fall faelle[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {aus_hex("0102030405060708090a0b0c0d0e0f10111213141516171819"), std::string(50, '\xcd'),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {lang, "Test Using Larger Than Block-Size Key - Hash Key First", "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {lang,
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be hashed before being "
         "used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(hex_von(hmac_sha256(f.schluessel, f.nachricht)), f.erwartet) << f.nachricht;
    // Case 5 of the RFC: the MAC truncated to 128 bits.
    const Pruefsumme kurz = hmac_sha256(std::string(20, '\x0c'), "Test With Truncation");
    // 128 bits are the first 16 of the 32 bytes, hence 32 hex digits.
    EXPECT_EQ(hex(kurz.data(), 16), "a3b6167473100ee06e0c796c2955552b");
}

TEST(Pruefsumme, Base32AndComparison) {
    const std::string foobar = "foobar";
    // A view of foobar's own bytes, not a copy: foobar must outlive p.
    const auto* p = reinterpret_cast<const std::uint8_t*>(foobar.data());
    // RFC 4648's examples, without the padding.
    const char* erwartet[] = {"", "MY", "MZXQ", "MZXW6", "MZXW6YQ", "MZXW6YTB", "MZXW6YTBOI"};
    // Each prefix is encoded, from none to all six bytes, hence <=. For n = 1, 'f' is 01100110,
    // split into 01100 and 110 filled up to 11000: 12 and 24, "MY".
    for (std::size_t n = 0; n <= foobar.size(); ++n) EXPECT_EQ(base32(p, n), erwartet[n]);
    EXPECT_TRUE(gleich_in_fester_zeit("ABCDEF", "ABCDEF"));
    EXPECT_FALSE(gleich_in_fester_zeit("ABCDEF", "ABCDEG"));
    // A shorter text must not pass because it matches as far as it goes.
    EXPECT_FALSE(gleich_in_fester_zeit("ABCDEF", "ABCDE"));
    EXPECT_FALSE(gleich_in_fester_zeit("", "A"));
}

// Links printed before keep working: the texts a fixed secret made are fixed.
TEST(Pruefsumme, PrintedLinksStayTheSame) {
    const std::string geheimnis = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    struct Fall {
        Tischlink link;
        std::string text;
    };
    // Round, table, team letter, then 24 Base32 characters of 5 bits each, 120 bits in all.
    const Fall faelle[] = {
        {{3, 17, Team::a}, "3-17-A-3EUAKIFRH5FZOAX3A4YKYVPG"},
        {{1, 1, Team::b}, "1-1-B-F3GUP5STBQIPHHNAU6Y3SJIW"},
        {{20, 70, Team::a}, "20-70-A-6HAF3U4P5QKZLWUGRK4MYHUM"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(tischlink_text(geheimnis, f.link), f.text);
        EXPECT_TRUE(tischlink_lesen(geheimnis, f.text)) << f.text;
    }
}

// Sources standing in for getrandom: each call answers the next step of its script.
struct Zufallsskript {
    std::vector<ssize_t> antworten;  // bytes given, or -errno
    std::size_t schritt = 0;
};
// getrandom's signature has no room for a context argument, so the script is reached through this
// pointer.
Zufallsskript* skript = nullptr;

ssize_t nach_skript(void* puffer, std::size_t laenge, unsigned int) {
    // Past the end of the script the answer is an I/O error, so one call too many fails instead of
    // reading beyond the vector.
    const ssize_t a = skript->schritt < skript->antworten.size() ? skript->antworten[skript->schritt++] : -EIO;
    if (a < 0) {
        // As the system call does it: an entry of -EINTR becomes errno = EINTR and a return of -1.
        errno = static_cast<int>(-a);
        return -1;
    }
    // No more than asked for: an entry of 32 when 27 bytes are still wanted gives 27.
    const std::size_t n = std::min(laenge, static_cast<std::size_t>(a));
    std::memset(puffer, 0x5a, n);
    return static_cast<ssize_t>(n);
}

TEST(Pruefsumme, RandomBytesFailAsAResultNotAnException) {
    struct Fall {
        const char* was;
        std::vector<ssize_t> antworten;
        bool gelingt;
    };
    // Even a routine that retried without limit would end, since after 1000 interruptions the
    // script answers -EIO.
    const std::vector<ssize_t> immer_unterbrochen(1000, -EINTR);
    const Fall faelle[] = {
        {"all at once", {32}, true},
        {"in short pieces", {5, 20, 7}, true},
        {"interrupted, then given", {-EINTR, -EINTR, 32}, true},
        {"no random source", {-ENOSYS}, false},
        {"pool not ready", {-EAGAIN}, false},
        {"the source runs dry", {10, 0}, false},
        {"interrupted for ever", immer_unterbrochen, false},
    };
    for (const Fall& f : faelle) {
        Zufallsskript s{f.antworten};
        skript = &s;
        std::array<std::uint8_t, 32> b{};
        bool gelungen = false;
        EXPECT_NO_THROW(gelungen = zufallsbytes(b, nach_skript)) << f.was;
        EXPECT_EQ(gelungen, f.gelingt) << f.was;
        const bool alle_gesetzt = std::all_of(b.begin(), b.end(), [](std::uint8_t x) { return x == 0x5a; });
        const bool alle_null = std::all_of(b.begin(), b.end(), [](std::uint8_t x) { return x == 0; });
        // In the case {10, 0} ten bytes of 0x5a were given before the source ran dry; all zeros
        // shows that none of them stayed.
        EXPECT_TRUE(f.gelingt ? alle_gesetzt : alle_null) << f.was << ": nothing half-filled is handed on";
    }
    // The last script went out of scope with the loop; the pointer must not outlive it.
    skript = nullptr;
    std::array<std::uint8_t, 32> x{}, y{};
    ASSERT_TRUE(zufallsbytes(x));
    ASSERT_TRUE(zufallsbytes(y));
    // By chance, two draws of 256 bits are practically never equal.
    EXPECT_NE(x, y) << "the system's source";
}

}  // namespace
}  // namespace vemdo::test
