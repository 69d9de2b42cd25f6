// SPDX-License-Identifier: GPL-3.0-or-later
// The desk ("Turnierleitung"): the view of a running tournament that fills the window. A header
// (title, date and venue, the round, the tables entered), the round with its entry, the standings
// beside it, a search and a round selector. It reads a snapshot of the tournament after each step
// and reports what is typed (round, table, A, B); it never changes the tournament itself.
#pragma once

#include "ui/pult/pult_rangliste.h"
#include "ui/pult/pult_tafel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QResizeEvent>
#include <QWidget>

#include <optional>

namespace vemdo {

struct Pultstand {
    const Turnierleitung& turnier;
    int runde = 0;        // shown; 0: none drawn yet
    QString titel;        // the tournament's title, else its file's name
    QString unterzeile;   // date and venue, where known
};

class Pult final : public QWidget {
    Q_OBJECT
public:
    // Fills fenster below its first oben pixels and follows its size.
    Pult(QWidget& fenster, int oben);

    void zeigen(const Pultstand& s);
    // The focus into field A of the first table without a result (after opening and every draw).
    void erste_offene();
    // The tournament refused what table t reported: the reason beside the field.
    void ablehnen(const QString& grund);
    void status_setzen(const QString& text);
    // Beside the status: how many phones asked in the last minute (empty while nothing is served).
    void telefone_setzen(const QString& text);
    // Beside it: how the club's web site stands ("Webseite: aktuell (21:14)"; empty while not published).
    void webseite_setzen(const QString& text);
    void tisch_springen();  // Ctrl+G
    void suchen_beginnen();  // Ctrl+F

    Rundentafel& tafel() { return tafel_; }
    QTableView& rangliste() { return rang_; }
    Ranglistenmodell& ranglistenmodell() { return rang_modell_; }
    QLineEdit& suche() { return suche_; }
    QLineEdit& tischsprung() { return sprung_; }
    QComboBox& rundenwahl() { return runde_wahl_; }
    QLabel& kopfzeile_titel() { return titel_; }
    QLabel& kopfzeile_unterzeile() { return unterzeile_; }
    QLabel& kopfzeile_runde() { return runde_text_; }
    QLabel& freilose() { return freilose_; }
    QLabel& kopfzeile_stand() { return stand_text_; }
    QLabel& korrekturhinweis() { return hinweis_; }
    QLabel& statuszeile() { return status_; }
    QLabel& ranglistentitel() { return rang_titel_; }
    QLabel& telefonzeile() { return telefone_; }
    int runde() const { return runde_; }

signals:
    void ergebnisGemeldet(int r, int t, std::int32_t a, std::int32_t b);
    void rundeGewaehlt(int r);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void kopf_zeigen(const Turnierleitung& tl);
    void freilose_zeigen();
    void gemeldet(int t, std::int32_t a, std::int32_t b);
    void tisch_gewaehlt(int t);
    void sprung_ausfuehren();
    void gesucht(const QString& text);
    void spieler_zeigen(int nr);
    void aufbauen();
    void schrift_anpassen();
    void rang_spalten_setzen();
    void rang_einpassen();
    int name_breite_ = 0;  // the longest name's, up to a limit
    QWidget* rang_flaeche_ = nullptr;  // the standings' viewport, compared only: it reports while the view goes
    int schrift_ = 0;  // the pixel size set last

    QWidget& fenster_;
    int oben_;
    std::optional<Turnierleitung> turnier_;  // the last snapshot, for a player's rounds
    int runde_ = 0;
    int gemeldet_ = 0;  // the table just reported, waiting for the next snapshot

    QLabel titel_, unterzeile_, runde_text_, stand_text_;
    QLabel runde_beschriftung_, sprung_beschriftung_, suche_beschriftung_;
    QComboBox runde_wahl_;
    QLineEdit sprung_, suche_;
    QLabel hinweis_;
    QSplitter teilung_;
    QWidget links_, rechts_;
    Rundentafel tafel_;
    QLabel freilose_;
    QLabel rang_titel_;
    Ranglistenmodell rang_modell_;
    QTableView rang_;
    QLabel status_;
    QLabel telefone_;
    QString telefone_text_, webseite_text_;  // the two halves of telefone_
    void rechts_zeigen();
    // Layouts after the widgets they arrange, so that each goes before its owner.
    QVBoxLayout ganz_;
    QHBoxLayout kopf_, kopf_rechts_, leiste_, statusreihe_;
    QVBoxLayout kopf_links_, links_spalte_, rechts_spalte_;
};

}  // namespace vemdo
