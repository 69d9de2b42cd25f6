// SPDX-License-Identifier: GPL-3.0-or-later
// All five documents of a tournament in one PDF, for the largest size and the default: median
// time from the drawn state to the finished file's bytes, its size and its pages per document,
// and the threads that painted it (one per core for large files).
// Goals: 280 x 20 under 1.5 s and 10 MB, 60 x 7 under 0.3 s; 280 x 20 under 1.5 s also with names
// of 60 characters, plain or with a combining mark on every letter.
#include "bench/fenster_messung.h"
#include "unterlagen/aus_tabellenlauf.h"
#include "unterlagen/druck.h"
#include "unterlagen/pdf_zusammenfuegen.h"

#include "generator/tabellenlauf.h"
#include "generator/zeilensammler.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int wiederholungen = 5;
constexpr int lange_namen = 60;  // characters, the longest a name may have

enum class Namensart { gewoehnlich, ascii_lang, zeichen_lang };

const char* const vornamen[] = {"Anna", "Jörg", "Sabine", "Klaus", "Zoë", "Hans-Peter", "Ute", "Mehmet"};
const char* const nachnamen[] = {"Müller", "Schmidt", "Öztürk", "Weiß", "Zimmermann", "Lüdenscheidt", "Baumgärtner", "Ng"};
const char* const silben[] = {"ka", "ro", "lin", "de", "mau", "ter", "si", "wel", "bo", "rin", "gu", "sta"};

// Words of varying length up to lange_namen letters and blanks, different for every player.
std::string langer_name(int nummer, bool mit_zeichen) {
    std::string name;
    int zeichen = 0;
    for (int k = 0; zeichen < lange_namen; ++k) {
        const bool wortende = k > 0 && (k + nummer) % 4 == 0;
        const std::string teil = wortende ? " " : silben[(nummer * 7 + k * 5) % 12];
        for (const char c : teil) {
            if (zeichen == lange_namen) break;
            name += (zeichen == 0 || name.back() == ' ') && c != ' ' ? static_cast<char>(c - 'a' + 'A') : c;
            if (mit_zeichen && c != ' ') name += "\u0301";  // combining acute accent
            ++zeichen;
        }
    }
    return name;
}

std::string name_von(Namensart art, int nummer) {
    if (art == Namensart::gewoehnlich)
        return std::string(vornamen[nummer % 8]) + " " + nachnamen[(nummer / 8) % 8] + (nummer >= 64 ? " " + std::to_string(nummer) : "");
    return langer_name(nummer, art == Namensart::zeichen_lang);
}

const char* art_text(Namensart art) {
    switch (art) {
    case Namensart::gewoehnlich: return "gewoehnliche Namen";
    case Namensart::ascii_lang: return "60 ASCII-Zeichen";
    case Namensart::zeichen_lang: return "60 Zeichen mit Akzent (Grundbuchstabe + Zeichen)";
    }
    return "";
}

double teile_mb(const std::vector<QByteArray>& teile) {
    qsizetype n = 0;
    for (const QByteArray& t : teile) n += t.size();
    return static_cast<double>(n) / 1e6;
}

// The joining alone, of parts painted before.
double zusammenfuegen_ms(const std::vector<QByteArray>& teile) {
    return vemdo::messung::median_ms(wiederholungen, [&] {
        if (!vemdo::pdf_zusammenfuegen(teile)) std::printf("  Zusammenfuegen misslungen\n");
    });
}

struct Groesse {
    int spieler, runden;
    double ziel_ms;
};

void messen(const Groesse& g) {
    auto tu = std::make_unique<vemdo::Turnier>();
    vemdo::FesteEinstellungen wertung;
    wertung.v_sieg = 2;
    vemdo::KeineAnsicht ansicht;
    vemdo::Zufall zufall(1);
    vemdo::FesteEingaben ein;
    ein.v_spieler = g.spieler;
    ein.v_runden = g.runden;
    vemdo::Zeilensammler zeilen;
    vemdo::Ergebnisliste ergebnisse;
    for (int r = 1; r <= g.runden; ++r)
        for (int t = 1; t <= g.spieler / 4; ++t) ergebnisse[{r, t}] = {(r * 37 + t * 11) % 160, (r * 13 + t * 29) % 160};
    vemdo::tabelle_erzeugen(*tu, vemdo::Umgebung{wertung, ansicht, zufall}, ein, zeilen, ergebnisse);

    const vemdo::Druckauswahl alle{{vemdo::alle_unterlagen.begin(), vemdo::alle_unterlagen.end()}, {}};
    vemdo::Pdf pdf;
    const double zeit = vemdo::messung::median_ms(wiederholungen, [&] {
        const vemdo::Unterlagen u = vemdo::unterlagen_aus_lauf(*tu, {"Vemdo Turnier", "1.1.2027", &wertung});
        pdf = vemdo::unterlagen_pdf(u, alle, vemdo::Papier::a4);
    });
    std::printf("%d Spieler x %d Runden, alle fuenf Unterlagen in einer PDF (Median aus %d):\n", g.spieler, g.runden,
                wiederholungen);
    std::printf("  Zeit:   %8.1f ms (Ziel unter %.0f)\n", zeit, g.ziel_ms);
    std::printf("  Groesse: %7.2f MB (Ziel unter 10), %d Seiten, in %d Teilen auf %d Faeden\n", pdf.daten.size() / 1e6,
                pdf.seiten, pdf.faeden, pdf.faeden);
    vemdo::Unterlagen u = vemdo::unterlagen_aus_lauf(*tu, {"Vemdo Turnier", "1.1.2027", &wertung});
    std::vector<QByteArray> teile;
    for (const vemdo::Unterlage art : vemdo::alle_unterlagen) {
        vemdo::Pdf einzeln;
        const double t = vemdo::messung::median_ms(wiederholungen, [&] {
            einzeln = vemdo::unterlagen_pdf(u, {{art}, {}}, vemdo::Papier::a4);
        });
        std::printf("    %-12s %4d Seiten %8.1f ms %6.2f MB\n", std::string(vemdo::unterlage_titel(art)).c_str(),
                    einzeln.seiten, t, einzeln.daten.size() / 1e6);
        teile.push_back(vemdo::unterlagen_pdf(u, {{art}, {}}, vemdo::Papier::a4, 1).daten);
    }
    std::printf("  Zusammenfuegen der fuenf einzeln gemalten Unterlagen (%.2f MB): %8.1f ms\n", teile_mb(teile),
                zusammenfuegen_ms(teile));
    if (g.spieler < vemdo::max_spieler) return;
    std::printf("  alle fuenf Unterlagen je Namensart (Ziel unter %.0f ms):\n", g.ziel_ms);
    for (const Namensart art : {Namensart::gewoehnlich, Namensart::ascii_lang, Namensart::zeichen_lang}) {
        for (vemdo::Spielerdaten& sp : u.spieler) sp.name = name_von(art, sp.nummer);
        const double t = vemdo::messung::median_ms(wiederholungen, [&] { pdf = vemdo::unterlagen_pdf(u, alle, vemdo::Papier::a4); });
        std::printf("    %-50s %8.1f ms %5d Seiten %6.2f MB %3d Faeden\n", art_text(art), t, pdf.seiten, pdf.daten.size() / 1e6,
                    pdf.faeden);
    }
}

}  // namespace

int main(int argc, char** argv) {
    vemdo::messung::offscreen_vorgeben();
    QGuiApplication app(argc, argv);
    for (const Groesse& g : {Groesse{280, 20, 1500}, Groesse{60, 7, 300}}) messen(g);
    return 0;
}
