// SPDX-License-Identifier: GPL-3.0-or-later
// The desk's round with its entry: the fields "Team A" and "Team B" lie over the row of the table
// being entered. A, Tab, B, Enter reports the table's points; Shift+Tab goes back, Esc restores
// the field; a refused entry keeps the focus in its field, selected whole, with the reason beside it.
// Every move to another table lands in its field A, so that the next A, Tab, B fills one table. A
// result that comes in while the desk types at its table leaves the fields alone: it is offered
// below them.
#pragma once

#include "ui/pult/pult_runde.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace vemdo {

class Rundentafel final : public QTableView {
    Q_OBJECT
public:
    explicit Rundentafel(QWidget* eltern = nullptr);

    void setzen(const Turnierleitung& tl, int r);
    Rundenmodell& modell() { return modell_; }

    // The entry on row zeile (table zeile + 1), the focus in its field A (or B), selected whole.
    void gehe_zu(int zeile, bool feld_b = false);
    int erste_offene() const;               // the first row without a result, else 0; -1: no row
    int naechste_offene(int nach) const;     // the next row without one after nach, wrapping; -1: none
    int aktuell() const { return aktuell_; }  // -1: no entry
    void ablehnen(const QString& grund);      // in the field that reported
    void meldung_loeschen();
    void suchen(const QString& text);

    QLineEdit& feld_a() { return feld_a_; }
    QLineEdit& feld_b() { return feld_b_; }
    QLabel& meldung() { return meldung_; }
    // The result stored while the desk typed at its table, offered to take (a click or Esc).
    QPushButton& vorschlag() { return vorschlag_; }

signals:
    // Table t (1-based) of the round shown: the points as typed, read as numbers.
    void gemeldet(int t, std::int32_t a, std::int32_t b);
    void tischGewaehlt(int t);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void changeEvent(QEvent* e) override;

private:
    bool taste(QLineEdit& feld, int key, Qt::KeyboardModifiers mod);
    void melden();
    void felder_fuellen();
    void felder_platzieren();
    void masse_setzen();  // rows and fixed columns to the font
    void feld_ablehnen(QLineEdit& feld, const QString& grund);
    bool tippt() const;  // the fields hold other points than the table's result
    void vorschlag_zeigen(const std::optional<Ergebnis>& e);
    void vorschlag_uebernehmen();
    void unter_platzieren();  // the reason and the offer below the fields
    void zeilenhoehe_setzen(int zeile, int hoehe);
    QLineEdit* meldendes_ = nullptr;

    Rundenmodell modell_;
    QLineEdit feld_a_, feld_b_;
    QLabel meldung_;
    QPushButton vorschlag_;
    int aktuell_ = -1;
    int runde_ = 0;
    bool platzieren_ = false;
    int hohe_zeile_ = -1;  // the row grown to hold the reason or the offer
};

}  // namespace vemdo
