// SPDX-License-Identifier: GPL-3.0-or-later
// All five documents of a tournament in one PDF, for the largest size and the default: median
// time from the drawn state to the finished file's bytes, its size and its pages per document,
// and the threads that painted it (one per core for large files).
// Goals: 280 x 20 under 1.5 s and 10 MB, 60 x 7 under 0.3 s; 280 x 20 under 1.5 s also with names
// of 60 characters, plain or with a combining mark on every letter; with the phone pages' codes
// (the address on every document, each team's link on its card) at most 1.3 x the size and 1.5 x
// the time of the same documents without, and under 1.5 s on two cores. The joining of parts is
// timed alone as well.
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

// The tournament as once shared: the address on every document, each team's link on its card.
void codes_setzen(vemdo::Unterlagen& u, bool an) {
    u.netzadresse = an ? "http://192.168.178.20:8080/" : "";
    for (vemdo::Rundenplan& r : u.runden)
        for (vemdo::Tischdaten& t : r.tische)
            for (std::size_t k = 0; k < t.meldelink.size(); ++k)
                t.meldelink[k] = an ? u.netzadresse + "tisch/" + std::to_string(r.nummer) + "-" + std::to_string(t.nummer) + "-" +
                                          (k == 0 ? "A" : "B") + "-" + std::string(24, 'Q')
                                    : "";
}

// The five documents without and with codes, in turns, and what the codes cost.
// Goal: with codes at most 1.3 x the size and 1.5 x the time.
void codes_vergleichen(vemdo::Unterlagen u, const vemdo::Druckauswahl& alle) {
    std::printf("  alle fuenf Unterlagen ohne und mit Codes (Ziel mit Codes: hoechstens 1,3 x Groesse, 1,5 x Zeit):\n");
    for (const int art : {-1, static_cast<int>(Namensart::ascii_lang)}) {
        if (art >= 0)
            for (vemdo::Spielerdaten& sp : u.spieler) sp.name = name_von(static_cast<Namensart>(art), sp.nummer);
        std::vector<double> ohne_ms, mit_ms;
        vemdo::Pdf ohne, mit;
        for (int i = 0; i < wiederholungen; ++i) {
            codes_setzen(u, false);
            ohne_ms.push_back(vemdo::messung::ms([&] { ohne = vemdo::unterlagen_pdf(u, alle, vemdo::Papier::a4); }));
            codes_setzen(u, true);
            mit_ms.push_back(vemdo::messung::ms([&] { mit = vemdo::unterlagen_pdf(u, alle, vemdo::Papier::a4); }));
        }
        const double t0 = vemdo::messung::median(ohne_ms), t1 = vemdo::messung::median(mit_ms);
        const double g0 = static_cast<double>(ohne.daten.size()), g1 = static_cast<double>(mit.daten.size());
        std::printf("    %-22s ohne %8.1f ms %6.2f MB %5d Seiten | mit %8.1f ms %6.2f MB %5d Seiten | %.2f x Zeit, %.2f x Groesse\n",
                    art < 0 ? "Namen aus dem Lauf" : art_text(static_cast<Namensart>(art)), t0, g0 / 1e6, ohne.seiten, t1, g1 / 1e6,
                    mit.seiten, t1 / t0, g1 / g0);
    }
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
    const vemdo::Unterlagen aus_dem_lauf = u;
    for (const Namensart art : {Namensart::gewoehnlich, Namensart::ascii_lang, Namensart::zeichen_lang}) {
        for (vemdo::Spielerdaten& sp : u.spieler) sp.name = name_von(art, sp.nummer);
        const double t = vemdo::messung::median_ms(wiederholungen, [&] { pdf = vemdo::unterlagen_pdf(u, alle, vemdo::Papier::a4); });
        std::printf("    %-50s %8.1f ms %5d Seiten %6.2f MB %3d Faeden\n", art_text(art), t, pdf.seiten, pdf.daten.size() / 1e6,
                    pdf.faeden);
    }
    codes_vergleichen(aus_dem_lauf, alle);
}

}  // namespace

int main(int argc, char** argv) {
    vemdo::messung::offscreen_vorgeben();
    QGuiApplication app(argc, argv);
    for (const Groesse& g : {Groesse{280, 20, 1500}, Groesse{60, 7, 300}}) messen(g);
    return 0;
}
