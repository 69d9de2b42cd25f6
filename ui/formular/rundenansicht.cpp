// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formular/rundenansicht.h"

#include "core/engine.h"

#include <array>

namespace vemdo {

namespace {

// Translates the tournament state into drawing calls, one grid cell per call, and keeps nothing
// between calls. The ranking grid and the table grid each have an entry function that picks the
// cell's kind from its row and column; both hand players to the same three-line routine. A table's
// colour is the link between the grids, as a ranked player's cell takes the colour of the table
// they sit at. Text is drawn on the current brush colour, so the brush has to be set before the
// text.
constexpr std::array<Farbe, tischfarben_anzahl> tischfarben = {
    0x0000FFFF, 0x0000E0FF, 0x0000C0FF, 0x0000A0FF, 0x000080FF, 0x000060FF, 0x000040FF,
    0x000000FF, 0x002000E0, 0x004000C0, 0x006000A0, 0x00800080, 0x00A00060, 0x00C00040,
    0x00FF0000, 0x00FF6000, 0x00FF8000, 0x00FFA000, 0x00FFC000, 0x00FFE000, 0x00FFFF00,
    0x00E0FF00, 0x00C0FF00, 0x00A0FF00, 0x0080FF00, 0x0060FF00, 0x0000FF00, 0x0000E020,
    0x0000C040, 0x0000A060, 0x00008080, 0x000060A0, 0x000040C0,
};

// Offsets inside a cell: three text lines, 12 pixels apart.
constexpr int zeile = 12;
constexpr int rang_breite = 12;      // the name line starts after the rank
constexpr int partner_spalte = 50;   // the partner history beside the points
constexpr int tisch_text = 30;       // column 0 texts, clear of the stripe
constexpr int streifen_breite = 10;

QString text(const std::string& s) { return QString::fromStdString(s); }

// The table as stored, or nothing for a round beyond the stored ones, which is drawn empty.
const tischtyp* gespeicherter_tisch(const Turnier& tu, int t) {
    // Callers must expect null, and the check on t keeps the slot lookup within 1 to tisch_slots.
    if (!Turnier::gueltige_runde(tu.runde) || t < 1 || t > tisch_slots) return nullptr;
    return &tu.tisch(tu.runde, t);
}

void kopf_zeichnen(const Turnier& tu, Leinwand& canvas, int acol, const QRect& rect) {
    QString kopf;
    if (acol == 0) kopf = "Runde " + text(zahl(tu.runde));
    else if (acol <= 2) kopf = "Team A";
    else kopf = "Team B";
    canvas.text_aus(rect.left(), rect.top(), kopf);
}

void streifen_zeichnen(Leinwand& canvas, int t, const QRect& rect) {
    // Leaves the brush on the table's colour, so callers draw the stripe after their texts.
    canvas.pinsel_farbe(tischfarbe(t));
    canvas.rechteck_fuellen(QRect(rect.left(), rect.top(), streifen_breite, rect.height()));
}

void tischnummer_zeichnen(const Turnier& tu, Leinwand& canvas, int t, const QRect& rect) {
    const tischtyp* tisch = gespeicherter_tisch(tu, t);
    // True only when the table exists, which is why the result can be read through the pointer
    // further down.
    const bool mit_ergebnis = tisch && tisch->resultat_a != kein_resultat;
    const int x = rect.left() + tisch_text;
    canvas.pinsel_farbe(mit_ergebnis ? clMedGray : clBtnFace);
    canvas.rechteck_fuellen(rect);
    canvas.text_aus(x, rect.top(), text("Tisch" + zahl_breit(t, 3)));
    // The draw value is asked for only when the table is stored; otherwise the cell shows 0.
    const int wert = tisch ? auslosungswert(tu, t) : 0;
    canvas.text_aus(x, rect.top() + zeile, text("Auslosung: " + zahl(wert)));
    if (mit_ergebnis) {
        canvas.text_aus(x, rect.top() + 2 * zeile,
                        text(zahl_breit(tisch->resultat_a, 3) + " : " + zahl_breit(tisch->resultat_b, 3)));
    }
    // Last, since filling the whole cell earlier would have covered it.
    streifen_zeichnen(canvas, t, rect);
}

void freilose_zeichnen(Leinwand& canvas, int t, const QRect& rect) {
    canvas.pinsel_farbe(clBtnFace);
    canvas.rechteck_fuellen(rect);
    canvas.text_aus(rect.left() + tisch_text, rect.top(), "Freilose:");
    streifen_zeichnen(canvas, t, rect);
}

void sitz_zeichnen(const Turnier& tu, Leinwand& canvas, int t, int k, bool freilosreihe, const QRect& rect) {
    canvas.pinsel_farbe(tischfarbe(t));
    // In the bye row only as many seats are coloured as there are byes: with 2 byes, columns 1 and
    // 2 are filled and the others keep the grid's background.
    if (!freilosreihe || k <= tu.anzahl_freilose) canvas.rechteck_fuellen(rect);
    const tischtyp* tisch = gespeicherter_tisch(tu, t);
    // Seat value 0 means nobody sits there. Rank 0 leaves out the number in front of the name.
    if (tisch && tisch->sitz[k] != 0) spieler_zeichnen(tu, 0, tisch->sitz[k], canvas, rect);
}

}  // namespace

Farbe tischfarbe(int t) {
    assert(t >= 1);
    // Table numbers start at 1 and the array at 0: table 33 gives index 32, table 34 gives 33 % 33
    // = 0 again.
    return tischfarben[static_cast<std::size_t>((t - 1) % tischfarben_anzahl)];
}

void spieler_zeichnen(const Turnier& tu, int rang, int p, Leinwand& canvas, const QRect& rect) {
    // The player number is not checked here; the ranking cell tests its range beforehand and the
    // seat cell excludes 0.
    const spielertyp& sp = tu.sp(p);
    const int x0 = rect.left();
    const int y0 = rect.top();
    int name_x = x0;
    if (rang > 0) {
        canvas.text_aus(x0, y0, text(zahl(rang)));
        // Only the name line moves right for the rank; points and opponents start at the cell's
        // left edge.
        name_x = x0 + rang_breite;
    }
    canvas.schrift_fett(true);
    canvas.text_aus(name_x, y0, text(zahl_breit(p, 3) + " " + sp.name));
    canvas.text_aus(x0, y0 + zeile, text(zahl(sp.siegpunkte) + "/" + zahl(sp.spielpunkte)));
    // Back to normal weight for the two history texts and for whatever is drawn next, such as the
    // following cell's rank.
    canvas.schrift_fett(false);
    canvas.text_aus(x0 + partner_spalte, y0 + zeile, text(sp.partnerliste));
    canvas.text_aus(x0, y0 + 2 * zeile, text(sp.gegnerliste));
}

void rang_zelle_zeichnen(const Turnier& tu, Leinwand& canvas, int arow, const QRect& rect, bool) {
    if (arow == 0) {
        canvas.text_aus(rect.left(), rect.top(), "Rangliste");
        return;
    }
    // The row serves as rank and as index into the ranking, so rows past the last possible player
    // stop before the lookup.
    if (arow > max_spieler) return;
    const int p = tu.rangliste[static_cast<std::size_t>(arow)];
    // A ranking entry without a valid player leaves the cell as the grid prepared it.
    if (p < 1 || p > max_spieler) return;
    const int t = tu.sp(p).tisch;
    // Players without a table get a white cell.
    canvas.pinsel_farbe(t > 0 ? tischfarbe(t) : clWhite);
    canvas.rechteck_fuellen(rect);
    // The text keeps its colour on the table's colour; the grid's frame alone shows the focus.
    canvas.schrift_farbe(clBlack);
    spieler_zeichnen(tu, arow, p, canvas, rect);
}

void tisch_zelle_zeichnen(const Turnier& tu, int zeilen, Leinwand& canvas, int acol, int arow, const QRect& rect) {
    if (arow == 0) {
        kopf_zeichnen(tu, canvas, acol, rect);
        return;
    }
    const int t = arow;
    // The row count includes the heading, so with 8 rows the bye row is row 7. Without byes the
    // last row is an ordinary table.
    const bool freilosreihe = tu.anzahl_freilose > 0 && t == zeilen - 1;
    if (acol == 0 && freilosreihe) freilose_zeichnen(canvas, t, rect);
    else if (acol == 0) tischnummer_zeichnen(tu, canvas, t, rect);
    else if (acol <= plaetze) sitz_zeichnen(tu, canvas, t, acol, freilosreihe, rect);
}

}  // namespace vemdo
