// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/qt/netz_befehl.h"

#include "cli/kommandozeile.h"
#include "cli/qt/veroeffentlichen_befehl.h"
#include "generator/anzeigetext.h"
#include "leitung/datei/anmeldung_datei.h"
#include "leitung/tischmeldung/tischmeldung_datei.h"
#include "leitung/datei/turnierdatei.h"
#include "netz/anmelderouten.h"
#include "netz/dateifolger.h"
#include "netz/netzserver.h"
#include "netz/netzziel.h"
#include "netz/tischrouten.h"
#include "netz/webseite.h"
#include "unterlagen/qr_code.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace vemdo {

namespace {

constexpr const char* programm_name = "vemdo-tabelle";
int signal_rohr[2] = {-1, -1};  // the handler's only way into the event loop

// A signal handler may call only async-signal-safe functions, so it writes one byte and leaves the
// rest to the event loop. The result can be ignored: if the pipe is full, bytes that wake the loop
// are already waiting.
extern "C" void bei_signal(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(signal_rohr[1], &c, 1);
}

int fehler(std::ostream& err, const std::string& text) {
    err << "vemdo-tabelle: " << text << '\n';
    return exit_aufruffehler;
}

// Ends the event loop on SIGINT and SIGTERM.
std::unique_ptr<QSocketNotifier> signale_abfangen() {
    // The pipe is created once and reused by later calls. A null result means it could not be
    // made.
    if (signal_rohr[0] < 0 && ::pipe2(signal_rohr, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
    struct sigaction s {};
    s.sa_handler = bei_signal;
    sigemptyset(&s.sa_mask);
    ::sigaction(SIGINT, &s, nullptr);
    ::sigaction(SIGTERM, &s, nullptr);
    auto n = std::make_unique<QSocketNotifier>(signal_rohr[0], QSocketNotifier::Read);
    QObject::connect(n.get(), &QSocketNotifier::activated, [] {
        char c;
        // Empties the pipe, however many signals came. Because it was opened with O_NONBLOCK, the
        // read on the empty pipe fails and ends the loop instead of hanging.
        while (::read(signal_rohr[0], &c, 1) > 0) {}
        QCoreApplication::quit();
    });
    return n;
}

// Where to serve: as --netz says; what it leaves out, as the file remembers it (so that the printed
// codes keep working), else this machine's first address and the usual port.
std::variant<Netzziel, std::string> ziel_waehlen(const std::string& netz, const Turnierleitung& tl, std::ostream& err) {
    const auto gemerkt = netzziel_der_adresse(tl.netzadresse());
    if (netz.empty() && !gemerkt) return Netzziel{std::nullopt, standard_port};
    if (netz.empty()) {
        if (!eigene_adresse(*gemerkt->adresse))
            return "die Turnierdatei nennt " + tl.netzadresse() + ", aber diesen Rechner gibt es unter " +
                   gemerkt->adresse->toString().toStdString() +
                   " nicht mehr (ein anderes Netz?); bitte --netz ADRESSE:PORT angeben – die gedruckten Codes führen dann ins Leere";
        return *gemerkt;
    }
    auto ziel = netzziel_lesen(netz);
    auto* z = std::get_if<Netzziel>(&ziel);
    if (!z || z->adresse || !gemerkt) return ziel;
    if (eigene_adresse(*gemerkt->adresse)) z->adresse = gemerkt->adresse;
    else err << "vemdo-tabelle: die Turnierdatei nennt " << tl.netzadresse() << ", diesen Rechner gibt es dort nicht mehr\n";
    return ziel;
}

}  // namespace

int netz_bedienen(const Aufruf& a, std::ostream& out, std::ostream& err) {
    const std::string pfad = *a.turnier.datei;
    // The tables' links need the file's secret: made once, under the file's lock.
    if (a.turnier.tischmeldung)
        if (auto f = tischgeheimnis_in_datei(pfad, programm_name); !f.ok()) return fehler(err, "Turnierdatei " + anzeigetext(pfad) + ": " + f.meldung());
    GelesenesTurnier g = turnier_oeffnen(pfad);
    if (!g.turnier) return fehler(err, "Turnierdatei " + anzeigetext(pfad) + ": " + g.fehler);
    const auto ziel = ziel_waehlen(*a.turnier.netz, *g.turnier, err);
    if (const auto* f = std::get_if<std::string>(&ziel)) return fehler(err, *f);
    const Netzziel& z = std::get<Netzziel>(ziel);
    auto stand = std::make_shared<const Turnierleitung>(std::move(*g.turnier));

    int argc = 1;
    char name[] = "vemdo-tabelle";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);

    Netzserver server;
    // With --veroeffentlichen the club's web space follows every state the phones see.
    Serienzusatz serie;
    const auto web = a.turnier.veroeffentlichen ? veroeffentlicher_starten(a, out, err, serie) : nullptr;
    if (a.turnier.veroeffentlichen && !web) return exit_aufruffehler;
    int runden_zuletzt = -1;
    const auto zeigen = [&server, &web, &runden_zuletzt, &serie](const std::shared_ptr<const Turnierleitung>& s) {
        server.zeigen(s);
        veroeffentlichen_nach(web.get(), s, runden_zuletzt, serie);
    };
    zeigen(stand);
    Dateistand eigener_stand;  // the file as the last report saved it: shown already, not read back
    // A report goes into the file under its lock, as it is now, before the phone hears of it; while
    // another program holds the lock it is answered at once, to be sent again.
    Tischmeldestelle stelle([&stand] { return stand.get(); },
                            Tischmeldestelle::MeldenVon([&](const std::string& von, int r, int t, Team team, std::int32_t x, std::int32_t y) {
                                Meldeeingang e = tischmeldung_in_datei(pfad, programm_name, r, t, team, x, y, &eigener_stand, von);
                                if (e.danach) {
                                    stand = e.danach;
                                    zeigen(stand);
                                }
                                return e;
                            }));
    stelle.annehmen_setzen(a.turnier.tischmeldung);
    tischrouten_anmelden(server, stelle);
    // The door's check-ins likewise: saved under the file's lock before the phone hears "angemeldet".
    Anmeldestelle tuer([&stand] { return stand.get(); },
                       [&](const Anmeldewunsch& w) {
                           Anmeldeeingang e = anmeldung_in_datei(pfad, programm_name, w);
                           if (e.danach) {
                               stand = e.danach;
                               zeigen(stand);
                           }
                           return e;
                       });
    anmelderouten_anmelden(server, tuer);
    QString grund;
    const QHostAddress adresse = z.adresse.value_or(netzadressen().front());
    if (!server.starten(adresse, z.port, grund)) return fehler(err, grund.toStdString());
    const std::string url = server.adresse().toStdString();
    // Score sheets printed from now on carry the tables' report links to this address.
    if (a.turnier.tischmeldung) {
        if (auto f = netzadresse_in_datei(pfad, programm_name, url); !f.ok())
            err << "vemdo-tabelle: Turnierdatei " << anzeigetext(pfad) << ": die Adresse für die Tischkarten ist nicht gespeichert: " << f.meldung()
                << '\n';
        else if (GelesenesTurnier neu = turnier_oeffnen(pfad); neu.turnier) {
            stand = std::make_shared<const Turnierleitung>(std::move(*neu.turnier));
            zeigen(stand);
        }
    }
    out << url << '\n';
    if (const auto qr = QrMatrix::aus_text(url)) out << qr_bloecke(*qr);
    out << "Strg+C beendet den Server.\n" << std::flush;

    Dateifolger folger(QString::fromStdString(pfad));
    QObject::connect(&folger, &Dateifolger::geaendert, &server, [&zeigen, &err, &stand, &eigener_stand, pfad] {
        // The server's own save of a report is shown already; another program's change after it is not.
        if (eigener_stand.vorhanden && !anders_als(pfad, eigener_stand)) return;
        GelesenesTurnier neu = turnier_oeffnen(pfad);
        // A file that cannot be read now keeps the pages as they were.
        if (!neu.turnier) {
            err << "vemdo-tabelle: Turnierdatei " << anzeigetext(pfad) << ": " << neu.fehler << " (die Seiten bleiben beim letzten Stand)\n";
            return;
        }
        stand = std::make_shared<const Turnierleitung>(std::move(*neu.turnier));
        zeigen(stand);
    });
    const auto signale = signale_abfangen();
    if (!signale) return fehler(err, "die Signale zum Beenden lassen sich nicht abfangen");
    QCoreApplication::exec();
    server.anhalten();
    return exit_ok;
}

int webseite_ausgeben(const Aufruf& a, std::ostream& out, std::ostream& err) {
    const std::string pfad = *a.turnier.datei;
    GelesenesTurnier g = turnier_oeffnen(pfad);
    if (!g.turnier) return fehler(err, "Turnierdatei " + anzeigetext(pfad) + ": " + g.fehler);
    if (auto f = webseite_schreiben(*g.turnier, *a.turnier.webseite, stand_jetzt()); !f.ok()) return fehler(err, f.meldung());
    out << "Webseite geschrieben: " << anzeigetext(*a.turnier.webseite + "/index.html") << '\n';
    return out ? exit_ok : exit_schreibfehler;
}

}  // namespace vemdo
