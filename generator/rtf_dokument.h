// SPDX-License-Identifier: GPL-3.0-or-later
// Formatted text as the RTF writer takes it: paragraphs of runs, each run with its typeface,
// size and style. Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

namespace vemdo {

struct Textlauf {
    std::string text;
    std::string schrift;
    int halbpunkte = 24;  // size in half-points: 24 = 12 points
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
};

// An empty line is a paragraph with one empty run, which carries the line's font.
struct Absatz {
    std::vector<Textlauf> laeufe;
};

struct RtfDokument {
    std::vector<Absatz> absaetze;
    std::vector<int> tabstopps;  // of every paragraph, in twips; none: the reader's default stops
};

// One paragraph per line, all in one typeface and size, no style.
RtfDokument dokument_aus_zeilen(const std::vector<std::string>& zeilen, const std::string& schrift, int halbpunkte);

}  // namespace vemdo
