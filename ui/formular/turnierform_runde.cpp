// SPDX-License-Identifier: GPL-3.0-or-later
// The round view's cell handlers and the result entry of the window.
#include "core/zahl_lesen.h"
#include "ui/formular/rundenansicht.h"
#include "ui/formular/turnierform.h"

#include <functional>

namespace vemdo {

namespace {

std::optional<std::int32_t> feld_zahl(const QLineEdit& feld) { return zahl_lesen(feld.text().toStdString()); }

// Whether t is a table of the current round, and that round one of the stored ones.
bool tisch_der_runde(const Turnier& tu, int t) {
    return Turnier::gueltige_runde(tu.runde) && t >= 1 && t <= tu.anzahl_tische;
}

QString feld_text(std::int32_t wert, bool erfasst) { return erfasst ? QString::fromStdString(zahl(wert)) : QString(); }

// Back to a refused field with its text selected, so that typing replaces it instead of appending.
void zurueck_in(QLineEdit& feld) {
    feld.setFocus();
    feld.selectAll();
}

}  // namespace

void TTurnierform::Rang_GridDrawCell(Leinwand& canvas, int, int ARow, const QRect& Rect, bool selected) {
    rang_zelle_zeichnen(turnier(), canvas, ARow, Rect, selected);
}

void TTurnierform::Tisch_GridDrawCell(Leinwand& canvas, int ACol, int ARow, const QRect& Rect, bool) {
    tisch_zelle_zeichnen(turnier(), Tisch_Grid.rowCount(), canvas, ACol, ARow, Rect);
}

void TTurnierform::Edit1Exit() {
    const auto a = feld_zahl(Edit1);
    if (!a) {
        zurueck_in(Edit1);
        emit ergebnisAbgelehnt(Respanel.tag(), Ablehnung::keine_zahl_a);
        return;
    }
    turnier().tisch(turnier().runde, Respanel.tag()).resultat_a = *a;
    Edit2.setFocus();
}

void TTurnierform::Edit2Exit() {
    const auto b = feld_zahl(Edit2);
    if (!b) {
        zurueck_in(Edit1);
        emit ergebnisAbgelehnt(Respanel.tag(), Ablehnung::keine_zahl_b);
        return;
    }
    tischtyp& tisch = turnier().tisch(turnier().runde, Respanel.tag());
    if (!ergebnispaar_passt(tisch.resultat_a, *b)) {
        zurueck_in(Edit1);
        emit ergebnisAbgelehnt(Respanel.tag(), Ablehnung::paar_passt_nicht);
        return;
    }
    tisch.resultat_b = *b;
    Respanel.hide();
    Tisch_Grid.repaintNow();
    Tisch_Grid.setFocus();
    emit ergebnisGespeichert(turnier().runde, Respanel.tag(), tisch.resultat_a, tisch.resultat_b);
}

void TTurnierform::Edit1KeyPress(char& Key) {
    if (Key != '\r') return;
    Edit2.setFocus();
    Key = '\0';
}

void TTurnierform::Edit2KeyPress(char& Key) {
    if (Key != '\r') return;
    Edit1.setFocus();
    Key = '\0';
}

bool TTurnierform::ergebnis_oeffnen(int t) {
    const Turnier& tu = turnier();
    const bool freilose = tu.anzahl_freilose > 0 && t == tu.anzahl_tische;
    // The bye row shows no result, and its -1 is what marks the byes for the evaluation.
    if (!Respanel.isHidden() || !tisch_der_runde(tu, t) || freilose) return false;
    const tischtyp& tisch = tu.tisch(tu.runde, t);
    const bool erfasst = tisch.resultat_a != kein_resultat || tisch.resultat_b != kein_resultat;
    Edit1.setText(feld_text(tisch.resultat_a, erfasst));
    Edit2.setText(feld_text(tisch.resultat_b, erfasst));
    Respanel.setTag(t);
    // Over the lower part of the table's first cell, so that its table number stays readable.
    const QRect zelle = Tisch_Grid.cellRect(0, t);
    const QPoint oben_links = Tisch_Grid.viewport()->mapTo(&Tab_Runde, zelle.bottomLeft());
    Respanel.move(oben_links.x(), oben_links.y() + 1 - Respanel.height());
    Respanel.show();
    Respanel.raise();
    Edit1.setFocus();
    Edit1.selectAll();
    return true;
}

void TTurnierform::feld_verlassen(void (TTurnierform::*exit)()) {
    if (im_feldwechsel_) return;  // the handlers' own focus moves are no exits
    // Run after the focus change under way, so that the handler's choice of focus is the last.
    QMetaObject::invokeMethod(
        this,
        [this, exit] {
            if (Respanel.isHidden()) return;  // closed meanwhile: its fields take no more input
            // A run may have replaced the round since the entry was opened: then nothing is stored.
            const bool offen = tisch_der_runde(turnier(), Respanel.tag());
            im_feldwechsel_ = true;
            if (offen) (this->*exit)();
            else Respanel.hide();
            im_feldwechsel_ = false;
        },
        Qt::QueuedConnection);
}

void TTurnierform::runde_verbinden() {
    Rang_Grid.setOnDrawCell(std::bind_front(&TTurnierform::Rang_GridDrawCell, this));
    Tisch_Grid.setOnDrawCell(std::bind_front(&TTurnierform::Tisch_GridDrawCell, this));
    Tisch_Grid.setOnCellActivated([this](int, int arow) { ergebnis_oeffnen(arow); });
    connect(&Edit1, &Eingabefeld::verlassen, this, [this] { feld_verlassen(&TTurnierform::Edit1Exit); });
    connect(&Edit2, &Eingabefeld::verlassen, this, [this] { feld_verlassen(&TTurnierform::Edit2Exit); });
    connect(&Edit1, &Eingabefeld::tasteGedrueckt, this, &TTurnierform::Edit1KeyPress);
    connect(&Edit2, &Eingabefeld::tasteGedrueckt, this, &TTurnierform::Edit2KeyPress);
}

}  // namespace vemdo
