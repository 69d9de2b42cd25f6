// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/namen/namensliste.h"

#include "leitung/datei/lesefehler.h"
#include "leitung/namen/text_pruefung.h"
#include "text/faltung.h"

namespace vemdo {

namespace {

// Reads lists of names from raw bytes in steps: settle the encoding, cut into lines, find the
// separator, split into fields, then check names and clubs. tabellenzeilen_lesen does all but the
// last step and also serves the CSV of the members list; namensliste_lesen builds the roster on
// it. Each line carries its number in the file from the start, so that a message can name it even
// after comments and blank lines are skipped. Reading stops at the first problem.
constexpr std::string_view bom = "\xEF\xBB\xBF";
constexpr std::uintmax_t max_dateigroesse = 1 << 20;  // far more than 280 lines of names

// The text is a view into the string that was cut up, which has to outlive it.
struct Zeile {
    std::string_view text;
    int nr;
};

std::vector<Zeile> zeilen(std::string_view text) {
    std::vector<Zeile> z;
    int nr = 0;
    while (!text.empty()) {
        // The last line may lack its line break; find then gives npos, and the end of the text
        // takes its place.
        const auto ende = std::min(text.find('\n'), text.size());
        std::string_view zeile = text.substr(0, ende);
        // Without the limit a last line with no break would remove one character more than there
        // is. A break at the very end adds no empty line.
        text.remove_prefix(std::min(ende + 1, text.size()));
        if (zeile.ends_with('\r')) zeile.remove_suffix(1);
        z.push_back({zeile, ++nr});
    }
    return z;
}

bool ueberspringen(std::string_view zeile) {
    const std::string_view b = beschnitten(zeile);
    return b.empty() || b.front() == '#';
}

// The first of tab, ";" and "," in the first line that counts; none: one name a line.
char trenner_von(std::string_view zeile) {
    // The order here is a ranking, not the position in the line: "Meier, Anna;SV" is split at ";"
    // although the comma comes first.
    for (const char c : {'\t', ';', ','})
        if (zeile.find(c) != std::string_view::npos) return c;
    return '\0';
}

// The fields of a line, blanks around them removed; a field in double quotes may hold the
// separator, and "" stands for one quote. Nothing when a quote is not closed.
std::optional<std::vector<std::string>> felder(std::string_view zeile, char trenner) {
    std::vector<std::string> f;
    std::size_t i = 0;
    while (true) {
        std::string feld;
        while (i < zeile.size() && (zeile[i] == ' ' || (zeile[i] == '\t' && trenner != '\t'))) ++i;
        // A quote opens a quoted field only as the first character after the blanks; further on it
        // is ordinary text.
        if (i < zeile.size() && zeile[i] == '"') {
            // Leaves i just behind the closing quote. The line has already been cut at its break,
            // so a quoted field cannot run on into the next line and counts as not closed.
            for (++i;; ++i) {
                if (i >= zeile.size()) return std::nullopt;
                if (zeile[i] != '"') {
                    feld += zeile[i];
                } else if (i + 1 < zeile.size() && zeile[i + 1] == '"') {
                    // Takes both quotes in one go, so "a""b" in quotes gives a"b.
                    feld += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        }
        // Starts behind a quoted part, so separators inside the quotes do not split the field.
        // With '\0' as separator the rest of the line is one field.
        const std::size_t ende = trenner ? zeile.find(trenner, i) : std::string_view::npos;
        feld += beschnitten(zeile.substr(i, ende == std::string_view::npos ? std::string_view::npos : ende - i));
        f.push_back(std::move(feld));
        // Returns only after adding a field, so the result has at least one. A separator at the
        // end adds an empty one: "Anna;" gives "Anna" and "".
        if (ende == std::string_view::npos) return f;
        i = ende + 1;
    }
}

bool ist_kopf(const std::string& feld) { return namensschluessel(feld) == "name"; }

GeleseneNamen fehler(int zeile, std::string grund) {
    GeleseneNamen g;
    g.fehler = Namensfehler{zeile, std::move(grund)};
    return g;
}

// Testing line by line finds the place because a line break is never part of a longer UTF-8
// character, so the cut cannot break a valid one.
int erste_ungueltige_zeile(std::string_view text) {
    for (const Zeile& z : zeilen(text))
        if (!ist_utf8(z.text)) return z.nr;
    return 0;
}

}  // namespace

GeleseneZeilen tabellenzeilen_lesen(std::string_view bytes) {
    GeleseneZeilen g;
    std::string text;
    if (bytes.starts_with(bom)) {
        bytes.remove_prefix(bom.size());
        // The byte order mark announces UTF-8, so invalid bytes are an error here and not a reason
        // to try Windows-1252.
        if (!ist_utf8(bytes)) {
            g.fehler = Namensfehler{erste_ungueltige_zeile(bytes), "kein gültiges UTF-8, obwohl die Datei es ankündigt"};
            return g;
        }
        text = std::string(bytes);
    } else if (ist_utf8(bytes)) {
        text = std::string(bytes);
    } else {
        // Not UTF-8: German spreadsheets export Windows-1252.
        text = windows_1252_als_utf8(bytes);
        g.windows_1252 = true;
    }
    char trenner = '\0';
    bool erste = true;
    for (const Zeile& z : zeilen(text)) {
        if (ueberspringen(z.text)) continue;
        // erste stays true until a row with content is found, so a leading row such as ";;" does
        // not settle the separator for the rows after it.
        if (erste) trenner = trenner_von(z.text);
        auto f = felder(z.text, trenner);
        if (!f) {
            g.fehler = Namensfehler{z.nr, "ein Anführungszeichen ist nicht geschlossen"};
            // A result with an error holds no rows, not even those read before it.
            g.zeilen.clear();
            return g;
        }
        bool leer = true;
        for (const std::string& feld : *f) leer = leer && feld.empty();
        if (leer) continue;  // a row of separators, as spreadsheets write below the data
        // Only the first row with content can be the heading; a later row starting with "Name" is
        // data.
        const bool kopf = erste && ist_kopf((*f)[0]);
        erste = false;
        if (kopf) continue;
        g.zeilen.push_back({z.nr, std::move(*f)});
    }
    return g;
}

GeleseneNamen namensliste_lesen(std::string_view bytes) {
    GeleseneZeilen z = tabellenzeilen_lesen(bytes);
    if (z.fehler) return fehler(z.fehler->zeile, z.fehler->grund);
    GeleseneNamen g;
    g.windows_1252 = z.windows_1252;
    for (const Tabellenzeile& zeile : z.zeilen) {
        const auto& f = zeile.felder;
        // The first field exists in every row, the club may be missing, and columns after the
        // second are ignored.
        Namenseintrag e{f[0], f.size() > 1 ? f[1] : std::string(), {}};
        if (auto grund = text_pruefen(e.name, "Name", false); !grund.ok()) return fehler(zeile.nr, grund.meldung());
        if (auto grund = text_pruefen(e.verein, "Verein", true); !grund.ok()) return fehler(zeile.nr, grund.meldung());
        // Tested before adding, so exactly max_spieler names are accepted and the message names
        // the line of the first one too many.
        if (g.namen.size() >= static_cast<std::size_t>(max_spieler))
            return fehler(zeile.nr, "mehr als " + std::to_string(max_spieler) + " Namen");
        g.namen.push_back(std::move(e));
    }
    if (g.namen.empty()) return fehler(0, "die Liste enthält keinen Namen");
    return g;
}

GeleseneNamen namensliste_oeffnen(const std::string& pfad) {
    const EingeleseneDatei e = datei_einlesen(pfad, max_dateigroesse, Quelle::nur_datei);
    if (e.art != EingeleseneDatei::Art::gelesen) return fehler(0, lesefehler_text(e, pfad));
    return namensliste_lesen(e.inhalt);
}

}  // namespace vemdo
