// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/serie/zuordnungsliste.h"

#include "ui/bausteine/tabellenzelle.h"

#include <QStringList>

#include <filesystem>

namespace vemdo {

namespace {

// Lists the entries that were matched to a member by name and club, and writes the user's decision
// on them to the season. zeigen keeps a copy of the assignments and builds one table row for each;
// uebernehmen pairs row i with zuordnungen_[i] again, so the rows must not be reordered in
// between. All decisions go through aendern_ in a single change.
constexpr int hoehe = 160;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Entry 7 of "/liga/mai.vdt" reads "mai.vdt (Nr. 7)"; the folder is left out.
QString abende_text(const std::vector<Eintragsbezug>& e) {
    QStringList s;
    for (const Eintragsbezug& b : e) s << QStringLiteral("%1 (Nr. %2)").arg(q(std::filesystem::path(b.abend).filename().string())).arg(b.nr);
    return s.join(QStringLiteral(", "));
}

}  // namespace

Zuordnungsliste::Zuordnungsliste(Aenderung aendern, QWidget* eltern) : QWidget(eltern), aendern_(std::move(aendern)) {
    titel.setWordWrap(true);
    meldung.setWordWrap(true);
    tabelle.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle.setMaximumHeight(hoehe);
    knopf.setText(QStringLiteral("Zuordnungen übernehmen"));
    knopf.setToolTip(QStringLiteral("Angehakt: ein Spieler; nicht angehakt: bleiben getrennt"));
    spalte_.setContentsMargins(0, 0, 0, 0);
    spalte_.addWidget(&titel);
    spalte_.addWidget(&tabelle);
    spalte_.addWidget(&knopf, 0, Qt::AlignLeft);
    spalte_.addWidget(&meldung);
    setLayout(&spalte_);
    connect(&knopf, &QPushButton::clicked, this, &Zuordnungsliste::uebernehmen);
    setVisible(false);
}

void Zuordnungsliste::zeigen(const std::vector<Namenszuordnung>& z) {
    zuordnungen_ = z;
    titel.setText(QStringLiteral("%1 Einträge ohne Mitgliedsnummer sind nach Name und Verein einem Mitglied zugeordnet. "
                                 "Bitte bestätigen (angehakt) oder getrennt halten:")
                      .arg(z.size()));
    tabelle.clear();
    tabelle_einrichten(tabelle, {QStringLiteral("Ein Spieler"), QStringLiteral("Name"), QStringLiteral("Verein"),
                                 QStringLiteral("Mitgliedsnummer"), QStringLiteral("Abende ohne Nummer")});
    tabelle.setRowCount(static_cast<int>(z.size()));
    for (std::size_t i = 0; i < z.size(); ++i) {
        const int r = static_cast<int>(i);
        auto* haken = new QTableWidgetItem;
        // The flags alone let the user toggle the check mark; the table's NoEditTriggers does not
        // prevent that.
        haken->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // Each call of zeigen starts with every row checked, so marks the user has removed are not
        // kept across a refresh.
        haken->setCheckState(Qt::Checked);
        tabelle.setItem(r, spalte_gleich, haken);
        zelle_setzen(tabelle, r, spalte_name, q(z[i].name));
        zelle_setzen(tabelle, r, spalte_verein, q(z[i].verein));
        zelle_setzen(tabelle, r, spalte_mitglied, q(z[i].mitglied));
        zelle_setzen(tabelle, r, spalte_abende, abende_text(z[i].ohne_nummer));
    }
    spalten_anpassen(tabelle);
    setVisible(!z.empty());
}

void Zuordnungsliste::uebernehmen() {
    std::vector<std::vector<Eintragsbezug>> verbinden;
    std::vector<Eintragsbezug> trennen;
    for (std::size_t i = 0; i < zuordnungen_.size(); ++i) {
        const Namenszuordnung& z = zuordnungen_[i];
        const QTableWidgetItem* haken = tabelle.item(static_cast<int>(i), spalte_gleich);
        if (haken && haken->checkState() == Qt::Checked) {
            // The member's own entry leads the group: M with A and B gives {M, A, B}.
            std::vector<Eintragsbezug> gruppe{z.mitglied_eintrag};
            gruppe.insert(gruppe.end(), z.ohne_nummer.begin(), z.ohne_nummer.end());
            verbinden.push_back(std::move(gruppe));
        } else {
            // Only the entries without a number are marked as apart; the member's own entry is
            // left alone.
            trennen.insert(trennen.end(), z.ohne_nummer.begin(), z.ohne_nummer.end());
        }
    }
    // Counted beforehand, because aendern_ may lead to zeigen, which replaces zuordnungen_ and the
    // table. For the same reason both lists hold copies.
    const std::size_t n = zuordnungen_.size();
    const auto f = aendern_([&](Seriendaten& s) -> Resultat<void> {
        for (auto& g : verbinden) s.verbunden.push_back(g);
        // Entries already marked as apart are skipped, so applying again adds no duplicates.
        for (const Eintragsbezug& b : trennen)
            if (std::find(s.getrennt.begin(), s.getrennt.end(), b) == s.getrennt.end()) s.getrennt.push_back(b);
        return {};
    });
    meldung.setText(f.ok() ? QStringLiteral("%1 Zuordnungen übernommen.").arg(n) : QString::fromStdString(f.meldung()));
}

}  // namespace vemdo
