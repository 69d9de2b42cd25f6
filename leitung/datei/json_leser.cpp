// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/json_leser.h"

#include "generator/anzeigetext.h"

#include <algorithm>
#include <vector>

namespace vemdo {

namespace {

using json = nlohmann::json;

constexpr std::size_t tiefe_hoechstens = 32;  // our files nest five deep at most

// byte counts from 1, as the parser gives it. For "{", a line break, two spaces and "x", byte 5
// leaves four bytes before it, two of them after the line break: Zeile 2, Spalte 3. Columns count
// bytes, so an umlaut in UTF-8 takes two.
std::string stelle(std::string_view text, std::size_t byte) {
    if (byte > text.size()) return {};
    const std::string_view davor = text.substr(0, byte > 0 ? byte - 1 : 0);
    const std::size_t zeile = static_cast<std::size_t>(std::count(davor.begin(), davor.end(), '\n')) + 1;
    const std::size_t anfang = davor.rfind('\n') == std::string_view::npos ? 0 : davor.rfind('\n') + 1;
    return "Zeile " + std::to_string(zeile) + ", Spalte " + std::to_string(davor.size() - anfang + 1);
}

// The document as nlohmann builds it, with the place of each value kept for the messages.
class StrengerLeser : public nlohmann::detail::json_sax_dom_parser<json> {
    using Basis = nlohmann::detail::json_sax_dom_parser<json>;

public:
    // The false makes the base report errors by its return value instead of throwing. text is only
    // viewed and must outlive the reader.
    StrengerLeser(json& wurzel, std::string_view text) : Basis(wurzel, false), text_(text) {}

    // sax_parse() calls the handler by its static type, so these methods hide those of the base
    // without being virtual. Each one updates the place first and then lets the base build the
    // value.
    bool null() { return element() && Basis::null(); }
    bool boolean(bool b) { return element() && Basis::boolean(b); }
    bool number_integer(number_integer_t n) { return element() && Basis::number_integer(n); }
    bool number_unsigned(number_unsigned_t n) { return element() && Basis::number_unsigned(n); }
    bool number_float(number_float_t n, const string_t& s) { return element() && Basis::number_float(n, s); }
    bool string(string_t& s) { return element() && Basis::string(s); }
    bool binary(binary_t& b) { return element() && Basis::binary(b); }
    bool start_object(std::size_t n) { return hinein(false) && Basis::start_object(n); }
    bool start_array(std::size_t n) { return hinein(true) && Basis::start_array(n); }
    bool end_object() { return hinaus() && Basis::end_object(); }
    bool end_array() { return hinaus() && Basis::end_array(); }

    bool key(string_t& k) {
        Ebene& e = ebenen_.back();
        // The base would let the second value replace the first without a word.
        if (!e.schluessel.insert(k).second) return abbrechen(ort() + json_ort_schluessel(k) + " steht zweimal im selben Objekt");
        e.aktuell = k;
        return Basis::key(k);
    }

    template <class Ausnahme>
    bool parse_error(std::size_t byte, const std::string& wort, const Ausnahme& a) {
        if (!fehler_.empty()) return false;
        // A position past the last byte means that the parser ran out of text while it still
        // expected something.
        if (byte > text_.size())
            return abbrechen("die Datei endet mitten im Inhalt (unvollständig gespeichert oder abgeschnitten)");
        // At the number's first character, not after its last.
        if (a.id == 406)
            return abbrechen("in " + stelle(text_, byte + 1 - std::min(byte, wort.size())) + " ist die Zahl " + anzeigetext(wort) + " zu groß");
        return abbrechen("kein gültiges JSON in " + stelle(text_, byte));
    }

    const std::string& fehler() const { return fehler_; }

private:
    struct Ebene {
        // Decides whether nr or aktuell names the place at this level.
        bool feld = false;
        std::size_t nr = 0;  // arrays: the element being read, from 1
        std::string aktuell;
        std::set<std::string, std::less<>> schluessel;
    };

    bool element() {
        if (!ebenen_.empty() && ebenen_.back().feld) ++ebenen_.back().nr;
        return true;
    }
    bool hinein(bool feld) {
        // An object or array is itself an element of the level above, so it is counted before its
        // own level is pushed; afterwards back() would be the new one.
        element();
        // With 32 levels open, the next one is refused before the base builds anything for it.
        if (ebenen_.size() >= tiefe_hoechstens) return abbrechen("der Inhalt ist tiefer verschachtelt als jede Datei von Vemdo Turnier");
        ebenen_.push_back(Ebene{feld, 0, {}, {}});
        return true;
    }
    bool hinaus() {
        ebenen_.pop_back();
        return true;
    }
    // The place of the object being read, as "„spieler“ Nr. 3: ", empty at the top.
    std::string ort() const {
        std::string s;
        // The last level is the object being read and is left out, as the caller adds the key.
        // With the levels „spieler“, an array at its third element and the object in it, the
        // result is "„spieler“, Nr. 3: ".
        for (std::size_t i = 0; i + 1 < ebenen_.size(); ++i) {
            if (!s.empty()) s += ", ";
            s += ebenen_[i].feld ? "Nr. " + std::to_string(ebenen_[i].nr) : json_ort_schluessel(ebenen_[i].aktuell);
        }
        return s.empty() ? s : s + ": ";
    }
    bool abbrechen(std::string f) {
        // The first error is kept; the false returned stops the parser.
        if (fehler_.empty()) fehler_ = std::move(f);
        return false;
    }

    std::string_view text_;
    std::vector<Ebene> ebenen_;
    std::string fehler_;
};

}  // namespace

std::string json_ort_schluessel(std::string_view schluessel) { return "„" + anzeigetext(schluessel) + "“"; }

GelesenesJson json_streng_lesen(std::string_view text) {
    GelesenesJson g;
    StrengerLeser leser(g.wert, text);
    try {
        if (json::sax_parse(text, &leser) && leser.fehler().empty()) return g;
    } catch (const json::exception&) {
        // A size beyond what the library takes: refused below like any other.
    }
    // What was built up to the error is dropped, so that a result with a message carries no
    // half-read value.
    g.wert = nullptr;
    // The general text remains for the case where the library threw and no message was noted.
    g.fehler = leser.fehler().empty() ? "kein gültiges JSON" : leser.fehler();
    return g;
}

void Schluesselbuch::genommen(const json& objekt, std::string_view schluessel) {
    // The address stands for the object: the tree may be neither copied nor moved between reading
    // and unbekannter().
    genommen_.emplace(&objekt, std::string(schluessel));
    gelesen_.insert(&objekt);
}

Resultat<void> Schluesselbuch::unbekannter(const json& wurzel) const {
    struct Offen {
        const json* wert;
        std::string ort;
    };
    std::vector<Offen> stapel{{&wurzel, {}}};
    while (!stapel.empty()) {
        // A copy, as pop_back() destroys the entry.
        const Offen o = stapel.back();
        stapel.pop_back();
        std::vector<Offen> kinder;
        if (o.wert->is_object()) {
            for (auto it = o.wert->begin(); it != o.wert->end(); ++it) {
                const std::string ort = (o.ort.empty() ? "" : o.ort + ", ") + json_ort_schluessel(it.key());
                // The second condition serves objects whose keys are data: a reader that iterates
                // over them and reads keys in each value never takes the outer key itself. A key
                // taken does not cover what lies below it: the keys of its object are checked in
                // their turn.
                const bool bekannt = genommen_.count(std::pair{o.wert, it.key()}) > 0 || gelesen_.count(&*it) > 0;
                if (!bekannt) return fehlschlag((o.ort.empty() ? "" : o.ort + ": ") + json_ort_schluessel(it.key()) + " ist unbekannt");
                kinder.push_back({&*it, ort});
            }
        } else if (o.wert->is_array()) {
            for (std::size_t i = 0; i < o.wert->size(); ++i)
                kinder.push_back({&(*o.wert)[i], (o.ort.empty() ? "" : o.ort + ", ") + "Nr. " + std::to_string(i + 1)});
        }
        std::reverse(kinder.begin(), kinder.end());  // in the order of the file
        for (Offen& k : kinder) stapel.push_back(std::move(k));
    }
    return {};
}

}  // namespace vemdo
