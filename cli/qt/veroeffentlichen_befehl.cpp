// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/qt/veroeffentlichen_befehl.h"

#include "cli/kommandozeile.h"
#include "generator/anzeigetext.h"
#include "leitung/datei/turnierdatei.h"
#include "netz/netzserver.h"
#include "netz/veroeffentlichung/abgleich.h"
#include "netz/veroeffentlichung/vertrauen.h"
#include "netz/webseite.h"

#include <functional>

namespace vemdo {

namespace {

// Sends the evening's pages to the web space, either once or through a Veroeffentlicher that stays
// alive beside the server. Both ways read the address first, then try the season, and share the
// same list file and login data. The single run builds its pages at once and may run a second time
// after accepting a certificate; the lasting one is handed a function that builds them later from
// a shared snapshot. Refusals go to err, progress to out.
constexpr const char* programm_name = "vemdo-tabelle";
constexpr long long kilobyte = 1024;


int fehler(std::ostream& err, const std::string& text) {
    err << programm_name << ": " << text << '\n';
    return exit_schreibfehler;
}

// Single and lasting runs use the same list, one for each tournament file.
std::string liste_zu(const Aufruf& a) { return *a.turnier.datei + std::string(gesendet_endung); }

Zugang zugang_der_kommandozeile(const Veroeffentlichungsziel& z, bool annehmen) {
    Zugang g;
    g.unbekannte_annehmen = annehmen;
    g.zertifikat_pin = zertifikat_pin(z);
    return g;
}

// A self-signed certificate the user accepted with the call is remembered for the next ones.
bool zertifikat_annehmen(const Abgleichlauf& l, const Veroeffentlichungsziel& z, bool annehmen, Zugang& g, std::ostream& err) {
    // True asks for another run, so it takes the option, an unknown certificate and a pin to go on
    // with; an unknown server without a certificate ends here.
    if (!annehmen || !l.unbekannt || !l.unbekannt->zertifikat || l.unbekannt->pin.empty()) return false;
    err << programm_name << ": Zertifikat von " << anzeigetext(z.host) << " angenommen (Fingerabdruck " << l.unbekannt->fingerabdruck << ")\n";
    // Failure to store the pin is only reported, because g carries it for the rest of this call.
    if (auto r = zertifikat_merken(z, l.unbekannt->pin); !r.ok()) err << programm_name << ": " << r.meldung() << '\n';
    g.zertifikat_pin = l.unbekannt->pin;
    return true;
}

std::string abhilfe(const Abgleichlauf& l) {
    // A changed fingerprint gets no such advice: it must not look like a first meeting with the
    // server.
    if (!l.unbekannt || l.unbekannt->geaendert) return {};
    return " – nach Prüfung des Fingerabdrucks mit --host-schluessel-annehmen annehmen";
}

// With --serie the season's standings go up beside the evening's pages, linked both ways; the
// season is read now, so that a file that cannot serve is named before anything is sent.
Resultat<Serienzusatz> serienzusatz(const Aufruf& a) {
    if (!a.serie.datei) return Serienzusatz{};
    Webdateien probe;
    if (auto r = serienseite_beilegen(probe, *a.serie.datei); !r.ok()) return fehlschlag(r.meldung());
    // Copies the path and reads the season anew at each run, so later changes of the season file
    // reach the pages.
    return Serienzusatz{[pfad = *a.serie.datei](Webdateien& d) { (void)serienseite_beilegen(d, pfad); }};
}

Webdateien seiten(const Turnierleitung& tl, const Serienzusatz& serie) {
    Webdateien d = webseite_dateien(tl, stand_jetzt());
    if (serie) serie(d);
    return d;
}

}  // namespace

int veroeffentlichen_einmal(const Aufruf& a, std::ostream& out, std::ostream& err) {
    const auto ziel = veroeffentlichungsziel_lesen(*a.turnier.veroeffentlichen);
    if (!ziel.ok()) {
        fehler(err, "--veroeffentlichen: " + ziel.meldung());
        // A bad address is a mistake in the call, so the status differs from the one fehler gives.
        return exit_aufruffehler;
    }
    const std::string pfad = *a.turnier.datei;
    GelesenesTurnier g = turnier_oeffnen(pfad);
    if (!g.turnier) return fehler(err, "Turnierdatei " + anzeigetext(pfad) + ": " + g.fehler);
    const auto serie = serienzusatz(a);
    if (!serie.ok()) return fehler(err, serie.meldung());
    const Webdateien dateien = seiten(*g.turnier, serie.wert());
    Zugang zugang = zugang_der_kommandozeile(ziel.wert(), a.turnier.host_schluessel_annehmen);
    Abgleichlauf l;
    // Two runs at most: the first may meet an unknown certificate, and once that is accepted the
    // second uses its pin. Success or any other failure ends the loop at once.
    for (int versuch = 0; versuch < 2; ++versuch) {
        Uebertragung u(ziel.wert(), zugang);
        l = abgleichen(u, dateien, liste_zu(a), ziel.wert().adresse());
        if (l.ok || !zertifikat_annehmen(l, ziel.wert(), a.turnier.host_schluessel_annehmen, zugang, err)) break;
    }
    if (!l.ok) return fehler(err, "Webseite: " + l.fehler + abhilfe(l));
    // Kilobytes are rounded up: 1 byte gives (1 + 1023) / 1024 = 1, 2049 bytes give 3, and 0 stays
    // 0.
    out << "Webseite veröffentlicht: " << anzeigetext(ziel.wert().adresse()) << " – " << l.dateien << " Dateien ("
        << (l.bytes + kilobyte - 1) / kilobyte << " KB) gesendet";
    if (l.entfernt) out << ", " << l.entfernt << " entfernt";
    out << '\n';
    return out ? exit_ok : exit_schreibfehler;
}

std::unique_ptr<Veroeffentlicher> veroeffentlicher_starten(const Aufruf& a, std::ostream& out, std::ostream& err, Serienzusatz& zusatz) {
    const auto ziel = veroeffentlichungsziel_lesen(*a.turnier.veroeffentlichen);
    if (!ziel.ok()) {
        fehler(err, "--veroeffentlichen: " + ziel.meldung());
        return nullptr;
    }
    const auto serie = serienzusatz(a);
    if (!serie.ok()) {
        fehler(err, serie.meldung());
        return nullptr;
    }
    zusatz = serie.wert();
    auto v = std::make_unique<Veroeffentlicher>(ziel.wert(), zugang_der_kommandozeile(ziel.wert(), a.turnier.host_schluessel_annehmen),
                                                liste_zu(a), programm_name);
    // The bare pointer in the lambda makes no ownership cycle, and the connection ends with v; out
    // and err must outlive the publisher.
    QObject::connect(v.get(), &Veroeffentlicher::zustandGeaendert, v.get(), [&out, &err, v = v.get()](const QString& text) {
        out << text.toStdString() << '\n' << std::flush;
        if (v->unbekannt() && !v->unbekannt()->geaendert)
            err << programm_name << ": der Server ist noch nicht vertraut; einmal mit --veroeffentlichen allein und "
                   "--host-schluessel-annehmen annehmen\n";
    });
    return v;
}

void veroeffentlichen_nach(Veroeffentlicher* v, const std::shared_ptr<const Turnierleitung>& tl, int& runden_zuletzt,
                           const Serienzusatz& zusatz) {
    if (!v) return;
    // Compared for difference, not for growth, so a value that falls counts as a reason to send at
    // once too.
    const bool neue_runde = sofort_anlass(*tl) != runden_zuletzt;
    runden_zuletzt = sofort_anlass(*tl);
    // The pages are built on the publisher's thread, when a run starts, from this snapshot.
    v->stand([tl, zusatz] { return seiten(*tl, zusatz); }, neue_runde);
}

}  // namespace vemdo
