// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pult/tischmeldungen_panel.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include <algorithm>

namespace vemdo {

namespace {

// Lists the current round's tables by how much they need the desk, with a count above and the
// latest steps below. zeigen rebuilds all of it from the tournament passed in and keeps no pointer
// to it, so it has to be called again after a change. Along with the rows it refills zeilen_,
// where a click finds the table number and the report text; after sorting, a row's index says
// nothing about its table.
constexpr int breite = 520, hoehe = 640;
constexpr int verlauf_zeilen = 50;  // the newest steps of the round; the whole history is in Turnier → Verlauf…
const QColor widerspruch_farbe(0xff, 0xd6, 0xd6), gemeldet_farbe(0xff, 0xf3, 0xc4), fertig_farbe(0xd8, 0xf5, 0xd8);

// The order of the list: what needs the desk first.
int rang(Meldestand s) {
    switch (s) {
    case Meldestand::widerspruch: return 0;
    case Meldestand::bestaetigt: return 1;
    case Meldestand::gemeldet: return 2;
    case Meldestand::offen: return 3;
    case Meldestand::gespeichert: return 4;
    case Meldestand::von_hand: return 5;
    }
    // A value outside the enumeration is sorted like an open table.
    return 3;
}

QString paar(const std::optional<Teammeldung>& m) {
    return m ? QStringLiteral("%1 : %2").arg(m->a).arg(m->b) : QString();
}

// For gemeldet the side is told by whether von_a is present. States without a case of their own
// take their wording from meldestand_text.
QString stand_text(const Tischstand& s) {
    switch (s.stand) {
    case Meldestand::gemeldet: return s.von_a ? QStringLiteral("gemeldet von Team A") : QStringLiteral("gemeldet von Team B");
    case Meldestand::von_hand: return QStringLiteral("von Hand");
    default: return QString::fromStdString(meldestand_text(s));
    }
}

}  // namespace

TischmeldungenPanel::TischmeldungenPanel(QWidget* eltern) : QWidget(eltern, Qt::Window), layout_(this) {
    setWindowTitle(QStringLiteral("Tischmeldungen"));
    setObjectName(QStringLiteral("TischmeldungenPanel"));
    resize(breite, hoehe);
    liste_.setColumnCount(spalten);
    liste_.setHorizontalHeaderLabels({QStringLiteral("Tisch"), QStringLiteral("Stand"), QStringLiteral("Team A meldet"),
                                      QStringLiteral("Team B meldet")});
    liste_.verticalHeader()->hide();
    liste_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_.setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_.setSelectionMode(QAbstractItemView::SingleSelection);
    liste_.horizontalHeader()->setSectionResizeMode(spalte_stand, QHeaderView::Stretch);
    sofort_.setText(QStringLiteral("Bestätigte Ergebnisse sofort übernehmen"));
    uebernehmen_.setText(QStringLiteral("Übernehmen"));
    layout_.addWidget(&status_);
    layout_.addWidget(&liste_);
    layout_.addWidget(&sofort_);
    layout_.addWidget(&uebernehmen_);
    verlauf_titel_.setText(QStringLiteral("&Verlauf der Runde"));
    verlauf_titel_.setBuddy(&verlauf_);
    verlauf_.setObjectName(QStringLiteral("TischmeldungenVerlauf"));
    layout_.addWidget(&verlauf_titel_);
    layout_.addWidget(&verlauf_);
    // cellActivated brings in the keyboard, cellClicked the single mouse click; both end in
    // gewaehlt.
    connect(&liste_, &QTableWidget::cellActivated, this, [this](int z, int) { gewaehlt(z); });
    connect(&liste_, &QTableWidget::cellClicked, this, [this](int z, int) { gewaehlt(z); });
    connect(&uebernehmen_, &QPushButton::clicked, this, &TischmeldungenPanel::uebernehmenGewuenscht);
    connect(&sofort_, &QCheckBox::toggled, this, &TischmeldungenPanel::sofortGesetzt);
    // Puts the panel into its state without a tournament: no rows, the button and the check box
    // disabled.
    zeigen(nullptr);
}

// With 12, 70, 1 and 2 the text is "12 von 70 Tischen bestätigt, 1 Widerspruch, 2 warten auf
// „Übernehmen“"; with wartend 0 the last part is left out.
QString TischmeldungenPanel::zaehlung_text(int bestaetigt, int tische, int widersprueche, int wartend) {
    QString s = QStringLiteral("%1 von %2 Tischen bestätigt, %3 %4").arg(bestaetigt).arg(tische).arg(widersprueche)
                    .arg(widersprueche == 1 ? QStringLiteral("Widerspruch") : QStringLiteral("Widersprüche"));
    if (wartend > 0) s += QStringLiteral(", %1 %2 auf „Übernehmen“").arg(wartend).arg(wartend == 1 ? QStringLiteral("wartet") : QStringLiteral("warten"));
    return s;
}

QString TischmeldungenPanel::meldungen_text(const Tischstand& s) {
    QStringList teile;
    if (s.von_a) teile << QStringLiteral("Team A meldet ") + paar(s.von_a);
    if (s.von_b) teile << QStringLiteral("Team B meldet ") + paar(s.von_b);
    return teile.isEmpty() ? QStringLiteral("Keine Meldung vom Tisch.") : teile.join(QStringLiteral(", ")) + u'.';
}

// A row outside the list, such as -1, gives 0. Tables count from 1, so 0 can stand for no table,
// and gewaehlt relies on that.
int TischmeldungenPanel::tisch_in_zeile(int zeile) const {
    return zeile >= 0 && zeile < static_cast<int>(zeilen_.size()) ? zeilen_[static_cast<std::size_t>(zeile)].first : 0;
}

void TischmeldungenPanel::gewaehlt(int zeile) {
    // A table other than 0 also proves that zeile is a valid index, so the second access needs no
    // check of its own.
    if (const int t = tisch_in_zeile(zeile)) emit tischGewaehlt(t, zeilen_[static_cast<std::size_t>(zeile)].second);
}

void TischmeldungenPanel::zeile_setzen(int zeile, int t, const Tischstand& s) {
    const QString texte[spalten] = {QString::number(t), stand_text(s), paar(s.von_a), paar(s.von_b)};
    // Open tables and those entered by hand get an invalid QColor, which leaves the cell's default
    // background.
    const QColor farbe = s.stand == Meldestand::widerspruch ? widerspruch_farbe
                         : s.stand == Meldestand::gemeldet || s.stand == Meldestand::bestaetigt ? gemeldet_farbe
                         : s.stand == Meldestand::gespeichert ? fertig_farbe : QColor();
    for (int sp = 0; sp < spalten; ++sp) {
        auto* z = new QTableWidgetItem(texte[sp]);
        if (farbe.isValid()) z->setBackground(farbe);
        if (sp == spalte_tisch) z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table widget takes ownership of the item and deletes the one it replaces, so new
        // items at every refresh do not pile up. The row must exist by now, which is why zeigen
        // sets the row count first.
        liste_.setItem(zeile, sp, z);
    }
}

namespace {

struct Eintrag {
    int t;
    Tischstand s;
};

// The round's tables, the conflicts first.
std::vector<Eintrag> eintraege_von(const Turnierleitung* tl) {
    // The number of rounds drawn is also the number of the current round; 0, or no tournament,
    // gives an empty list.
    const int r = tl ? tl->gezogene_runden() : 0;
    std::vector<Eintrag> eintraege;
    if (r > 0)
        for (int t = 1; t <= static_cast<int>(tl->runde(r).tische.size()); ++t) eintraege.push_back({t, tl->tischstand(r, t)});
    // The sort is stable, so tables of equal rank stay in rising order: with 2 and 5 open and 4 in
    // conflict the list reads 4, 2, 5.
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const Eintrag& x, const Eintrag& y) { return rang(x.s.stand) < rang(y.s.stand); });
    return eintraege;
}

}  // namespace

QString TischmeldungenPanel::runde_gezaehlt(const Turnierleitung* tl) {
    const int r = tl ? tl->gezogene_runden() : 0;
    if (r == 0) return QStringLiteral("Es ist keine Runde ausgelost.");
    int bestaetigt = 0, widersprueche = 0, wartend = 0;
    const std::vector<Eintrag> eintraege = eintraege_von(tl);
    for (const Eintrag& e : eintraege) {
        // A bestaetigt table counts twice, here and under wartend: 10 gespeichert and 2 bestaetigt
        // give 12 confirmed, 2 of them waiting. A result entered by hand counts in none of the
        // three.
        bestaetigt += e.s.stand == Meldestand::gespeichert || e.s.stand == Meldestand::bestaetigt;
        widersprueche += e.s.stand == Meldestand::widerspruch;
        wartend += e.s.stand == Meldestand::bestaetigt;
    }
    return QStringLiteral("Runde %1: ").arg(r) + zaehlung_text(bestaetigt, static_cast<int>(eintraege.size()), widersprueche, wartend);
}

void TischmeldungenPanel::verlauf_zeigen(const Turnierleitung* tl) {
    verlauf_.clear();
    if (!tl || tl->gezogene_runden() == 0) return;
    const int r = tl->gezogene_runden();
    const auto& v = tl->verlauf();
    // Walks the history from its end. The limit applies to the lines added, not to the entries
    // looked at, so steps of other rounds and those with table 0 do not use up the 50.
    for (auto it = v.rbegin(); it != v.rend() && verlauf_.count() < verlauf_zeilen; ++it) {
        if (it->runde != r || it->tisch == 0) continue;
        // The sentence is inserted last, so a percent sign in it cannot be taken for one of the
        // placeholders.
        verlauf_.addItem(QStringLiteral("%1 Tisch %2: %3")
                             .arg(QString::fromStdString(verlauf_uhrzeit(it->zeit)))
                             .arg(it->tisch)
                             .arg(QString::fromStdString(verlauf_satz(*it))));
    }
}

void TischmeldungenPanel::zeigen(const Turnierleitung* tl) {
    const std::vector<Eintrag> eintraege = eintraege_von(tl);
    bool wartend = false;
    liste_.setRowCount(static_cast<int>(eintraege.size()));
    // Cleared and refilled in the same order as the rows, so that index i means the same table in
    // both.
    zeilen_.clear();
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        wartend = wartend || eintraege[i].s.stand == Meldestand::bestaetigt;
        zeile_setzen(static_cast<int>(i), eintraege[i].t, eintraege[i].s);
        zeilen_.emplace_back(eintraege[i].t, meldungen_text(eintraege[i].s));
    }
    status_.setText(runde_gezaehlt(tl));
    // setChecked would otherwise emit toggled and send the stored setting out through
    // sofortGesetzt as if the desk had changed it. The block lasts until the end of this method.
    const QSignalBlocker still(sofort_);
    // Without a tournament the box shows checked, but disabled.
    sofort_.setChecked(!tl || tl->tischmeldedaten().sofort);
    sofort_.setEnabled(tl != nullptr);
    // Enabled as soon as one table is bestaetigt, the same state that the status line counts as
    // waiting.
    uebernehmen_.setEnabled(wartend);
    verlauf_zeigen(tl);
}

}  // namespace vemdo
