// SPDX-License-Identifier: GPL-3.0-or-later
// "Rangliste": the standings after the evaluated rounds, as the one standings rule orders them
// and as the printed Rangliste shows them ("3.–5.", "(abgemeldet)").
#pragma once

#include "leitung/turnier/turnier_rangliste.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTableWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <optional>
#include <string>

namespace vemdo {

class RanglisteDialog final : public QDialog {
    Q_OBJECT
public:
    // Asks for the file of an export; nothing on cancel. Tests answer in its place.
    using Speicherfrage = std::function<std::optional<QString>(const QString& vorschlag, const QString& filter)>;

    RanglisteDialog(const Rangliste& r, QWidget* eltern, std::string turniername = "Rangliste");

    // The standings for the club: a spreadsheet's CSV or a web page.
    void als_csv();
    void als_html();
    void setSpeicherfrage(Speicherfrage f) { frage_ = std::move(f); }

    static constexpr int spalte_platz = 0, spalte_nr = 1, spalte_name = 2, spalte_verein = 3,
                         spalte_siegpunkte = 4, spalte_spielpunkte = 5, spalte_siege = 6, spalte_runden = 7,
                         spalte_freilose = 8;

    QLabel titel;
    QTableWidget tabelle;
    QDialogButtonBox knoepfe;
    QPushButton *csv = nullptr, *html = nullptr;  // owned by knoepfe

private:
    void speichern(const QString& endung, const QString& filter, const std::string& inhalt);
    Rangliste stand_;
    std::string name_;
    Speicherfrage frage_;
    QVBoxLayout spalte_;
};

}  // namespace vemdo
