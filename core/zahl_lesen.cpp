// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zahl_lesen.h"

namespace vemdo {

namespace {

// Turns text into a 32-bit integer, or into nothing if any part of it does not fit. Both public
// functions skip leading blanks and try a hexadecimal prefix first; only without one do they read
// a sign and decimal digits.
constexpr int max_hex_ziffern = 8;

int hex_wert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> hex_lesen(std::string_view ziffern) {
    if (ziffern.empty()) return std::nullopt;
    std::uint32_t wert = 0;
    int signifikant = 0;
    for (char c : ziffern) {
        const int h = hex_wert(c);
        if (h < 0) return std::nullopt;
        // Leading zeros are free, so $0000000001 reads as 1; a ninth significant digit is refused
        // before the shift could push bits out of wert.
        if (wert != 0 || h != 0) ++signifikant;
        if (signifikant > max_hex_ziffern) return std::nullopt;
        wert = (wert << 4) | static_cast<std::uint32_t>(h);
    }
    return wert;
}

// Digits up to grenze, or nothing.
std::optional<std::uint64_t> ziffern_lesen(std::string_view text, std::uint64_t grenze) {
    if (text.empty()) return std::nullopt;
    std::uint64_t wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        wert = wert * 10 + static_cast<std::uint64_t>(c - '0');
        // Checking after each digit keeps wert at or below grenze, so with the 32-bit limits used
        // here the next multiplication cannot overflow 64 bits.
        if (wert > grenze) return std::nullopt;
    }
    return wert;
}

std::optional<std::int32_t> dezimal_lesen(std::string_view text) {
    bool negativ = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
    const auto wert = ziffern_lesen(text, negativ ? 2147483648u : 2147483647u);
    if (!wert) return std::nullopt;
    const auto betrag = static_cast<std::uint32_t>(*wert);
    // The subtraction is unsigned because the magnitude 2147483648 has no signed 32-bit form.
    return static_cast<std::int32_t>(negativ ? 0u - betrag : betrag);
}

// gefunden separates a missing prefix from a bad number after one: "$G" yields nothing with
// gefunden true, so the callers do not go on to try decimal.
std::optional<std::uint32_t> hex_nach_praefix(std::string_view text, bool& gefunden) {
    gefunden = true;
    if (text.starts_with("0x") || text.starts_with("0X")) return hex_lesen(text.substr(2));
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return hex_lesen(text.substr(1));
    gefunden = false;
    return std::nullopt;
}

std::string_view ohne_fuehrende_blanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<std::int32_t> zahl_lesen(std::string_view text) {
    text = ohne_fuehrende_blanks(text);
    bool hex = false;
    // Eight hex digits fill all 32 bits: $FFFFFFFF reads as -1.
    if (const auto h = hex_nach_praefix(text, hex); hex) return h ? std::optional(static_cast<std::int32_t>(*h)) : std::nullopt;
    return dezimal_lesen(text);
}

std::optional<std::uint32_t> zahl_lesen_ohne_vorzeichen(std::string_view text) {
    text = ohne_fuehrende_blanks(text);
    bool hex = false;
    if (const auto h = hex_nach_praefix(text, hex); hex) return h;
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto wert = ziffern_lesen(text, 4294967295u);
    return wert ? std::optional(static_cast<std::uint32_t>(*wert)) : std::nullopt;
}

}  // namespace vemdo
