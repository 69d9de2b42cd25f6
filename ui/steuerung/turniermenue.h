// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar above the page control: "Datei", "Turnier" and "Ansicht". The window makes room
// for it (the form moves its page control down by the bar's height and grows by it).
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>

namespace vemdo {

class TurnierMenue final : public QObject {
    Q_OBJECT
public:
    // Puts the bar on top of the window, as wide as the window.
    explicit TurnierMenue(QWidget& fenster);

    QMenuBar& leiste() { return leiste_; }
    // For further entries (printing, the screen view), added by whoever offers them.
    QMenu* datei() { return &datei_; }
    QMenu* turnier() { return &turnier_; }
    QMenu* ansicht() { return &ansicht_; }
    int hoehe() const { return hoehe_; }

    QAction neues_turnier, oeffnen, speichern, speichern_unter, tabelle_speichern, beenden;
    QAction naechste_runde, ergebnisse, anwesenheit, abmelden, nachmelden, zuruecknehmen, wertung, turnierdaten, rangliste;
    QAction abschliessen, wieder_oeffnen, preisliste;  // the end of the evening and its prizes
    // Named by the step they take back or do again: "Rückgängig: Ergebnis Tisch 7, Runde 3".
    QAction rueckgaengig, wiederherstellen, verlauf, tischverlauf;
    QAction runde_anzeigen, vorige_runde, naechste_ansicht;
    QAction tabellenformular;  // checked: the specified page control in place of the desk
    QMenu* zuletzt() { return &zuletzt_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget& fenster_;
    QMenuBar leiste_;
    QMenu datei_, turnier_, ansicht_, zuletzt_;
    int hoehe_ = 0;
};

}  // namespace vemdo
