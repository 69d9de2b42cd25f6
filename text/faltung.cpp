// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/faltung.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace vemdo {

namespace {

constexpr char trenner = '\x01';  // below every letter: "Mai" before "Maier"
constexpr std::size_t max_ziffern = 9;  // the count of digits that leads a number in a sort key

// Marks stripped and the remaining Latin letters spelt in ASCII; umlauts are spelt out before
// where wanted.
constexpr const char* regeln = ":: NFD ; :: [:Mn:] Remove ; :: NFC ; :: Latin-ASCII ;";

enum class Art { ohne_punkte, umschrieben };

// One transliterator per thread: ICU's are not meant for concurrent use, and the documents are
// painted on several threads.
icu::Transliterator* umschreiber() {
    thread_local std::unique_ptr<icu::Transliterator> t = [] {
        UErrorCode fehler = U_ZERO_ERROR;
        UParseError ort;
        std::unique_ptr<icu::Transliterator> neu(
            icu::Transliterator::createFromRules("vemdo-faltung", icu::UnicodeString::fromUTF8(regeln), UTRANS_FORWARD, ort, fehler));
        if (U_FAILURE(fehler)) neu.reset();
        return neu;
    }();
    return t.get();
}

// ä, ö, ü in either case as ae, oe, ue, once composed: a letter with a combining diaeresis too.
void umlaute_ausschreiben(icu::UnicodeString& u) {
    UErrorCode fehler = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(fehler);
    if (U_SUCCESS(fehler)) u = nfc->normalize(u, fehler);
    icu::UnicodeString aus;
    for (std::int32_t i = 0; i < u.length(); ++i) {
        const char16_t c = u.charAt(i);
        switch (c) {
        case u'\u00E4': aus.append(u"ae"); break;
        case u'\u00F6': aus.append(u"oe"); break;
        case u'\u00FC': aus.append(u"ue"); break;
        case u'\u00C4': aus.append(u"AE"); break;
        case u'\u00D6': aus.append(u"OE"); break;
        case u'\u00DC': aus.append(u"UE"); break;
        default: aus.append(c);
        }
    }
    u = std::move(aus);
}

bool nur_ascii(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool ist_leerraum(UChar32 c) { return c == '-' || u_isUWhiteSpace(c) || u_isspace(c); }

// Blanks of any kind and hyphens as one blank between words, none at the ends.
std::string leerraum_vereinheitlicht(std::string_view s) {
    std::string aus;
    aus.reserve(s.size());
    bool luecke = false;
    for (const char c : s) {
        if (c == ' ' || c == '\t' || c == '-' || c == '\n' || c == '\r') {
            luecke = true;
            continue;
        }
        if (luecke && !aus.empty()) aus += ' ';
        luecke = false;
        aus += c;
    }
    return aus;
}

std::string falten(std::string_view text, Art art) {
    std::string aus;
    if (nur_ascii(text)) {
        aus.assign(text);
        for (char& c : aus)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return leerraum_vereinheitlicht(aus);
    }
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    if (art == Art::umschrieben) umlaute_ausschreiben(u);
    if (icu::Transliterator* t = umschreiber()) t->transliterate(u);
    u.foldCase();
    icu::UnicodeString ohne_raum;
    for (std::int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) {
        const UChar32 c = u.char32At(i);
        ohne_raum.append(ist_leerraum(c) ? UChar32{' '} : c);
    }
    ohne_raum.toUTF8String(aus);
    return leerraum_vereinheitlicht(aus);
}

// A number sorts by its value: its count of digits first.
void nach_wert_anfuegen(std::string& aus, std::string_view gefaltet) {
    while (!gefaltet.empty()) {
        if (gefaltet.front() >= '0' && gefaltet.front() <= '9') {
            const std::size_t n = std::min(gefaltet.find_first_not_of("0123456789"), gefaltet.size());
            aus += static_cast<char>('0' + std::min(n, max_ziffern));
            aus += gefaltet.substr(0, n);
            gefaltet.remove_prefix(n);
            continue;
        }
        aus += gefaltet.front();
        gefaltet.remove_prefix(1);
    }
}

std::string_view ohne_raender(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

std::string ohne_punkte(std::string_view text) { return falten(text, Art::ohne_punkte); }
std::string umschrieben(std::string_view text) { return falten(text, Art::umschrieben); }

std::string namensschluessel(std::string_view name) {
    std::string k = umschrieben(name);
    std::erase(k, ' ');
    return k;
}

std::string personenschluessel(std::string_view name, std::string_view verein) {
    return namensschluessel(name) + '\n' + namensschluessel(verein);
}

Suchform suchform(std::string_view text) { return {ohne_punkte(text), umschrieben(text)}; }

bool gefunden(const Suchform& suche, const Suchform& name) {
    if (suche.ohne_punkte.empty()) return false;
    return name.ohne_punkte.find(suche.ohne_punkte) != std::string::npos ||
           name.umschrieben.find(suche.umschrieben) != std::string::npos;
}

bool gefunden(std::string_view suche, std::string_view name) { return gefunden(suchform(suche), suchform(name)); }

std::string sortierschluessel(std::string_view name, bool nach_nachname) {
    std::string schluessel;
    // Blanks evened out before the split, so that the last word is found behind double blanks.
    const std::string ganz(ohne_raender(name));
    if (!nach_nachname) {
        nach_wert_anfuegen(schluessel, ohne_punkte(ganz));
    } else {
        std::string_view nachname = ganz, rest;
        const std::string_view g = ganz;
        if (const auto komma = g.find(','); komma != std::string_view::npos) {
            nachname = ohne_raender(g.substr(0, komma));
            rest = ohne_raender(g.substr(komma + 1));
        } else if (const auto leer = g.find_last_of(" \t"); leer != std::string_view::npos) {
            nachname = g.substr(leer + 1);
            rest = ohne_raender(g.substr(0, leer));
        }
        nach_wert_anfuegen(schluessel, ohne_punkte(nachname));
        schluessel += trenner;
        nach_wert_anfuegen(schluessel, ohne_punkte(rest));
    }
    schluessel += trenner;
    schluessel += name;
    return schluessel;
}

std::string anfangsbuchstabe(std::string_view schluessel) {
    if (schluessel.empty() || schluessel.front() == trenner) return {};
    const char c = schluessel.front();
    if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
    // The first whole character of the key, however many bytes it takes.
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(schluessel.data(), static_cast<std::int32_t>(std::min<std::size_t>(schluessel.size(), 4))));
    std::string aus;
    u.tempSubString(0, u.moveIndex32(0, 1)).toUTF8String(aus);
    return aus;
}

}  // namespace vemdo
