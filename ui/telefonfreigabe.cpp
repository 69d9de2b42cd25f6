// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/telefonfreigabe.h"

#include "netz/tischrouten.h"
#include "ui/turniersteuerung.h"

#include <QMenu>

namespace vemdo {

// Ties the window's tournament to the page server. Each turnier_gezeigt hands the server the
// tournament now open, and the constructor does so once itself for the state at the start. Reports
// from the tables go the other way, through tisch_melden of the steuerung. Once the dialog reports
// a started server, its address goes to netzadresse_merken.
Telefonfreigabe::Telefonfreigabe(QMenu* turnier, Turniersteuerung& steuerung, QWidget& fenster)
    : freigeben(QStringLiteral("Für Telefone freigeben…")),
      steuerung_(steuerung),
      fenster_(fenster),
      // The tables' reports go in through the window's own steps, saved before they are answered.
      tischmeldestelle_([&steuerung] { return steuerung.turnier(); },
                        [&steuerung](int r, int t, Team team, std::int32_t a, std::int32_t b) { return steuerung.tisch_melden(r, t, team, a, b); }) {
    tischrouten_anmelden(server_, tischmeldestelle_);
    if (turnier) {
        turnier->addSeparator();
        turnier->addAction(&freigeben);
    }
    connect(&freigeben, &QAction::triggered, this, &Telefonfreigabe::anzeigen);
    connect(&steuerung, &Turniersteuerung::turnier_gezeigt, this, &Telefonfreigabe::zeigen);
    zeigen();
}

TelefonDialog& Telefonfreigabe::dialog() {
    if (!dialog_) {
        dialog_ = std::make_unique<TelefonDialog>(server_, &fenster_);
        connect(dialog_.get(), &TelefonDialog::gestartet, this,
                [this](const QString& adresse) { steuerung_.netzadresse_merken(adresse.toStdString()); });
        connect(&dialog_->tischmeldung, &QCheckBox::toggled, this, [this](bool an) { tischmeldestelle_.annehmen_setzen(an); });
    }
    return *dialog_;
}

void Telefonfreigabe::anzeigen() {
    dialog().show();
    dialog().raise();
    dialog().activateWindow();
}

void Telefonfreigabe::zeigen() {
    const Turnierleitung* tl = steuerung_.turnier();
    // With no tournament open the server gets an empty Turnierleitung, so that it does not go on
    // showing the one just closed.
    server_.zeigen(tl ? *tl : Turnierleitung());
}

}  // namespace vemdo
