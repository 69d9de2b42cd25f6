// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/veroeffentlichung/abgleich.h"

#include "generator/anzeigetext.h"
#include "generator/datei_ersetzen.h"
#include "netz/html.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace vemdo {

namespace {

// Compares the exported files with a JSON list of fingerprints from earlier runs and carries out
// the difference over an open connection. A run reads the list, derives the plan from it, clears
// leftovers, uploads, then removes. The list in memory follows each upload or removal that
// succeeded and is written out at once; names still in doubt stay in its unterwegs set for the
// next run to settle.
constexpr std::string_view listenformat = "vemdo-webseite";
constexpr int listenfassung = 1;

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::string inhalt_fingerabdruck(std::string_view inhalt) {
    // A page whose only change is its time stays as it is on the server.
    const std::string gleich = ohne_stand(inhalt);
    // The view only borrows gleich, so the shortened text must stay in a named string until the
    // hash is done.
    return QCryptographicHash::hash(QByteArrayView(gleich.data(), static_cast<qsizetype>(gleich.size())), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

Gesendet gesendet_lesen(const std::string& pfad) {
    QFile f(q(pfad));
    Gesendet g;
    if (!f.open(QIODevice::ReadOnly)) return g;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    // Broken JSON ends here too, as it parses to an empty object. The caller then gets an empty
    // list: everything is uploaded and nothing removed, since files the list does not name are not
    // ours to delete.
    if (o.value("format").toString() != q(std::string(listenformat)) || o.value("fassung").toInt() != listenfassung) return g;
    g.adresse = o.value("adresse").toString().toStdString();
    const QJsonObject d = o.value("dateien").toObject();
    for (auto it = d.begin(); it != d.end(); ++it) g.dateien[it.key().toStdString()] = it.value().toString().toStdString();
    for (const auto& u : o.value("unterwegs").toArray()) g.unterwegs.insert(u.toString().toStdString());
    g.an = o.value("an").toBool();
    return g;
}

Resultat<void> gesendet_schreiben(const std::string& pfad, const Gesendet& g) {
    QJsonObject d;
    for (const auto& [name, summe] : g.dateien) d.insert(q(name), q(summe));
    QJsonArray u;
    for (const auto& name : g.unterwegs) u.append(q(name));
    const QJsonObject o{{"format", q(std::string(listenformat))}, {"fassung", listenfassung}, {"adresse", q(g.adresse)}, {"dateien", d}, {"unterwegs", u}, {"an", g.an}};
    const QByteArray text = QJsonDocument(o).toJson(QJsonDocument::Indented);
    if (datei_ersetzen(pfad, std::string_view(text.constData(), static_cast<size_t>(text.size()))) == Schreibergebnis::geschrieben) return {};
    return fehlschlag("die Liste des Hochgeladenen " + anzeigetext(pfad) + " kann nicht geschrieben werden");
}

Abgleichplan abgleich_planen(const Webdateien& dateien, const Gesendet& zuletzt, const std::string& adresse) {
    const bool gleiches_ziel = zuletzt.adresse == adresse;
    Abgleichplan p;
    for (const auto& [name, inhalt] : dateien) {
        const auto alt = zuletzt.dateien.find(name);
        if (!gleiches_ziel || alt == zuletzt.dateien.end() || alt->second != inhalt_fingerabdruck(inhalt)) p.hochladen.push_back(name);
    }
    // The start page after every page it links to.
    const auto start = std::find(p.hochladen.begin(), p.hochladen.end(), std::string(startseite));
    // Moves the start page to the end and keeps the order of the rest: {a, index.html, t1, t2}
    // becomes {a, t1, t2, index.html}.
    if (start != p.hochladen.end()) std::rotate(start, start + 1, p.hochladen.end());
    if (gleiches_ziel)
        for (const auto& [name, summe] : zuletzt.dateien)
            if (!dateien.contains(name)) p.entfernen.push_back(name);
    return p;
}

Abgleichlauf abgleichen(Uebertragung& u, const Webdateien& dateien, const std::string& liste, const std::string& adresse) {
    Gesendet g = gesendet_lesen(liste);
    const Abgleichplan plan = abgleich_planen(dateien, g, adresse);
    Abgleichlauf lauf;
    const auto scheitern = [&lauf, &u](const Resultat<void>& r) {
        lauf.fehler = r.meldung();
        lauf.unbekannt = u.unbekannt();
        return lauf;
    };
    // Writes the list as it stands now. On false the run must stop, or the server would change
    // without a record of it.
    const auto merken = [&lauf, &g, &liste] {
        const Resultat<void> r = gesendet_schreiben(liste, g);
        lauf.fehler = r.meldung();
        return r.ok();
    };
    // Recorded files and leftovers belong to the old address and are dropped; only an carries
    // over.
    if (g.adresse != adresse) g = Gesendet{adresse, {}, {}, g.an};
    // Temporary twins a run cut short may have left behind, of files this run does not send again.
    for (const auto& name : std::set<std::string>(g.unterwegs))
        if (std::find(plan.hochladen.begin(), plan.hochladen.end(), name) == plan.hochladen.end()) {
            // The loop walks a copy of the set, as names are erased from g.unterwegs inside it.
            if (auto r = u.entfernen(name + std::string(Uebertragung::zwischenendung)); !r.ok()) return scheitern(r);
            g.unterwegs.erase(name);
        }
    g.unterwegs.insert(plan.hochladen.begin(), plan.hochladen.end());
    // The names must be on disk before the first upload, or a run cut short would leave temporary
    // files nobody knows of.
    if (!plan.hochladen.empty() && !merken()) return lauf;
    for (const auto& name : plan.hochladen) {
        const std::string& inhalt = dateien.at(name);
        if (auto r = u.hochladen(name, inhalt); !r.ok()) return scheitern(r);
        // Only a finished upload moves a name from unterwegs to dateien.
        g.dateien[name] = inhalt_fingerabdruck(inhalt);
        g.unterwegs.erase(name);
        ++lauf.dateien;
        lauf.bytes += static_cast<long long>(inhalt.size());
        if (!merken()) return lauf;
    }
    for (const auto& name : plan.entfernen) {
        if (auto r = u.entfernen(name); !r.ok()) return scheitern(r);
        g.dateien.erase(name);
        ++lauf.entfernt;
        if (!merken()) return lauf;
    }
    // Also covers a run without uploads or removals that cleared leftovers or changed the address.
    if (!merken()) return lauf;
    lauf.ok = true;
    return lauf;
}

}  // namespace vemdo
