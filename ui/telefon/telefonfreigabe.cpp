// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/telefon/telefonfreigabe.h"

#include "netz/tischrouten.h"
#include "ui/pult/tischmeldungen_panel.h"
#include "ui/steuerung/turniersteuerung.h"

#include "netz/webseite.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

namespace vemdo {

constexpr int zaehltakt_ms = 2000;  // as often as the dialog looks

Telefonfreigabe::Telefonfreigabe(QMenu* turnier, QMenu* datei, QAction* vor, Turniersteuerung& steuerung, QWidget& fenster)
    : freigeben(QStringLiteral("&Für Telefone freigeben…")), als_webseite(QStringLiteral("Als &Webseite speichern…")),
      ordnerwahl([&fenster] {
          return QFileDialog::getExistingDirectory(&fenster, QStringLiteral("Als Webseite speichern: Ordner wählen"));
      }),
      steuerung_(steuerung), fenster_(fenster),
      // The tables' reports go in through the window's own steps, saved before they are answered.
      tischmeldestelle_([&steuerung] { return steuerung.turnier(); },
                        [&steuerung](int r, int t, Team team, std::int32_t a, std::int32_t b) { return steuerung.tisch_melden(r, t, team, a, b); }) {
    tischrouten_anmelden(server_, tischmeldestelle_);
    server_.folgen([&steuerung] { return steuerung.turnier(); });
    if (turnier) {
        turnier->addSeparator();
        turnier->addAction(&freigeben);
    }
    if (datei) datei->insertAction(vor, &als_webseite);
    connect(&freigeben, &QAction::triggered, this, &Telefonfreigabe::anzeigen);
    connect(&als_webseite, &QAction::triggered, this, &Telefonfreigabe::webseite_speichern);
    connect(&steuerung, &Turniersteuerung::turnier_gezeigt, this, &Telefonfreigabe::zeigen);
    connect(&zaehltakt_, &QTimer::timeout, this, &Telefonfreigabe::zaehlen);
    zaehltakt_.start(zaehltakt_ms);
    zeigen();
}

TelefonDialog& Telefonfreigabe::dialog() {
    if (!dialog_) {
        dialog_ = std::make_unique<TelefonDialog>(server_, &fenster_);
        connect(dialog_.get(), &TelefonDialog::gestartet, this,
                [this](const QString& adresse) { steuerung_.netzadresse_merken(adresse.toStdString()); });
        connect(&dialog_->tischmeldung, &QCheckBox::toggled, this, [this](bool an) {
            tischmeldestelle_.annehmen_setzen(an);
            zaehlen();
        });
    }
    return *dialog_;
}

std::optional<QString> Telefonfreigabe::freigeben_auf(const Netzziel& ziel, bool tischmeldung) {
    dialog().tischmeldung.setChecked(tischmeldung);
    QString fehler;
    if (!dialog().starten_auf(ziel.adresse.value_or(netzadressen().front()), ziel.port, fehler)) return fehler;
    return std::nullopt;
}

void Telefonfreigabe::zaehlen() {
    if (!server_.laeuft()) {
        emit telefoneGezaehlt(QString());
        return;
    }
    QString text = telefone_text(server_.waechter().telefone());
    if (tischmeldestelle_.annehmen()) text += QStringLiteral(" · ") + TischmeldungenPanel::runde_gezaehlt(steuerung_.turnier());
    emit telefoneGezaehlt(text);
}

void Telefonfreigabe::anzeigen() {
    dialog().show();
    dialog().raise();
    dialog().activateWindow();
}

void Telefonfreigabe::zeigen() {
    const Turnierleitung* tl = steuerung_.turnier();
    server_.geaendert();  // its pages are built after this, not while a phone waits for its report
    als_webseite.setEnabled(tl != nullptr);
    zaehlen();  // a report counts at the desk at once, not at the next tick
}

void Telefonfreigabe::webseite_speichern() {
    const Turnierleitung* tl = steuerung_.turnier();
    if (!tl) return;
    const QString ordner = ordnerwahl();
    if (ordner.isEmpty()) return;
    if (const auto f = webseite_schreiben(*tl, QFile::encodeName(ordner).toStdString(), stand_jetzt()); !f.ok()) {
        QMessageBox::warning(&fenster_, als_webseite.text().remove(u'&').remove(QStringLiteral("…")), QString::fromStdString(f.meldung()));
        return;
    }
    steuerung_.statuszeile().setText(QStringLiteral("Webseite gespeichert: %1/index.html").arg(QDir::toNativeSeparators(ordner)));
}

}  // namespace vemdo
