// SPDX-License-Identifier: GPL-3.0-or-later
// The desk's round with its entry: the fields "Team A" and "Team B" lie over the row of the table
// being entered. A, Tab, B, Enter reports the table's points; Shift+Tab goes back, Esc restores
// the field; a refused entry keeps the focus in its field, selected whole, with the reason beside it.
#pragma once

#include "ui/pult/pult_runde.h"

#include <QLabel>
#include <QLineEdit>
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
    QLineEdit* meldendes_ = nullptr;

    Rundenmodell modell_;
    QLineEdit feld_a_, feld_b_;
    QLabel meldung_;
    int aktuell_ = -1;
};

}  // namespace vemdo
