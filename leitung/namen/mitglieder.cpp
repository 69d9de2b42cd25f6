// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/namen/mitglieder.h"

#include "generator/datei_einlesen.h"
#include "leitung/datei/json_lesen.h"
#include "leitung/datei/lesefehler.h"
#include "leitung/namen/namensliste.h"
#include "leitung/export/tabellen_export.h"
#include "leitung/namen/text_pruefung.h"
#include "text/faltung.h"

#include <set>

namespace vemdo {

namespace {

using namespace json_lesen;
using ojson = nlohmann::ordered_json;

// Converts the members list between memory, JSON and CSV. Both readers build the whole list and
// run it through mitglieder_pruefen before handing it out; on the first problem the result holds
// no list, only the message. While JSON is read, problems travel as Fehler exceptions, which
// mitglieder_aus_text catches and turns into such a result. The writers take the list as it is, so
// a caller who changed it should check it before saving.
constexpr std::size_t max_dateigroesse = 8u << 20;

GeleseneMitglieder abgelehnt(std::string grund) { return {std::nullopt, std::move(grund)}; }

// "ja", "nein", "1", "0", "x", empty (active).
std::optional<bool> aktiv_lesen(const std::string& feld) {
    // The words compared below have to be spelled the way namensschluessel returns them.
    const std::string k = namensschluessel(feld);
    if (k.empty() || k == "ja" || k == "1" || k == "x" || k == "aktiv" || k == "true") return true;
    if (k == "nein" || k == "0" || k == "inaktiv" || k == "false") return false;
    return std::nullopt;
}

// Reading and writing share this description, so the head that is written is the one the reader
// expects.
constexpr Dateiart mitglieder_art{mitglieder_format, mitglieder_version, "Mitgliederliste", "Mitgliederlisten"};

std::vector<Mitglied> liste_lesen(const json& j) {
    const json& liste = feld(j, "mitglieder", "");
    // Checked before the first entry is built, so an oversized list costs no further work.
    if (liste.size() > max_mitglieder) throw Fehler{"mehr als " + std::to_string(max_mitglieder) + " Mitglieder"};
    std::vector<Mitglied> m;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const std::string ort = "Mitglied " + std::to_string(i + 1) + ": ";
        if (!liste[i].is_object()) throw Fehler{ort + "kein Objekt {…}"};
        // All four keys have to be present, even when a member has no number: "nr" is then an
        // empty text. The values stand in the order of Mitglied's fields, number first.
        m.push_back({text(liste[i], "nr", ort), text(liste[i], "name", ort), text(liste[i], "verein", ort), wahrheit(liste[i], "aktiv", ort)});
    }
    return m;
}

}  // namespace

Resultat<void> mitglieder_pruefen(const std::vector<Mitglied>& m) {
    if (m.size() > max_mitglieder) return fehlschlag("mehr als " + std::to_string(max_mitglieder) + " Mitglieder");
    std::set<std::string> nummern;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const std::string wer = "Mitglied " + std::to_string(i + 1) + ": ";
        if (auto f = text_pruefen(m[i].name, "Name", false); !f.ok()) return fehlschlag(wer + f.meldung());
        if (auto f = text_pruefen(m[i].verein, "Verein", true); !f.ok()) return fehlschlag(wer + f.meldung());
        if (auto f = text_pruefen(m[i].nummer, "Mitgliedsnummer", true); !f.ok()) return fehlschlag(wer + f.meldung());
        // insert reports false for a number already in the set, so the later of two members is the
        // one named. Empty numbers are left out, since many members may have none.
        if (!m[i].nummer.empty() && !nummern.insert(m[i].nummer).second)
            return fehlschlag(wer + "die Mitgliedsnummer " + in_anfuehrung(m[i].nummer) + " ist schon vergeben");
    }
    return {};
}

std::string mitglieder_als_text(const std::vector<Mitglied>& m) {
    std::string s = kopf_text(mitglieder_art) + "  \"mitglieder\": [";
    for (std::size_t i = 0; i < m.size(); ++i) {
        // ordered_json keeps the keys in the order written here; plain json would sort them and
        // put "aktiv" first.
        const ojson j{{"nr", m[i].nummer}, {"name", m[i].name}, {"verein", m[i].verein}, {"aktiv", m[i].aktiv}};
        // Each member gets one line, with the comma set before every entry but the first, so none
        // trails at the end.
        s += (i ? ",\n    " : "\n    ") + einzeilig(j);
    }
    // An empty list closes on the line that opened it, as "[]".
    return s + (m.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

GeleseneMitglieder mitglieder_aus_text(std::string_view inhalt) {
    try {
        std::vector<Mitglied> m;
        // The callback fills m; a Fehler thrown inside it leaves through this call and reaches the
        // catch below.
        dokument_lesen(inhalt, mitglieder_art, [&m](const json& j) { m = liste_lesen(j); });
        if (auto f = mitglieder_pruefen(m); !f.ok()) return abgelehnt(f.meldung());
        return {std::move(m), {}};
    } catch (const Fehler& f) {
        return abgelehnt(f.text);
    }
}

GeleseneMitglieder mitglieder_oeffnen(const std::string& pfad) {
    const EingeleseneDatei e = datei_einlesen(pfad, max_dateigroesse, Quelle::nur_datei);
    if (e.art != EingeleseneDatei::Art::gelesen) return abgelehnt(lesefehler_text(e, pfad));
    return mitglieder_aus_text(e.inhalt);
}

Schreibergebnis mitglieder_speichern(const std::vector<Mitglied>& m, const std::string& pfad) {
    return datei_ersetzen(pfad, mitglieder_als_text(m));
}

GeleseneMitglieder mitglieder_aus_csv(std::string_view bytes) {
    const GeleseneZeilen z = tabellenzeilen_lesen(bytes);
    if (z.fehler) return abgelehnt((z.fehler->zeile ? "Zeile " + std::to_string(z.fehler->zeile) + ": " : "") + z.fehler->grund);
    std::vector<Mitglied> m;
    for (const Tabellenzeile& zeile : z.zeilen) {
        const auto& f = zeile.felder;
        // A column the row does not have reads as empty. A row "Anna;SV" thus gives a member
        // without a number who is active, as aktiv_lesen takes empty for yes.
        const auto spalte = [&f](std::size_t i) { return i < f.size() ? std::string(beschnitten(f[i])) : std::string(); };
        const auto aktiv = aktiv_lesen(spalte(3));
        const std::string ort = "Zeile " + std::to_string(zeile.nr) + ": ";
        if (!aktiv) return abgelehnt(ort + "„Aktiv“ ist " + in_anfuehrung(spalte(3)) + ", erwartet ja oder nein");
        // The CSV has the order name, club, number, active; Mitglied starts with the number.
        m.push_back({spalte(2), spalte(0), spalte(1), *aktiv});
        // Checks the row alone so that the message can name the line of the file. For a list of
        // one the message starts with "Mitglied 1: "; that part is cut off after the first ": "
        // and replaced, for example by "Zeile 4: ". Messages about a single member must therefore
        // keep this prefix.
        if (auto fehler = mitglieder_pruefen({m.back()}); !fehler.ok()) return abgelehnt(ort + fehler.meldung().substr(fehler.meldung().find(": ") + 2));
    }
    // The rows were checked one by one, so a number given twice and too many members show only
    // here. Such a message names the member's position in the list, not the line.
    if (auto f = mitglieder_pruefen(m); !f.ok()) return abgelehnt(f.meldung());
    return {std::move(m), {}};
}

std::string mitglieder_als_csv(const std::vector<Mitglied>& m) {
    Exporttabelle t;
    // The same columns that mitglieder_aus_csv reads. The first heading has to stay "Name", as
    // tabellenzeilen_lesen recognises the heading row by it.
    t.kopf = {"Name", "Verein", "Mitgliedsnummer", "Aktiv"};
    for (const Mitglied& x : m) t.zeilen.push_back({x.name, x.verein, x.nummer, x.aktiv ? "ja" : "nein"});
    return als_csv(t);
}

std::optional<std::size_t> mitglied_finden(const std::vector<Mitglied>& m, std::string_view name, std::string_view verein) {
    // Both sides go through personenschluessel, so spellings that it maps to the same key count as
    // the same person.
    const std::string gesucht = personenschluessel(name, verein);
    for (std::size_t i = 0; i < m.size(); ++i)
        if (personenschluessel(m[i].name, m[i].verein) == gesucht) return i;
    return std::nullopt;
}

// The active flag is not carried over, so a caller who wants only active players has to choose
// them before.
Namenseintrag als_namenseintrag(const Mitglied& m) { return {m.name, m.verein, m.nummer}; }

}  // namespace vemdo
