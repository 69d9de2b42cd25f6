// SPDX-License-Identifier: GPL-3.0-or-later
// The one main form with its 45 components, as laid out, and the engine's state behind them. It
// sets up nothing around itself: the window (ui/app) puts the menu bar, the desk and the rest on it.
#pragma once

#include "core/engine.h"
#include "core/gruendlich.h"
#include "generator/tabellenlauf.h"
#include "ui/bausteine/fehlermeldung.h"
#include "ui/formular/formular.h"
#include "ui/formular/speicherdialog.h"
#include "ui/formular/turnierformteile.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace vemdo {

class Rundenansicht;

// The components are a private base: the form's own code names them as the layout does, and
// nobody else reaches them (the tests through their own access, tests/ui/formular_teile.h).
class TTurnierform : public QWidget, public Formular, private Turnierformteile {
    Q_OBJECT
public:
    explicit TTurnierform(QWidget* parent = nullptr);
    ~TTurnierform() override;

    // Engine operations as methods of the window: they work on the window's one state.
    void runde_initialisieren();
    void setz(int p, int t, int s);
    void paaren();
    void FormActivate();
    void beenden1Click();
    void anzeigen1Click() override;
    void Rang_GridDrawCell(Leinwand& canvas, int ACol, int ARow, const QRect& Rect, bool selected);
    void Tisch_GridDrawCell(Leinwand& canvas, int ACol, int ARow, const QRect& Rect, bool selected);
    void Edit1Exit();
    void Edit2Exit();
    void Edit1KeyPress(char& Key);
    void Edit2KeyPress(char& Key);
    void zwischenranglisteneu1Click();
    void LosClick();
    void SpeichernClick() override;

    // The round view and the result entry: grid callbacks and field events, made in the constructor.
    void runde_verbinden();
    // Opens the result entry for table t of the current round; false when t cannot be edited.
    bool ergebnis_oeffnen(int t) override;

    Turnier& turnier() override { return *turnier_; }
    const Turnier& turnier() const override { return *turnier_; }
    Zufall& zufall() { return zufall_; }
    const Einstellungen& einstellungen() const;
    Rundenansicht& ansicht();
    // Replaces the save dialog (tests answer in its place).
    void setSpeicherDialog(std::unique_ptr<SpeicherDialog> d);
    // Replaces the error box of the file errors (tests read the message in its place).
    void setFehlermeldung(std::unique_ptr<Fehlermeldung> m);

    // Asked before "Los" replaces the table; false keeps it (the window asks about unsaved work).
    void setVorNeuerTabelle(std::function<bool()> f) { vor_neuer_tabelle_ = std::move(f); }

    // What the window's controller asks of the form.
    QWidget& fenster() override { return *this; }
    void runde_zeichnen() override;
    void seiten_zeigen(bool sichtbar) override;
    QRect seitenplatz() const override;
    void ergebnis_schliessen() override;
    QString feld_a() const override;
    QString feld_b() const override;
    std::unique_ptr<Eingabequelle> eingaben() const override;
    int spieler_vorgabe() const override;
    int runden_vorgabe() const override;
    void tabelle_zeigen(const std::vector<std::string>& zeilen, int schriftgroesse) override;
    void tabelle_freigeben() override;
    int tabelle_stand() const override;
    bool tabelle_geaendert() const override;
    void tabelle_gesichert() override;

    // Room above the page control for the window's menu bar: the page control moves down by it
    // and the form grows by it, so that every component keeps its place relative to the page control.
    void oben_freilassen(int hoehe);

signals:
    // The result entry took both points of table t of round r: a report (r, t, a, b) for whoever runs a tournament.
    void ergebnisGespeichert(int r, int t, std::int32_t a, std::int32_t b);
    void ergebnisAbgelehnt(int t, TTurnierform::Ablehnung grund);
    void tabelleErzeugt();                // "Los" has drawn a table into the box
    void tabelleSpeicherbar(bool ja);     // not while the thorough search draws

protected:
    bool event(QEvent* e) override;

private:
    friend struct TurnierformPruefzugang;  // the tests' access to the components
    std::unique_ptr<Turnier> turnier_;
    Zufall zufall_;
    std::unique_ptr<Einstellungen> einstellungen_;  // reads the hidden option controls
    std::unique_ptr<Rundenansicht> ansicht_;        // sizes and repaints the two grids
    bool aktiviert_ = false;                         // FormActivate runs on the first activation only
    bool gezeigt_ = false;                           // placed on the screen at the first showing
    std::unique_ptr<Fehlermeldung> fehlermeldung_;   // the error box of SpeichernClick
    bool im_feldwechsel_ = false;                    // an exit handler is moving the focus
    std::function<bool()> vor_neuer_tabelle_;
    void feld_verlassen(void (TTurnierform::*exit)());
    void in_bildschirm_einpassen();
    void tabelle_schreiben(const Rundenpaarung& paarung);
    void gruendlich_starten();
    void gruendlich_fertig(const Auslosungsplan& plan, bool zeitgrenze_erreicht);
    void eingaben_sperren(bool gesperrt);
};

}  // namespace vemdo
