// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bausteine/spielersuche.h"

namespace vemdo {

namespace {

// Folds the search text once and then tests player after player against it: first for the exact
// start number, then for a hit in the folded name or club.
constexpr int max_nummernstellen = 3;  // start numbers run to 280

}  // namespace

Spielersuche::Spielersuche(const QString& text) : form_(suchform(text.toStdString())) {
    const std::string& s = form_.ohne_punkte;
    // The length limit keeps std::stoi from overflowing. "007" gives 7, while "1234" leaves
    // nummer_ at 0 and is searched only as text.
    if (!s.empty() && s.size() <= max_nummernstellen && s.find_first_not_of("0123456789") == std::string::npos) nummer_ = std::stoi(s);
}

bool Spielersuche::passt(int nr, const std::string& name, const std::string& verein) const {
    if (leer()) return true;
    if (nummer_ > 0 && nr == nummer_) return true;
    return gefunden(form_, suchform(name)) || gefunden(form_, suchform(verein));
}

bool Spielersuche::passt(int nr, const QString& name, const QString& verein) const {
    return passt(nr, name.toStdString(), verein.toStdString());
}

}  // namespace vemdo
