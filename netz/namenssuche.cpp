// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/namenssuche.h"

#include "leitung/namen/namensschluessel.h"

#include <array>
#include <utility>

namespace vemdo {

namespace {

// Brings names and searches into two folded forms and compares like with like, so "Müller" is
// found by "müller", "mueller" and "muller". For the second form suchform rewrites umlauts before
// namen_falten, because folding would already have taken their dots.
std::string umlaute_umschreiben(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> umlaute{{
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}}};
    std::string aus;
    while (!text.empty()) {
        bool ersetzt = false;
        for (const auto& [umlaut, umschrift] : umlaute)
            if (text.starts_with(umlaut)) {
                aus += umschrift;
                text.remove_prefix(umlaut.size());
                ersetzt = true;
                break;
            }
        if (!ersetzt) {
            // Copies a single byte; other multi-byte characters pass through whole, byte after
            // byte.
            aus += text.front();
            text.remove_prefix(1);
        }
    }
    return aus;
}

std::string ohne_raender(std::string s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

Suchform suchform(std::string_view text) {
    return {ohne_raender(namen_falten(text)), ohne_raender(namen_falten(umlaute_umschreiben(text)))};
}

bool gefunden(const Suchform& suche, const Suchform& name) {
    // An empty text is contained in every name, so without this line a search of blanks would find
    // everybody.
    if (suche.ohne_punkte.empty()) return false;
    return name.ohne_punkte.find(suche.ohne_punkte) != std::string::npos ||
           name.umschrieben.find(suche.umschrieben) != std::string::npos;
}

}  // namespace vemdo
