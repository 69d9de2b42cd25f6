// SPDX-License-Identifier: GPL-3.0-or-later
// Joins PDF files into one with qpdf: their pages in order, the first file's information (title,
// creator) and catalog; the tags of subset fonts made distinct, since each part names its own
// subsets alike. A part that is damaged in any way is refused rather than repaired.
#pragma once

#include <QByteArray>

#include <string>
#include <vector>

namespace vemdo {

struct Zusammengefuegt {
    QByteArray daten;    // the joined file; empty when refused
    std::string fehler;  // why refused, in German; empty when joined
    explicit operator bool() const { return fehler.empty(); }
};

Zusammengefuegt pdf_zusammenfuegen(const std::vector<QByteArray>& teile);

}  // namespace vemdo
