// SPDX-License-Identifier: GPL-3.0-or-later
// "Serie → Rangliste…": the season's standings as a table (the evenings that do not count in
// parentheses, a missed one empty), the notes below, and what to do with them: save as CSV, HTML or
// PDF, print, and join the selected players into one or keep a player's entries apart.
#pragma once

#include "leitung/serie/serie.h"
#include "leitung/serie/serienwertung.h"
#include "ui/serie/zuordnungsliste.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace vemdo {

class SerienranglisteDialog final : public QDialog {
    Q_OBJECT
public:
    // Asks for the file to save to; nothing on cancel. Tests answer in its place.
    using Speicherfrage = std::function<std::optional<QString>(const QString& vorschlag, const QString& filter)>;
    // Changes the season file; refused with its message, or done (the standings then come anew).
    using Aenderung = std::function<Resultat<void>(const Serienaenderung&)>;

    SerienranglisteDialog(Speicherfrage frage, Aenderung aendern, QWidget* eltern);
    void zeigen(const Serienstand& s);

    void als_csv();
    void als_html();
    void als_pdf();
    void drucken();
    void zusammenfuehren();  // the selected rows become one player
    void trennen();          // each evening's entry of the selected row becomes a player of its own

    QTableWidget tabelle;
    QLabel hinweise, meldung;
    QPushButton csv, html, pdf, druck, verbinden, getrennt;
    Zuordnungsliste zuordnungen;  // members found by name and club, to confirm or keep apart

private:
    void speichern(const QString& endung, const QString& filter, const std::string& inhalt);
    std::vector<const Serienzeile*> gewaehlt() const;

    Speicherfrage frage_;
    Aenderung aendern_;
    Serienstand stand_;
    QVBoxLayout ganz_;
    QHBoxLayout knopfzeile_;
};

}  // namespace vemdo
