// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/turnierangaben.h"

#include "generator/anzeigetext.h"
#include "leitung/namen/text_pruefung.h"

#include <array>
#include <cctype>

namespace vemdo {

namespace {

// Checks what a tournament says about itself and converts dates and list orders between text and
// value. datum_lesen decides what counts as a date, and both datum_pruefen and datum_deutsch rely
// on it. turnierangaben_pruefen goes through the fields in turn and stops at the first problem. An
// empty date or start time passes the checks, although datum_lesen finds no day in it.
constexpr int erstes_jahr = 1900, letztes_jahr = 2999;
constexpr int stunden = 24, minuten = 60;

struct Folge {
    Namensfolge folge;
    std::string_view name;
};
constexpr std::array<Folge, 2> folgen{{{Namensfolge::nachname, "nachname"}, {Namensfolge::wie_eingegeben, "wie-eingegeben"}}};

// The digits of text[von, von + n) as a number, or -1.
int ziffern(std::string_view text, std::size_t von, std::size_t n) {
    int z = 0;
    // The caller must make sure that the text has at least von + n characters.
    for (std::size_t i = von; i < von + n; ++i) {
        // Without the cast, a byte of a non-ASCII character could reach isdigit as a negative
        // number, which is undefined behaviour.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        z = z * 10 + (text[i] - '0');
    }
    return z;
}

// 2024 and 2000 are leap years, 2100 is not.
bool schaltjahr(int j) { return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0; }

int tage_im_monat(int j, int m) {
    constexpr std::array<int, 12> tage{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && schaltjahr(j) ? 29 : tage[static_cast<std::size_t>(m - 1)];
}

std::string zitiert(std::string_view s) { return "„" + anzeigetext(s) + "“"; }

}  // namespace

std::optional<Kalendertag> datum_lesen(std::string_view t) {
    // The length is tested first, so the fixed positions read here and by ziffern lie within the
    // text.
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    const Kalendertag d{ziffern(t, 0, 4), ziffern(t, 5, 2), ziffern(t, 8, 2)};
    if (d.jahr < erstes_jahr || d.jahr > letztes_jahr || d.monat < 1 || d.monat > 12) return std::nullopt;
    // The month must already be known to be 1 to 12, because tage_im_monat uses it as an index. A
    // part with a non-digit came back as -1 and fails these range checks.
    if (d.tag < 1 || d.tag > tage_im_monat(d.jahr, d.monat)) return std::nullopt;
    return d;
}

Resultat<void> datum_pruefen(std::string_view text) {
    if (text.empty() || datum_lesen(text)) return {};
    return fehlschlag(zitiert(text) + " ist kein Datum der Form JJJJ-MM-TT (zum Beispiel 2027-10-03)");
}

Resultat<void> beginn_pruefen(std::string_view t) {
    if (t.empty()) return {};
    const bool form = t.size() == 5 && t[2] == ':';
    // A text of the wrong shape is not read at all and gets -1, which the range test refuses.
    // "9:30" fails by its length, "24:00" by its hour.
    const int h = form ? ziffern(t, 0, 2) : -1, m = form ? ziffern(t, 3, 2) : -1;
    if (h >= 0 && h < stunden && m >= 0 && m < minuten) return {};
    return fehlschlag(zitiert(t) + " ist keine Uhrzeit der Form HH:MM (zum Beispiel 19:30)");
}

Resultat<void> turnierangaben_pruefen(const Turnierangaben& a) {
    if (auto f = text_pruefen(a.titel, "Titel", true); !f.ok()) return f;
    if (auto f = text_pruefen(a.ort, "Ort", true); !f.ok()) return f;
    if (auto f = datum_pruefen(a.datum); !f.ok()) return fehlschlag("Datum: " + f.meldung());
    if (auto f = beginn_pruefen(a.beginn); !f.ok()) return fehlschlag("Beginn: " + f.meldung());
    if (a.spielzeilen < min_spielzeilen || a.spielzeilen > max_spielzeilen)
        return fehlschlag("Spielzeilen der Tischkarte: " + std::to_string(a.spielzeilen) + " liegt außerhalb von " +
               std::to_string(min_spielzeilen) + " bis " + std::to_string(max_spielzeilen));
    return {};
}

std::string datum_deutsch(std::string_view iso) {
    const auto d = datum_lesen(iso);
    if (!d) return std::string(iso);
    return std::to_string(d->tag) + "." + std::to_string(d->monat) + "." + std::to_string(d->jahr);
}

std::string_view namensfolge_name(Namensfolge f) {
    for (const Folge& x : folgen)
        if (x.folge == f) return x.name;
    // A value missing from the table is named like the first entry.
    return folgen[0].name;
}

std::optional<Namensfolge> namensfolge_lesen(std::string_view name) {
    for (const Folge& x : folgen)
        if (x.name == name) return x.folge;
    return std::nullopt;
}

}  // namespace vemdo
