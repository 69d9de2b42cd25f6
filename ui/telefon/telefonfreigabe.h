// SPDX-License-Identifier: GPL-3.0-or-later
// The window's phone pages: "Turnier → Für Telefone freigeben…", the server that shows the
// tournament of the window, rebuilt whenever it changes, and the address it was served at kept
// in the tournament file with whether it is served still. A tournament opened again serves
// itself at that address, so that the printed codes keep working; when it cannot, it asks.
#pragma once

#include "netz/anmeldestelle.h"
#include "netz/netzserver.h"
#include "netz/netzziel.h"
#include "netz/tischmeldestelle.h"
#include "ui/telefon/telefon_dialog.h"

#include <QAction>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace vemdo {

class Turniersteuerung;

class Telefonfreigabe final : public QObject {
    Q_OBJECT
public:
    // "Für Telefone freigeben…" at the end of the tournament menu, "Als Webseite speichern…" in
    // the file menu before vor (else at its end).
    Telefonfreigabe(QMenu* turnier, QMenu* datei, QAction* vor, Turniersteuerung& steuerung, QWidget& fenster);

    QAction freigeben, als_webseite;
    // The folder the pages are written to; empty: cancelled. Tests answer it.
    std::function<QString()> ordnerwahl;
    Netzserver& server() { return server_; }
    Tischmeldestelle& tischmeldestelle() { return tischmeldestelle_; }
    TelefonDialog& dialog();  // made at its first use
    // Serves the pages at ziel as the dialog does, taking the tables' reports when asked;
    // the reason when it cannot.
    std::optional<QString> freigeben_auf(const Netzziel& ziel, bool tischmeldung);

signals:
    // While the pages are served, every few seconds and after every change: how many phones asked
    // in the last minute and, while the tables report, the round's count; empty once serving ends.
    void telefoneGezaehlt(const QString& text);

private:
    void zaehlen();
    // A tournament just opened that was being served: served again at its address and port, with
    // its reports; when the address is gone or the port taken, the user chooses another or none.
    void wieder_freigeben();
    void nicht_wieder_freigeben(const Netzziel& ziel, bool meldungen, const QString& grund);
    void status_anhaengen(const QString& text);
    void anzeigen();
    void zeigen();
    void webseite_speichern();

    Turniersteuerung& steuerung_;
    QWidget& fenster_;
    Netzserver server_;
    Tischmeldestelle tischmeldestelle_;
    Anmeldestelle anmeldestelle_;
    std::unique_ptr<TelefonDialog> dialog_;
    QTimer zaehltakt_;
};

}  // namespace vemdo
