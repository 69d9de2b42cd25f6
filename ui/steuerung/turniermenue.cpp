// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steuerung/turniermenue.h"

#include <QEvent>
#include <QKeySequence>

#include <initializer_list>

namespace vemdo {

namespace {

// Builds the window's menu bar with its three menus and keeps it as wide as the window. The
// constructor gives the actions their texts and shortcuts, puts them into the menus through a
// helper that turns a null entry into a separator, and then adds the same actions to the window.
// Menus and actions are plain members, so every entry lives exactly as long as this object. Once
// built, only the event filter does work of its own, using the height measured in the constructor.
void eintragen(QMenu& menue, std::initializer_list<QAction*> eintraege) {
    for (QAction* a : eintraege) {
        if (a) menue.addAction(a);
        else menue.addSeparator();
    }
}

}  // namespace

// The ampersand marks the letter that picks an entry in the open menu. The letters differ within
// each menu (Datei uses N, F, Z, S, U, T and B); a shared one would only move the highlight
// between its entries.
TurnierMenue::TurnierMenue(QWidget& fenster)
    : neues_turnier(QStringLiteral("&Neues Turnier…")),
      oeffnen(QStringLiteral("Ö&ffnen…")),
      speichern(QStringLiteral("&Speichern")),
      speichern_unter(QStringLiteral("Speichern &unter…")),
      tabelle_speichern(QStringLiteral("&Tabelle speichern…")),
      beenden(QStringLiteral("&Beenden")),
      naechste_runde(QStringLiteral("&Nächste Runde auslosen")),
      ergebnisse(QStringLiteral("&Ergebnisse…")),
      anwesenheit(QStringLiteral("An&wesenheit…")),
      abmelden(QStringLiteral("Spieler &abmelden…")),
      nachmelden(QStringLiteral("Spieler na&chmelden…")),
      zuruecknehmen(QStringLiteral("Letzte Runde &zurücknehmen")),
      wertung(QStringLiteral("We&rtung…")),
      turnierdaten(QStringLiteral("Turnier&daten…")),
      rangliste(QStringLiteral("Ran&gliste")),
      abschliessen(QStringLiteral("Turnier a&bschließen…")),
      wieder_oeffnen(QStringLiteral("Wieder &öffnen…")),
      preisliste(QStringLiteral("&Preisliste")),
      rueckgaengig(QStringLiteral("R&ückgängig")),
      wiederherstellen(QStringLiteral("Wieder&herstellen")),
      verlauf(QStringLiteral("&Verlauf…")),
      tischverlauf(QStringLiteral("Verlauf des Ti&sches…")),
      runde_anzeigen(QStringLiteral("&Runde anzeigen")),
      vorige_runde(QStringLiteral("&vorige Runde")),
      naechste_ansicht(QStringLiteral("&nächste Runde")),
      tabellenformular(QStringLiteral("&Tabellenformular")),
      fenster_(fenster),
      datei_(QStringLiteral("&Datei")),
      turnier_(QStringLiteral("&Turnier")),
      ansicht_(QStringLiteral("&Ansicht")),
      zuletzt_(QStringLiteral("&Zuletzt geöffnet")) {
    // The bar is a member and also a child of the window. A widget deletes its children, so this
    // object must be destroyed before the window.
    leiste_.setParent(&fenster);
    leiste_.setObjectName(QStringLiteral("Menueleiste"));
    datei_.setObjectName(QStringLiteral("Datei"));
    turnier_.setObjectName(QStringLiteral("Turnier"));
    ansicht_.setObjectName(QStringLiteral("Ansicht"));

    neues_turnier.setShortcut(QKeySequence::New);
    oeffnen.setShortcut(QKeySequence::Open);
    speichern.setShortcut(QKeySequence::Save);
    speichern_unter.setShortcut(QKeySequence::SaveAs);
    beenden.setShortcut(QKeySequence::Quit);
    // Turniersteuerung's status texts name F5 for the next draw and Strg+N for a new tournament;
    // change key and text together.
    naechste_runde.setShortcut(Qt::Key_F5);
    vorige_runde.setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    naechste_ansicht.setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    tabellenformular.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    rueckgaengig.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    wiederherstellen.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    tischverlauf.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // Turniersteuerung listens to toggled, which an action that is not checkable does not emit.
    tabellenformular.setCheckable(true);
    zuletzt_.setObjectName(QStringLiteral("ZuletztGeoeffnet"));

    // The submenu goes in through its menuAction(), so it can stand in the same list as the plain
    // actions.
    eintragen(datei_, {&neues_turnier, &oeffnen, zuletzt_.menuAction(), nullptr, &speichern, &speichern_unter, &tabelle_speichern,
                       nullptr, &beenden});
    eintragen(turnier_, {&rueckgaengig, &wiederherstellen, nullptr, &naechste_runde, &ergebnisse, nullptr, &anwesenheit, &abmelden,
                         &nachmelden, nullptr, &zuruecknehmen, nullptr, &wertung, &turnierdaten, &rangliste, &preisliste, nullptr,
                         &abschliessen, &wieder_oeffnen, nullptr, &verlauf, &tischverlauf});
    eintragen(ansicht_, {&runde_anzeigen, &vorige_runde, &naechste_ansicht, nullptr, &tabellenformular});
    leiste_.addMenu(&datei_);
    leiste_.addMenu(&turnier_);
    leiste_.addMenu(&ansicht_);
    // The shortcuts work wherever the focus is in the window, also while no menu was opened.
    for (QMenu* m : {&datei_, &turnier_, &ansicht_})
        for (QAction* a : m->actions())
            if (!a->isSeparator() && !a->menu()) fenster.addAction(a);

    // The size hint depends on the bar's entries, so it is read only after the three menus are in.
    hoehe_ = leiste_.sizeHint().height();
    leiste_.setGeometry(0, 0, fenster.width(), hoehe_);
    // Last, because the filter works with the height measured just above.
    fenster.installEventFilter(this);
}

bool TurnierMenue::eventFilter(QObject* o, QEvent* e) {
    // The bar spans the window's width; the page control stays where it is.
    if (o == &fenster_ && e->type() == QEvent::Resize) leiste_.resize(fenster_.width(), hoehe_);
    // The event is only watched, not consumed: the window still handles its own resize.
    return QObject::eventFilter(o, e);
}

}  // namespace vemdo
