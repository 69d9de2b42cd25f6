// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menu "Serie": Neu…, Öffnen…, Abend hinzufügen…, Wertung…, Rangliste…. Keeps the
// season in use; every change goes through the season file under its lock.
#pragma once

#include "leitung/serie/serie.h"
#include "leitung/serie/seriendatei.h"
#include "ui/serie/serienrangliste_dialog.h"

#include <QAction>
#include <QMenu>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QMenuBar;

namespace vemdo {

class SerienMenue final : public QObject {
    Q_OBJECT
public:
    enum class Wahl { neu, oeffnen };
    // Asks for a file; nothing on cancel. Tests answer in its place, as for the dialogs below.
    using Dateifrage = std::function<std::optional<QString>(Wahl)>;
    // Asks for the evenings to add, as many as the organiser marks; none on cancel.
    using Abendfrage = std::function<QStringList()>;
    using Regelfrage = std::function<std::optional<Serienregel>(const Serienregel&)>;

    SerienMenue(QMenuBar& leiste, QWidget& fenster);
    ~SerienMenue() override;

    QMenu menue;
    QAction neu, oeffnen, abend, wertung, rangliste;

    void neu_anlegen();
    void oeffnen_waehlen();
    void abend_hinzufuegen();
    void wertung_aendern();
    void rangliste_zeigen();

    const QString& pfad() const { return pfad_; }
    SerienranglisteDialog& dialog();
    void setDateifrage(Dateifrage f) { dateifrage_ = std::move(f); }
    void setAbendfrage(Abendfrage f) { abendfrage_ = std::move(f); }
    void setRegelfrage(Regelfrage f) { regelfrage_ = std::move(f); }
    void setSpeicherfrage(SerienranglisteDialog::Speicherfrage f) { speicherfrage_ = std::move(f); }
    const QString& letzte_meldung() const { return meldung_; }

signals:
    // A season was made or opened: its name for the window's title, and what the status line says.
    void serieGewaehlt(const QString& name, const QString& meldung);

private:
    Resultat<void> aendern(bool neu, const QString& pfad, const Serienaenderung& a);
    void melden(const QString& text);
    void freigeben();
    void gewaehlt(const QString& pfad, const QString& was);
    void stand_erneuern();

    QWidget& fenster_;
    QString pfad_;
    QString meldung_;
    Dateifrage dateifrage_;
    Abendfrage abendfrage_;
    Regelfrage regelfrage_;
    SerienranglisteDialog::Speicherfrage speicherfrage_;
    std::unique_ptr<SerienranglisteDialog> dialog_;
};

}  // namespace vemdo
