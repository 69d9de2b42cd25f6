// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/pdf_zusammenfuegen.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vemdo {

namespace {

// Joins PDFs by working on their text, with no full PDF parser. lesen follows the cross-reference
// table of each input and cuts it into objects, kept as views into the input bytes.
// pdf_zusammenfuegen then gives the objects new numbers, builds one page tree and sends the
// objects through umnummern into Ausgabe, which notes their offsets for the new table. Whatever
// does not match the expected form makes the whole join return an empty array instead of a partial
// file.
constexpr int katalog_nr = 1, seitenbaum_nr = 2;
constexpr int kennung_buchstaben = 5;  // after the 'Q' of a font subset's tag, as the writer makes them

bool leer(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool trenner(char c) { return std::string_view("()<>[]{}/%").find(c) != std::string_view::npos; }
// Regular characters form tokens; a token ends at whitespace or at a delimiter.
bool regulaer(char c) { return !leer(c) && !trenner(c); }
bool ziffer(char c) { return c >= '0' && c <= '9'; }

// Skips whitespace, then reads a non-negative integer. i moves behind the number only on success;
// a sign, an overflow or a missing digit gives nothing.
std::optional<long long> zahl(std::string_view s, std::size_t& i) {
    while (i < s.size() && leer(s[i])) ++i;
    long long n = 0;
    const auto [ende, fehler] = std::from_chars(s.data() + i, s.data() + s.size(), n);
    if (fehler != std::errc() || n < 0) return std::nullopt;
    i = static_cast<std::size_t>(ende - s.data());
    return n;
}

// The object number of the reference after schluessel ("/Root 2 0 R").
std::optional<int> verweis_nach(std::string_view s, std::string_view schluessel) {
    const std::size_t pos = s.find(schluessel);
    if (pos == std::string_view::npos) return std::nullopt;
    std::size_t i = pos + schluessel.size();
    const auto n = zahl(s, i);
    return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

// koerper is a view into the input, so the input bytes have to live as long as the object is used.
struct Objekt {
    int nummer = 0;
    std::string_view koerper;  // between "obj" and "endobj"
};

struct Teil {
    std::string_view kopf;  // before the first object: the version line and the binary marker
    std::vector<Objekt> objekte;  // in the order of the file
    // 0 stands for not found.
    int katalog = 0, info = 0, seitenbaum = 0;
    std::vector<int> seiten;  // the page tree's kids, in order
};

// Where the cross-reference table puts each object in use.
std::optional<std::map<int, std::size_t>> querverweise(std::string_view d, std::size_t& tabelle) {
    // The last occurrence counts, since the keyword stands at the end of the file.
    const std::size_t start = d.rfind("startxref");
    if (start == std::string_view::npos) return std::nullopt;
    std::size_t i = start + 9;
    const auto x = zahl(d, i);
    // The offset has to lead to the word "xref" itself, which turns away files that keep their
    // table in a stream.
    if (!x || static_cast<std::size_t>(*x) >= d.size() || d.substr(static_cast<std::size_t>(*x), 4) != "xref") return std::nullopt;
    tabelle = static_cast<std::size_t>(*x);
    i = tabelle + 4;
    std::map<int, std::size_t> orte;
    // The table is a run of sections: a first number and a count, then that many entries of
    // offset, generation and a letter. The word "trailer" is no digit and ends the loop.
    while (true) {
        while (i < d.size() && leer(d[i])) ++i;
        if (i >= d.size() || !ziffer(d[i])) break;
        // Initialisers in one declaration run from left to right, so both numbers are read in the
        // order of the text.
        const auto erste = zahl(d, i), anzahl = zahl(d, i);
        if (!erste || !anzahl) return std::nullopt;
        for (long long k = 0; k < *anzahl; ++k) {
            const auto ort = zahl(d, i), generation = zahl(d, i);
            while (i < d.size() && leer(d[i])) ++i;
            if (!ort || !generation || i >= d.size()) return std::nullopt;
            // The letter is consumed for free entries too, or the next entry would start on it.
            // Free entries are left out.
            if (d[i++] == 'n') orte[static_cast<int>(*erste + k)] = static_cast<std::size_t>(*ort);
        }
    }
    return orte;
}

std::optional<Teil> lesen(std::string_view d) {
    std::size_t tabelle = 0;
    const auto orte = querverweise(d, tabelle);
    if (!orte || orte->empty()) return std::nullopt;
    Teil t;
    // The keys are looked up from the table onwards, so the same words inside earlier objects
    // cannot match.
    const std::string_view anhang = d.substr(tabelle);
    const auto katalog = verweis_nach(anhang, "/Root");
    if (!katalog) return std::nullopt;
    t.katalog = *katalog;
    t.info = verweis_nach(anhang, "/Info").value_or(0);
    // The table is ordered by number, but an object's extent comes from its neighbour in the file,
    // hence the sort by offset. With objects at 15 and 120 and the table at 300, the pieces are
    // [15, 120) and [120, 300).
    std::vector<std::pair<std::size_t, int>> folge;
    for (const auto& [nummer, ort] : *orte) folge.emplace_back(ort, nummer);
    std::sort(folge.begin(), folge.end());
    // The last object ends where the table begins, so the table has to come after all of them.
    if (folge.back().first >= tabelle) return std::nullopt;
    t.kopf = d.substr(0, folge.front().first);
    for (std::size_t k = 0; k < folge.size(); ++k) {
        const std::size_t von = folge[k].first, bis = k + 1 < folge.size() ? folge[k + 1].first : tabelle;
        // Two numbers sharing one offset would give an empty piece and are refused here.
        if (bis > d.size() || von >= bis) return std::nullopt;
        const std::string_view stueck = d.substr(von, bis - von);
        std::size_t i = 0;
        const auto nummer = zahl(stueck, i), generation = zahl(stueck, i);
        // The end is searched from the back because a stream's data may contain the same word. If
        // the piece has no "obj" of its own, the search finds the one inside "endobj", and the
        // comparison of the positions below refuses it.
        const std::size_t obj = stueck.find("obj", i), ende = stueck.rfind("endobj");
        // An empty optional also differs from 0, so a missing generation is refused like any other
        // than 0.
        if (!nummer || *nummer != folge[k].second || generation != 0 || obj == std::string_view::npos || ende == std::string_view::npos ||
            ende < obj + 3)
            return std::nullopt;
        t.objekte.push_back({folge[k].second, stueck.substr(obj + 3, ende - obj - 3)});
    }
    // If the catalog names no page tree, no object matches in the next loop, the page list stays
    // empty and the file is refused.
    for (const Objekt& o : t.objekte)
        if (o.nummer == t.katalog) t.seitenbaum = verweis_nach(o.koerper, "/Pages").value_or(0);
    for (const Objekt& o : t.objekte) {
        if (o.nummer != t.seitenbaum) continue;
        // A search starting at npos gives npos again, so the three can be chained and tested
        // together.
        const std::size_t kinder = o.koerper.find("/Kids"), auf = o.koerper.find('[', kinder), zu = o.koerper.find(']', auf);
        if (kinder == std::string_view::npos || auf == std::string_view::npos || zu == std::string_view::npos) return std::nullopt;
        const std::string_view liste = o.koerper.substr(auf + 1, zu - auf - 1);
        // "4 0 R 9 0 R" gives the pages 4 and 9. The kids are taken to be the pages themselves, so
        // the tree has to be flat.
        for (std::size_t i = 0;;) {
            const auto n = zahl(liste, i), g = zahl(liste, i);
            if (!n) break;
            while (i < liste.size() && leer(liste[i])) ++i;
            if (!g || i >= liste.size() || liste[i++] != 'R') return std::nullopt;
            t.seiten.push_back(static_cast<int>(*n));
        }
    }
    if (t.seiten.empty()) return std::nullopt;
    return t;
}

using Nummern = std::map<int, int>;

// Copies a dictionary or other object text with its references renumbered, up to the keyword
// "stream" (where it stops: a stream's data is copied as it is). False on a reference to an object
// left out.
bool umnummern(std::string_view s, const Nummern& neu, std::string& aus, std::size_t& halt) {
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        // Text such as "(see 3 0 R)" must not be renumbered, so strings are copied whole.
        if (c == '(') {  // a literal string: balanced parentheses, backslash escapes
            const std::size_t von = i++;
            for (int tiefe = 1; i < s.size() && tiefe > 0; ++i) {
                // Skips the escaped character, so an escaped parenthesis does not change the
                // depth. A backslash at the very end moves i past the end; substr shortens the
                // length then.
                if (s[i] == '\\') ++i;
                else if (s[i] == '(') ++tiefe;
                else if (s[i] == ')') --tiefe;
            }
            aus.append(s.substr(von, i - von));
        } else if (c == '/') {  // a name: digits in it are no numbers
            const std::size_t von = i++;
            while (i < s.size() && regulaer(s[i])) ++i;
            aus.append(s.substr(von, i - von));
        } else if (ziffer(c)) {
            // A number may start a reference, "12 0 R", which is decided by looking ahead: j ends
            // the digits, k the generation, r stands on the possible R. With 12 mapped to 30 the
            // output is "30 0 R".
            std::size_t j = i;
            while (j < s.size() && ziffer(s[j])) ++j;
            std::size_t k = j;
            const bool ganz = j == s.size() || !regulaer(s[j]);
            const auto gen = ganz && k < s.size() && leer(s[k]) ? zahl(s, k) : std::nullopt;
            std::size_t r = k;
            while (r < s.size() && leer(s[r])) ++r;
            // The R has to be a token of its own, so a longer word that begins with R is no
            // reference.
            if (gen && k > j && leer(s[j]) && r < s.size() && s[r] == 'R' && (r + 1 == s.size() || !regulaer(s[r + 1]))) {
                int alt = 0;
                std::from_chars(s.data() + i, s.data() + j, alt);
                const auto it = neu.find(alt);
                if (it == neu.end() || *gen != 0) return false;
                aus += std::to_string(it->second) + " 0 R";
                i = r + 1;
            } else {
                while (j < s.size() && regulaer(s[j])) ++j;  // the rest of a real number
                aus.append(s.substr(i, j - i));
                // Goes on right after this number, not after the one looked ahead at: in "1 5 0 R"
                // the 1 is copied alone and "5 0 R" is still seen as a reference.
                i = j;
            }
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            std::size_t j = i;
            while (j < s.size() && regulaer(s[j])) ++j;
            // Compares the whole token, so "endstream" does not stop the copy. halt points at the
            // keyword, which is not yet copied.
            if (s.substr(i, j - i) == "stream") {
                halt = i;
                return true;
            }
            aus.append(s.substr(i, j - i));
            i = j;
        } else {
            aus += c;
            ++i;
        }
    }
    halt = s.size();
    return true;
}

// Subset fonts are tagged by their descriptor's number; tags must stay apart once files are joined.
void kennung_erneuern(std::string& text, int nummer) {
    const std::string_view schluessel = "/FontName /";
    const std::size_t pos = text.find(schluessel);
    if (pos == std::string::npos) return;
    const std::size_t tag = pos + schluessel.size();
    // A tag is six capitals followed by '+'; any other font name stays as it is.
    if (tag + kennung_buchstaben + 2 > text.size() || text[tag + kennung_buchstaben + 1] != '+') return;
    for (int k = 0; k <= kennung_buchstaben; ++k)
        if (!std::isupper(static_cast<unsigned char>(text[tag + static_cast<std::size_t>(k)]))) return;
    text[tag] = 'Q';
    // Writes the number in base 26, lowest digit first: 30 gives E (30 % 26 = 4), then B, then A
    // three times, so the tag is QEBAAA. The length stays the same, and numbers below 26^5 give
    // different tags.
    for (int k = 1, n = nummer; k <= kennung_buchstaben; ++k, n /= 26) text[tag + static_cast<std::size_t>(k)] = static_cast<char>('A' + n % 26);
}

// Collects the joined file and the offset of each object. Every number from 1 to the highest has
// to be written once before abschliessen, because the table lists them all as in use. abschliessen
// comes last and once, as it gives the data away.
class Ausgabe {
public:
    explicit Ausgabe(std::string_view kopf) { daten_.append(kopf.data(), static_cast<qsizetype>(kopf.size())); }
    void reservieren(qsizetype n) { daten_.reserve(n); }
    void objekt(int nummer, std::string_view koerper) {
        if (orte_.size() <= static_cast<std::size_t>(nummer)) orte_.resize(static_cast<std::size_t>(nummer) + 1, 0);
        // The offset is taken before the object's first byte is appended. koerper follows "obj"
        // directly and so has to begin with its own whitespace.
        orte_[static_cast<std::size_t>(nummer)] = daten_.size();
        daten_ += std::to_string(nummer) + " 0 obj";
        daten_.append(koerper.data(), static_cast<qsizetype>(koerper.size()));
        daten_ += "endobj\n";
    }
    QByteArray abschliessen(int info) {
        const qsizetype tabelle = daten_.size();
        daten_ += "xref\n0 " + std::to_string(orte_.size()) + "\n0000000000 65535 f \n";
        char zeile[32];
        for (std::size_t n = 1; n < orte_.size(); ++n) {
            // The format requires entries of exactly 20 bytes: 10 digits, a space, 5 digits, a
            // space, the letter, a space and the line feed.
            std::snprintf(zeile, sizeof zeile, "%010lld 00000 n \n", static_cast<long long>(orte_[n]));
            daten_ += zeile;
        }
        daten_ += "trailer\n<<\n/Size " + std::to_string(orte_.size()) + "\n";
        if (info > 0) daten_ += "/Info " + std::to_string(info) + " 0 R\n";
        daten_ += "/Root " + std::to_string(katalog_nr) + " 0 R\n>>\nstartxref\n" + std::to_string(tabelle) + "\n%%EOF\n";
        // daten_ is a member, so without the move it would be copied.
        return std::move(daten_);
    }

private:
    QByteArray daten_;
    std::vector<qsizetype> orte_{0};
};

bool uebertragen(Ausgabe& aus, const Objekt& o, int nummer, const Nummern& neu) {
    std::string text;
    std::size_t halt = 0;
    if (!umnummern(o.koerper, neu, text, halt)) return false;
    // Runs before the stream is appended, so the search for the tag cannot hit binary data.
    kennung_erneuern(text, nummer);
    // From "stream" on the bytes are taken over unchanged, so the length given in the dictionary
    // still holds.
    text.append(o.koerper.substr(halt));
    aus.objekt(nummer, text);
    return true;
}

}  // namespace

QByteArray pdf_zusammenfuegen(const std::vector<QByteArray>& teile) {
    std::vector<Teil> gelesen;
    qsizetype umfang = 0;
    for (const QByteArray& d : teile) {
        // The parts keep views into teile, which stays alive until the function returns.
        auto t = lesen(std::string_view(d.constData(), static_cast<std::size_t>(d.size())));
        if (!t) return {};
        gelesen.push_back(std::move(*t));
        umfang += d.size();
    }
    if (gelesen.empty()) return {};
    // The first part's catalog and information stand for the whole; every page tree becomes the one.
    int naechste = seitenbaum_nr + 1;
    const int info = gelesen.front().info > 0 ? naechste++ : 0;
    std::vector<Nummern> neu(gelesen.size());
    std::vector<int> kinder;
    // Numbers are given out before anything is written, because the page tree, written second,
    // lists the pages of all parts. If two parts each hold catalog, information, tree, a page and
    // its content, the first gets 1, 3, 2, 4 and 5, and the second's page and content become 6 and
    // 7.
    for (std::size_t k = 0; k < gelesen.size(); ++k) {
        const Teil& t = gelesen[k];
        // References from any part to its own tree, such as a page's parent, lead to the common
        // one.
        neu[k][t.seitenbaum] = seitenbaum_nr;
        if (k == 0) {
            neu[k][t.katalog] = katalog_nr;
            if (info > 0) neu[k][t.info] = info;
        }
        for (const Objekt& o : t.objekte)
            if (o.nummer != t.katalog && o.nummer != t.info && o.nummer != t.seitenbaum) neu[k][o.nummer] = naechste++;
        for (const int s : t.seiten) {
            const auto it = neu[k].find(s);
            // A listed page that is not among the part's objects fails the join.
            if (it == neu[k].end()) return {};
            kinder.push_back(it->second);
        }
    }
    Ausgabe aus(gelesen.front().kopf);
    // Only spares reallocations; the sixteenth is room for longer numbers and the new table.
    aus.reservieren(umfang + umfang / 16);
    std::string baum = "\n<<\n/Type /Pages\n/Kids\n[\n";
    for (const int s : kinder) baum += std::to_string(s) + " 0 R\n";
    baum += "]\n/Count " + std::to_string(kinder.size()) + "\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>\n";
    for (const Objekt& o : gelesen.front().objekte)
        if (o.nummer == gelesen.front().katalog && !uebertragen(aus, o, katalog_nr, neu.front())) return {};
    aus.objekt(seitenbaum_nr, baum);
    for (std::size_t k = 0; k < gelesen.size(); ++k)
        for (const Objekt& o : gelesen[k].objekte) {
            // Catalogs and information of later parts have no new number and are dropped here; a
            // reference to them from a kept object makes uebertragen fail. Catalog and tree are
            // skipped because they are already written.
            const auto it = neu[k].find(o.nummer);
            if (it == neu[k].end() || it->second == katalog_nr || it->second == seitenbaum_nr) continue;
            if (!uebertragen(aus, o, it->second, neu[k])) return {};
        }
    return aus.abschliessen(info);
}

}  // namespace vemdo
