// SPDX-License-Identifier: GPL-3.0-or-later
// A shown window whose questions and file dialogs the test answers, with helpers that drive the
// menu's dialogs and the round view's result entry as the user would.
#pragma once

#include "tests/ui/fenster_fixture.h"
#include "leitung/datei/turnierdatei.h"
#include "ui/dialoge/neues_turnier_dialog.h"
#include "ui/steuerung/turniermenue.h"
#include "ui/steuerung/turniersteuerung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include <deque>
#include <functional>

namespace vemdo {

struct GemerkteNachfrage final : Nachfrage {
    std::deque<Antwort> antworten;  // for "Änderungen speichern?"; none left: Abbrechen
    bool ja = true;
    std::deque<Wahl> wahlen;                   // for waehlen; none left: as ja says
    std::deque<Dateikonflikt> konflikte;       // for datei_geaendert; none left: Abbrechen
    std::vector<QString> fragen, bestaetigungen, meldungen, geaendert;
    std::vector<QString> sonst_nein;           // the questions whose Enter answers Nein

    Antwort aenderungen_speichern(const QString& text) override {
        fragen.push_back(text);
        if (antworten.empty()) return Antwort::abbrechen;
        const Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }
    bool bestaetigen(const QString&, const QString& text) override {
        bestaetigungen.push_back(text);
        return ja;
    }
    bool bestaetigen_sonst_nein(const QString& titel, const QString& text) override {
        sonst_nein.push_back(text);
        return bestaetigen(titel, text);
    }
    Wahl waehlen(const QString&, const QString& text) override {
        bestaetigungen.push_back(text);
        if (wahlen.empty()) return ja ? Wahl::ja : Wahl::nein;
        const Wahl w = wahlen.front();
        wahlen.pop_front();
        return w;
    }
    Dateikonflikt datei_geaendert(const QString& text) override {
        geaendert.push_back(text);
        if (konflikte.empty()) return Dateikonflikt::abbrechen;
        const Dateikonflikt k = konflikte.front();
        konflikte.pop_front();
        return k;
    }
    void melden(const QString&, const QString& text) override { meldungen.push_back(text); }
};

struct FesteDateiwahl final : Dateiwahl {
    std::optional<QString> oeffnen, speichern, namen;
    std::optional<QString> turnier_oeffnen() override { return oeffnen; }
    std::optional<QString> turnier_speichern(const QString&) override { return speichern; }
    std::optional<QString> namensliste_oeffnen() override { return namen; }
};

// Runs f on the next modal dialog of kind D as soon as it is shown; a dialog that f leaves open
// is cancelled, so that a failing test never waits.
template <class D>
void beim_dialog(std::function<void(D&)> f) {
    QTimer::singleShot(0, [f] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d) {
            ADD_FAILURE() << "no dialog of the expected kind is open";
            if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->reject();
            return;
        }
        f(*d);
        if (d->isVisible()) d->reject();
    });
}

inline void recovery_entfernen() {
    for (int platz = 1; platz <= Wiederherstellung::plaetze; ++platz) QFile::remove(Wiederherstellung::datei(platz));
}

class Turnierfenster : public AktivesFenster {
protected:
    void SetUp() override {
        recovery_entfernen();
        QSettings().clear();  // recent files, the last scoring: each test starts without them
        AktivesFenster::SetUp();
        antworten_an(*fenster);
        QCoreApplication::processEvents();
    }
    void TearDown() override { recovery_entfernen(); }

    void antworten_an(Hauptfenster& f) {
        auto n = std::make_unique<GemerkteNachfrage>();
        nachfrage = n.get();
        f.steuerung().akte().setNachfrage(std::move(n));
        auto d = std::make_unique<FesteDateiwahl>();
        dateiwahl = d.get();
        f.steuerung().akte().setDateiwahl(std::move(d));
    }

    Turniersteuerung& steuerung() { return fenster->steuerung(); }
    const Turnierleitung& tl() { return *steuerung().turnier(); }

    // "Neues Turnier…" with a number of players, the Swiss system and the seed.
    void neues_turnier(int spieler, std::uint32_t seed, const FesteEinstellungen& wertung = {}) {
        beim_dialog<NeuesTurnierDialog>([=](NeuesTurnierDialog& d) {
            d.anzahl_waehlen.setChecked(true);
            d.spieler.setValue(spieler);
            d.schweizer.setChecked(true);
            d.seed.setText(QString::number(seed));
            d.wertung.setzen(wertung);
            d.accept();
        });
        fenster->menue().neues_turnier.trigger();
        aktivieren();
    }

    // Back to the window after a dialog, so that its shortcuts apply.
    void aktivieren() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    void taste(Qt::Key k) {
        aktivieren();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, k);
        QCoreApplication::processEvents();
    }

    // The result entry opened on table t of the round shown, both values typed and left with Tab.
    void eintippen(int t, const QString& a, const QString& b) {
        fenster->menue().tabellenformular.setChecked(true);  // the page control in place of the desk
        teile(*form).Optionen.setCurrentWidget(&teile(*form).Tab_Runde);
        teile(*form).Tisch_Grid.setFocus();
        teile(*form).Tisch_Grid.setCurrentCell(0, t);
        QTest::keyClick(&teile(*form).Tisch_Grid, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_FALSE(teile(*form).Respanel.isHidden()) << "table " << t;
        for (Eingabefeld* feld : {&teile(*form).Edit1, &teile(*form).Edit2}) {
            feld->selectAll();
            QTest::keyClick(feld, Qt::Key_Backspace);
            QTest::keyClicks(feld, feld == &teile(*form).Edit1 ? a : b);
            QTest::keyClick(feld, Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
    }

    GemerkteNachfrage* nachfrage = nullptr;
    FesteDateiwahl* dateiwahl = nullptr;
};

}  // namespace vemdo
