// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/telefon/telefonfreigabe.h"

#include "netz/anmelderouten.h"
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

// Either menu may be null; its action then exists without an entry there. The final zeigen sets
// the state for a tournament that is already open, since turnier_gezeigt may have come before the
// connection.
Telefonfreigabe::Telefonfreigabe(QMenu* turnier, QMenu* datei, QAction* vor, Turniersteuerung& steuerung, QWidget& fenster)
    : freigeben(QStringLiteral("&Für Telefone freigeben…")), als_webseite(QStringLiteral("Als &Webseite speichern…")),
      ordnerwahl([&fenster] {
          // Gives an empty string when the choice is cancelled, and webseite_speichern then writes
          // nothing.
          return QFileDialog::getExistingDirectory(&fenster, QStringLiteral("Als Webseite speichern: Ordner wählen"));
      }),
      steuerung_(steuerung), fenster_(fenster),
      // The tables' reports go in through the window's own steps, saved before they are answered.
      tischmeldestelle_([&steuerung] { return steuerung.turnier(); },
                        Tischmeldestelle::MeldenVon([&steuerung](const std::string& von, int r, int t, Team team, std::int32_t a, std::int32_t b) {
                            // The address of the reporting phone comes first in this callback but
                            // last in tisch_melden.
                            return steuerung.tisch_melden(r, t, team, a, b, von);
                        })),
      anmeldestelle_([&steuerung] { return steuerung.turnier(); }, [&steuerung](const Anmeldewunsch& w) { return steuerung.anmelden(w); }) {
    tischrouten_anmelden(server_, tischmeldestelle_);
    anmelderouten_anmelden(server_, anmeldestelle_);
    // The server gets a function and not a pointer, since the tournament can be absent or replaced
    // while the server stays.
    server_.folgen([&steuerung] { return steuerung.turnier(); });
    if (turnier) {
        turnier->addSeparator();
        turnier->addAction(&freigeben);
    }
    if (datei) datei->insertAction(vor, &als_webseite);
    connect(&freigeben, &QAction::triggered, this, &Telefonfreigabe::anzeigen);
    connect(&als_webseite, &QAction::triggered, this, &Telefonfreigabe::webseite_speichern);
    connect(&steuerung, &Turniersteuerung::turnier_gezeigt, this, &Telefonfreigabe::zeigen);
    // Queued: the window shows the tournament first, and a question waits until it does.
    connect(&steuerung.akte(), &Turnierakte::eingelegt, this, &Telefonfreigabe::wieder_freigeben, Qt::QueuedConnection);
    connect(&zaehltakt_, &QTimer::timeout, this, &Telefonfreigabe::zaehlen);
    zaehltakt_.start(zaehltakt_ms);
    zeigen();
}

// The dialog is made at first use, and its signals are connected right here. Starting through this
// method is therefore what gets the address stored in the tournament.
TelefonDialog& Telefonfreigabe::dialog() {
    if (!dialog_) {
        dialog_ = std::make_unique<TelefonDialog>(server_, &fenster_);
        connect(dialog_.get(), &TelefonDialog::gestartet, this, [this](const QString& adresse) {
            steuerung_.netzfreigabe_merken(adresse.toStdString(), {true, dialog_->tischmeldung.isChecked()});
        });
        connect(dialog_.get(), &TelefonDialog::beendet, this, [this] {
            // The stored address is kept and only the sharing is marked as off, so anzeigen can
            // offer the same address again later.
            if (const Turnierleitung* tl = steuerung_.turnier(); tl && !tl->netzadresse().empty())
                steuerung_.netzfreigabe_merken(tl->netzadresse(), {false, dialog_->tischmeldung.isChecked()});
        });
        connect(&dialog_->tischmeldung, &QCheckBox::toggled, this, [this](bool an) {
            tischmeldestelle_.annehmen_setzen(an);
            // While nothing is served the choice is not stored here; the gestartet handler reads
            // the checkbox when serving begins.
            if (server_.laeuft()) steuerung_.netzfreigabe_merken(server_.adresse().toStdString(), {true, an});
            zaehlen();
        });
    }
    return *dialog_;
}

// The checkbox is set before the start because the gestartet handler stores its state together
// with the address. A target without an address gets this machine's first one. An empty result
// means success, otherwise it holds the reason.
std::optional<QString> Telefonfreigabe::freigeben_auf(const Netzziel& ziel, bool tischmeldung) {
    dialog().tischmeldung.setChecked(tischmeldung);
    QString fehler;
    if (!dialog().starten_auf(ziel.adresse.value_or(netzadressen().front()), ziel.port, fehler)) return fehler;
    return std::nullopt;
}

// An empty text says that nothing is served. Otherwise the parts are joined by " · ": the phones,
// the round's count if reports are accepted, then the arrivals and the cash box where they have a
// line. With 3 phones and nothing else to tell, it is just "3 Telefone in der letzten Minute".
void Telefonfreigabe::zaehlen() {
    if (!server_.laeuft()) {
        emit telefoneGezaehlt(QString());
        return;
    }
    QString text = telefone_text(server_.waechter().telefone());
    if (tischmeldestelle_.annehmen()) text += QStringLiteral(" · ") + TischmeldungenPanel::runde_gezaehlt(steuerung_.turnier());
    // The door's arrivals and the cash box count at the desk as they come.
    if (const Turnierleitung* tl = steuerung_.turnier())
        for (const std::string& zeile : {anmeldung_zeile(*tl), kasse_zeile(*tl)})
            if (!zeile.empty()) text += QStringLiteral(" · ") + QString::fromStdString(zeile);
    emit telefoneGezaehlt(text);
}

// Fields are only filled in here; serving starts with the dialog's button. A stored address that
// gives no target leaves them as they are.
void Telefonfreigabe::anzeigen() {
    // Not served now: the fields offer where the printed codes lead.
    if (const Turnierleitung* tl = steuerung_.turnier(); tl && !server_.laeuft())
        if (const auto ziel = netzziel_der_adresse(tl->netzadresse()))
            dialog().vorschlagen(*ziel->adresse, ziel->port, tl->netzfreigabe().tischmeldung);
    dialog().show();
    dialog().raise();
    dialog().activateWindow();
}

// Runs whenever the window shows the tournament, also after a report or a check-in has been saved,
// because both end in anzeigen.
void Telefonfreigabe::zeigen() {
    const Turnierleitung* tl = steuerung_.turnier();
    server_.geaendert();  // its pages are built after this, not while a phone waits for its report
    als_webseite.setEnabled(tl != nullptr);
    zaehlen();  // a report counts at the desk at once, not at the next tick
}

// Takes up the sharing that the tournament was stored with. It ends silently when there is no
// tournament, sharing was off, the file is read-only or the stored address gives no target.
void Telefonfreigabe::wieder_freigeben() {
    const Turnierleitung* tl = steuerung_.turnier();
    if (!tl || !tl->netzfreigabe().an || steuerung_.akte().nur_lesen()) return;
    const auto ziel = netzziel_der_adresse(tl->netzadresse());
    if (!ziel) return;
    const bool meldungen = tl->netzfreigabe().tischmeldung;
    const QString adresse = QString::fromStdString(tl->netzadresse());
    // The server already listens where the printed codes lead, so a restart would gain nothing.
    if (server_.laeuft() && server_.adresse() == adresse) return;
    // Checked before the start, so that the question can name the changed network as the reason
    // and not just a failed start.
    if (!eigene_adresse(*ziel->adresse)) {
        nicht_wieder_freigeben(*ziel, meldungen,
                               QStringLiteral("Dieser Rechner hat die Adresse %1 nicht mehr – vielleicht ist er jetzt in einem anderen Netz.")
                                   .arg(ziel->adresse->toString()));
        return;
    }
    if (const auto fehler = freigeben_auf(*ziel, meldungen)) {
        nicht_wieder_freigeben(*ziel, meldungen, *fehler);
        return;
    }
    status_anhaengen(QStringLiteral("Für Telefone wieder freigegeben: %1%2")
                         .arg(server_.adresse(), meldungen ? QStringLiteral(", mit Ergebnissen von den Tischen") : QString()));
}

// Needs an open tournament, which wieder_freigeben has checked. Declining stores nothing, so the
// sharing stays marked as on and the next opening tries again. Agreeing only opens the dialog with
// a proposal; the desk still has to press its button.
void Telefonfreigabe::nicht_wieder_freigeben(const Netzziel& ziel, bool meldungen, const QString& grund) {
    const QString alt = QString::fromStdString(steuerung_.turnier()->netzadresse());
    const QString text =
        QStringLiteral("Die Seiten für Telefone waren unter %1 freigegeben; dorthin führen die gedruckten QR-Codes.\n\n%2\n\n"
                       "Unter einer anderen Adresse oder einem anderen Port freigeben? Die bisher gedruckten Codes führen dann "
                       "ins Leere: bitte Tischkarten und Laufzettel neu drucken.\n\nNein: nicht freigeben.")
            .arg(alt, grund);
    if (!steuerung_.akte().nachfrage().bestaetigen(QStringLiteral("Für Telefone freigeben"), text)) {
        status_anhaengen(QStringLiteral("Nicht für Telefone freigegeben: die gedruckten Codes (%1) führen ins Leere").arg(alt));
        return;
    }
    // The dialog offers the same address when it is still here, else this machine's first, and the next free port.
    const QHostAddress a = eigene_adresse(*ziel.adresse) ? *ziel.adresse : netzadressen().front();
    dialog().vorschlagen(a, freier_port(a, ziel.port), meldungen);
    dialog().show();
    dialog().raise();
    dialog().activateWindow();
}

// Adds to the line instead of replacing it, because the window may just have written its own
// message there: "A" followed by "B" reads "A · B".
void Telefonfreigabe::status_anhaengen(const QString& text) {
    QLabel& zeile = steuerung_.statuszeile();
    zeile.setText(zeile.text().isEmpty() ? text : zeile.text() + QStringLiteral(" · ") + text);
}

void Telefonfreigabe::webseite_speichern() {
    const Turnierleitung* tl = steuerung_.turnier();
    if (!tl) return;
    const QString ordner = ordnerwahl();
    if (ordner.isEmpty()) return;
    // The folder is passed in the system's own encoding for file names, not simply as UTF-8.
    if (const auto f = webseite_schreiben(*tl, QFile::encodeName(ordner).toStdString(), stand_jetzt()); !f.ok()) {
        // The title is made from the menu text without its shortcut mark and dots: "Als &Webseite
        // speichern…" becomes "Als Webseite speichern". text() returns a copy, so the menu entry
        // keeps both.
        QMessageBox::warning(&fenster_, als_webseite.text().remove(u'&').remove(QStringLiteral("…")), QString::fromStdString(f.meldung()));
        return;
    }
    steuerung_.statuszeile().setText(QStringLiteral("Webseite gespeichert: %1/index.html").arg(QDir::toNativeSeparators(ordner)));
}

}  // namespace vemdo
