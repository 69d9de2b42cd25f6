// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/webseite/webveroeffentlichung.h"

#include "netz/netzserver.h"
#include "netz/veroeffentlichung/vertrauen.h"
#include "netz/webseite.h"
#include "ui/pult/pult.h"
#include "ui/steuerung/turniersteuerung.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <thread>

namespace vemdo {

namespace {

// Connects the window's tournament with a background publisher. Accepting the dialog writes the
// settings beside the tournament file and starts the publisher; opening a tournament reads them
// back and starts it again, and closing one stops it. While v_ exists, each step shown hands it a
// copy of the tournament to build pages from. Connection checks run on their own threads and post
// their results back to the window's thread, where the dialog and the members are used.
constexpr const char* programm_name = "vemdo-turnier";
constexpr std::chrono::seconds pruefzeit{10};  // a server that says nothing for so long has gone

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Webveroeffentlichung::Webveroeffentlichung(QMenu* turnier, Turniersteuerung& steuerung, Pult& pult, QWidget& fenster,
                                           std::unique_ptr<Passwortablage> ablage, Veroeffentlichungstakt takt)
    : oeffnen(QStringLiteral("&Im Netz veröffentlichen…")), steuerung_(steuerung), pult_(pult), fenster_(fenster),
      ablage_(std::move(ablage)), takt_(takt) {
    if (turnier) turnier->addAction(&oeffnen);
    connect(&oeffnen, &QAction::triggered, this, &Webveroeffentlichung::anzeigen);
    connect(&steuerung, &Turniersteuerung::turnier_gezeigt, this, &Webveroeffentlichung::gezeigt);
    // Queued, as the phones: the window shows the tournament first.
    connect(&steuerung.akte(), &Turnierakte::eingelegt, this, &Webveroeffentlichung::eingelegt, Qt::QueuedConnection);
    connect(&steuerung.akte(), &Turnierakte::geschlossen, this, &Webveroeffentlichung::anhalten);
}

// A std::thread destroyed while still joinable ends the program, so each check is waited for. A
// result already posted but not yet delivered finds its QPointer null and does nothing.
Webveroeffentlichung::~Webveroeffentlichung() {
    for (std::thread& t : pruefungen_) t.join();
}

VeroeffentlichenDialog& Webveroeffentlichung::dialog() {
    if (!dialog_) {
        dialog_ = std::make_unique<VeroeffentlichenDialog>(&fenster_);
        connect(&dialog_->pruefen, &QPushButton::clicked, this, &Webveroeffentlichung::pruefen);
        connect(dialog_.get(), &QDialog::accepted, this, &Webveroeffentlichung::uebernehmen);
    }
    return *dialog_;
}

// Empty while the tournament has no file; callers take that as a sign that nothing can be noted
// and so nothing published.
std::string Webveroeffentlichung::liste() const {
    const QString datei = steuerung_.akte().datei();
    return datei.isEmpty() ? std::string() : datei.toStdString() + std::string(gesendet_endung);
}

// The pin is looked up afresh on each call, so a certificate just accepted counts from the next
// check on. annehmen is true only for the one check that follows the user's consent to an SSH key.
Zugang Webveroeffentlichung::zugang(const Veroeffentlichungsziel& z, const QString& passwort, bool annehmen) const {
    Zugang g;
    g.zeitgrenze = pruefzeit;
    g.passwort = passwort.toStdString();
    g.zertifikat_pin = zertifikat_pin(z);
    g.unbekannte_annehmen = annehmen;
    return g;
}

void Webveroeffentlichung::anzeigen() {
    VeroeffentlichenDialog& d = dialog();
    if (liste().empty()) {
        steuerung_.akte().nachfrage().melden(QStringLiteral("Im Netz veröffentlichen"),
                                      QStringLiteral("Bitte das Turnier zuerst speichern: neben seiner Datei wird vermerkt, was "
                                                     "schon im Netz ist."));
        return;
    }
    const Gesendet g = gesendet_lesen(liste());
    // A running publisher's address goes before the one in the note; without either the field
    // stays empty and the keyring is not asked.
    d.adresse.setText(v_ ? q(v_->ziel().adresse()) : q(g.adresse));
    d.an.setChecked(v_ != nullptr || g.an);
    d.antwort.clear();
    d.zustand.setText(v_ ? v_->zustand() : QStringLiteral("nicht eingeschaltet"));
    d.fehler_zeigen(v_ ? v_->fehler() : QStringList());
    d.passwort.clear();
    if (!d.adresse.text().isEmpty())
        ablage_->lesen(d.adresse.text(), [p = QPointer<VeroeffentlichenDialog>(&d)](const QString& pw, const QString&) {
            // The keyring answers later, when the dialog may be gone. A failed lookup just leaves
            // the password field empty.
            if (p) p->passwort.setText(pw);
        });
    d.open();
}

// An address that cannot be read is answered at once with geprueft(false), without a thread.
// Otherwise the button stays off until the result is back.
void Webveroeffentlichung::pruefen() {
    VeroeffentlichenDialog& d = dialog();
    const auto z = veroeffentlichungsziel_lesen(d.adresse.text().trimmed().toStdString());
    if (!z.ok()) {
        d.antwort.setText(q(z.meldung()));
        emit geprueft(false);
        return;
    }
    d.antwort.setText(QStringLiteral("Verbindung wird geprüft …"));
    d.pruefen.setEnabled(false);
    // Widgets may be used on the window's thread only, so the password is read here and the thread
    // gets copies.
    const QString passwort = d.passwort.text();
    // The check logs in over the network: on a thread of its own, so that the window stays alive.
    pruefungen_.emplace_back([this, ziel = z.wert(), zug = zugang(z.wert(), passwort, false), passwort, p = QPointer<Webveroeffentlichung>(this)] {
        Uebertragung u(ziel, zug);
        const Resultat<void> r = u.pruefen();
        const auto unbekannt = u.unbekannt();
        // Posted to the application object, which outlives this one, so the result runs on the
        // window's thread; p then tells whether this object still exists.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this, p, ziel, passwort, r, unbekannt] {
            if (!p) return;
            VeroeffentlichenDialog& d = dialog();
            d.pruefen.setEnabled(true);
            d.antwort.setText(r.ok() ? QStringLiteral("Verbindung in Ordnung: angemeldet, der Ordner ist beschreibbar.")
                                     : QStringLiteral("Keine Verbindung: ") + q(r.meldung()));
            // Only a server not seen before is put to the user; one whose key has changed stays at
            // the error message.
            if (!r.ok() && unbekannt && !unbekannt->geaendert) schluessel_fragen(ziel, passwort, *unbekannt);
            emit geprueft(r.ok());
        });
    });
}

// An unknown server shown by its fingerprint, to be trusted once by the user.
void Webveroeffentlichung::schluessel_fragen(const Veroeffentlichungsziel& z, const QString& passwort, const Unbekannterschluessel& u) {
    const QString was = u.zertifikat ? QStringLiteral("ein eigenes Zertifikat") : QStringLiteral("einen noch unbekannten SSH-Schlüssel");
    const bool ja = steuerung_.akte().nachfrage().bestaetigen_sonst_nein(
        QStringLiteral("Server noch unbekannt"),
        QStringLiteral("Der Server %1 zeigt %2 mit dem Fingerabdruck\n\n%3\n\nStimmt er mit dem überein, den der Anbieter nennt, "
                       "kann er angenommen werden. Annehmen?")
            .arg(q(z.host), was, q(u.fingerabdruck)));
    if (!ja) return;
    if (u.zertifikat) {
        // The pin is stored first, because the check that follows reads it through zugang(). If
        // storing fails there is no second check.
        if (auto r = zertifikat_merken(z, u.pin); !r.ok()) {
            dialog().antwort.setText(q(r.meldung()));
            return;
        }
        pruefen();
        return;
    }
    // The key goes into ~/.ssh/known_hosts by one check that accepts it.
    pruefungen_.emplace_back([this, z, zug = zugang(z, passwort, true), p = QPointer<Webveroeffentlichung>(this)] {
        Uebertragung u2(z, zug);
        const Resultat<void> r = u2.pruefen();
        // Back to the window's thread in the same way as in pruefen().
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this, p, r] {
            if (!p) return;
            dialog().antwort.setText(r.ok() ? QStringLiteral("Schlüssel angenommen; Verbindung in Ordnung.")
                                            : QStringLiteral("Keine Verbindung: ") + q(r.meldung()));
            emit geprueft(r.ok());
        });
    });
}

void Webveroeffentlichung::uebernehmen() {
    VeroeffentlichenDialog& d = dialog();
    if (liste().empty()) return;
    const QString text = d.adresse.text().trimmed();
    Gesendet g = gesendet_lesen(liste());
    // Switching off keeps the address in the note, so the dialog offers it again next time; only
    // the flag is cleared.
    if (text.isEmpty() || !d.an.isChecked()) {
        anhalten();
        g.an = false;
        if (auto r = gesendet_schreiben(liste(), g); !r.ok()) steuerung_.akte().nachfrage().melden(QStringLiteral("Im Netz veröffentlichen"), q(r.meldung()));
        return;
    }
    const auto z = veroeffentlichungsziel_lesen(text.toStdString());
    if (!z.ok()) {
        steuerung_.akte().nachfrage().melden(QStringLiteral("Im Netz veröffentlichen"), q(z.meldung()));
        return;
    }
    const QString passwort = d.passwort.text();
    // An empty field leaves the keyring's entry as it is. The key is the address in the form the
    // note stores, which is what anzeigen() and eingelegt() later look up.
    if (!passwort.isEmpty())
        ablage_->schreiben(q(z.wert().adresse()), passwort, [this](const QString& fehler) {
            if (!fehler.isEmpty())
                steuerung_.akte().nachfrage().melden(QStringLiteral("Im Netz veröffentlichen"),
                                              fehler + QStringLiteral("\nDas Passwort gilt nur bis zum Schließen; auf Dauer ~/.netrc oder einen SSH-Schlüssel nutzen."));
        });
    // Another address begins a fresh note with empty lists, so what was recorded for the old one
    // is not taken as present at the new one.
    if (g.adresse != z.wert().adresse()) g = Gesendet{z.wert().adresse(), {}, {}, true};
    g.an = true;
    if (auto r = gesendet_schreiben(liste(), g); !r.ok()) steuerung_.akte().nachfrage().melden(QStringLiteral("Im Netz veröffentlichen"), q(r.meldung()));
    starten(z.wert(), passwort);
}

void Webveroeffentlichung::starten(const Veroeffentlichungsziel& z, const QString& passwort) {
    v_ = std::make_unique<Veroeffentlicher>(z, zugang(z, passwort, false), liste(), programm_name, takt_);
    connect(v_.get(), &Veroeffentlicher::zustandGeaendert, this, [this](const QString& text) {
        pult_.webseite_setzen(text);
        if (dialog_) {
            dialog_->zustand.setText(text);
            dialog_->fehler_zeigen(v_->fehler());
        }
    });
    // The connection above reports changes only, so the state at the start is set by hand.
    pult_.webseite_setzen(v_->zustand());
    // Forgetting the last value and calling gezeigt() hands over the current tournament now
    // instead of at its next step.
    runden_zuletzt_ = -1;
    gezeigt();
}

// May be called with nothing running: the reset then does nothing and the desk's text is just
// cleared.
void Webveroeffentlichung::anhalten() {
    v_.reset();
    pult_.webseite_setzen({});
}

// A tournament opened that was being published: it goes on, with the password the keyring keeps.
void Webveroeffentlichung::eingelegt() {
    anhalten();
    if (liste().empty()) return;
    const Gesendet g = gesendet_lesen(liste());
    if (!g.an || g.adresse.empty()) return;
    const auto z = veroeffentlichungsziel_lesen(g.adresse);
    if (!z.ok()) return;
    ablage_->lesen(q(g.adresse), [this, ziel = z.wert(), datei = liste()](const QString& passwort, const QString&) {
        // Another tournament may have been opened before the keyring answers; comparing the paths
        // keeps the old address from being started for the new file. A keyring error is not shown,
        // and the publisher starts with the password as delivered.
        if (liste() == datei) starten(ziel, passwort);
    });
}

void Webveroeffentlichung::serie_setzen(const QString& pfad) {
    serie_ = pfad;
    runden_zuletzt_ = -1;  // the season's page goes up with the next run, at once
    // Without a running publisher this does nothing; serie_ is kept and used once one starts.
    gezeigt();
}

// Every step shown in the window: the tournament as it is now, its pages built on the publisher's thread.
void Webveroeffentlichung::gezeigt() {
    const Turnierleitung* tl = steuerung_.turnier();
    if (!v_ || !tl) return;
    // After a start the last value is -1, so a value of 2 counts as new; the next step with 2 does
    // not, and one with 3 does again.
    const bool neue_runde = sofort_anlass(*tl) != runden_zuletzt_;
    runden_zuletzt_ = sofort_anlass(*tl);
    // The function runs later on another thread, so it owns a constant copy of the tournament and
    // of the season's path, and the window can go on changing its own. The shared pointer lets the
    // function be copied without copying the tournament again.
    v_->stand(
        [kopie = std::make_shared<const Turnierleitung>(*tl), serie = serie_.toStdString()] {
            Webdateien d = webseite_dateien(*kopie, stand_jetzt());
            // A season that cannot be read now leaves the evening's pages as they are.
            if (!serie.empty()) (void)serienseite_beilegen(d, serie);
            return d;
        },
        neue_runde);
}

}  // namespace vemdo
