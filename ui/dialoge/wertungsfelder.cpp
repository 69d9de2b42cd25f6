// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/wertungsfelder.h"

#include <limits>

namespace vemdo {

namespace {

// Points are stored as 32-bit values; the fields keep them in a range a game can reach.
constexpr int punkte_grenze = 100000;

// The range has to be set before the first value: a new QSpinBox allows only 0 to 99 and would
// turn 1000 into 99.
void feld(QSpinBox& s, const char* name) {
    s.setObjectName(QString::fromLatin1(name));
    s.setRange(-punkte_grenze, punkte_grenze);
}

}  // namespace

Wertungsfelder::Wertungsfelder(QWidget* eltern) : QWidget(eltern), form_(this) {
    feld(sieg, "sieg");
    feld(sieg_1000, "sieg_1000");
    feld(unentschieden, "unentschieden");
    feld(freilos, "freilos");
    feld(spielp_freilos, "spielp_freilos");
    feld(siegpdiff, "siegpdiff");
    // A difference has no sign, so only the lower bound is raised and the range becomes 0 to
    // punkte_grenze.
    siegpdiff.setMinimum(0);
    tausch_summenoptimiert.setObjectName(QStringLiteral("tausch_summenoptimiert"));
    tausch_summenoptimiert.setText(QStringLiteral("Tausch summenoptimiert"));
    siegpdiff.setToolTip(QStringLiteral(
        "Wie weit die Siegpunkte an einem Tisch auseinanderliegen dürfen, wenn die Auslosung Spieler zwischen "
        "Tischen tauscht, um Wiederbegegnungen zu vermeiden. 0: strenges Schweizer System, getauscht wird nur "
        "innerhalb der Punktgruppe oder des Punktbereichs der Tische. Größer als 0: ein zweiter Tauschdurchgang "
        "darf den Punktbereich eines Tisches um so viele Siegpunkte erweitern."));
    tausch_summenoptimiert.setToolTip(QStringLiteral(
        "Angehakt: zwei Spieler zweier Tische werden getauscht, sobald beide Tische zusammen weniger "
        "Wiederbegegnungen haben. Nicht angehakt: zusätzlich darf keiner der beiden Tische dabei mehr "
        "Wiederbegegnungen bekommen."));
    form_.setContentsMargins(0, 0, 0, 0);
    form_.addRow(QStringLiteral("Siegpunkte für Sieg unter 1000:"), &sieg);
    form_.addRow(QStringLiteral("Siegpunkte für Sieg ab 1000:"), &sieg_1000);
    form_.addRow(QStringLiteral("Siegpunkte für Unentschieden:"), &unentschieden);
    form_.addRow(QStringLiteral("Siegpunkte für Freilos:"), &freilos);
    form_.addRow(QStringLiteral("Spielpunkte für Freilos:"), &spielp_freilos);
    form_.addRow(QStringLiteral("Punktedifferenz am selben Tisch:"), &siegpdiff);
    // An empty label text creates no label, and the box still stands in the field column below the
    // spin boxes.
    form_.addRow(QString(), &tausch_summenoptimiert);
    // addRow made this label itself, so it has no tooltip yet. The copy works only after both the
    // tooltip and the row have been set.
    if (QWidget* l = form_.labelForField(&siegpdiff)) l->setToolTip(siegpdiff.toolTip());
    // Runs last because the ranges must stand first. Until somebody calls setzen, the form shows
    // the defaults of the settings instead of the zeros of new spin boxes.
    setzen(FesteEinstellungen{});
}

// The spin boxes clamp what they are given: a stored 150000 is shown as 100000 and a siegpdiff of
// -1 as 0, and werte() then returns the clamped number.
void Wertungsfelder::setzen(const FesteEinstellungen& w) {
    sieg.setValue(w.v_sieg);
    sieg_1000.setValue(w.v_sieg_1000);
    unentschieden.setValue(w.v_unentschieden);
    freilos.setValue(w.v_freilos);
    spielp_freilos.setValue(w.v_spielp_freilos);
    siegpdiff.setValue(w.v_siegpdiff);
    tausch_summenoptimiert.setChecked(w.v_tausch_summenoptimiert);
}

// Starts from default settings and overwrites the seven values shown. A setting added to the
// struct keeps its default here until it gets a field, a line in setzen and one here.
FesteEinstellungen Wertungsfelder::werte() const {
    FesteEinstellungen w;
    w.v_sieg = sieg.value();
    w.v_sieg_1000 = sieg_1000.value();
    w.v_unentschieden = unentschieden.value();
    w.v_freilos = freilos.value();
    w.v_spielp_freilos = spielp_freilos.value();
    w.v_siegpdiff = siegpdiff.value();
    w.v_tausch_summenoptimiert = tausch_summenoptimiert.isChecked();
    return w;
}

}  // namespace vemdo
