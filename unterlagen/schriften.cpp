// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/schriften.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace vemdo {

namespace {

// Registers font files with Qt and names the family to draw with: laden() tries the pairs of
// kandidaten in order and falls back to a generic sans-serif name, and dokument_schrift() runs it
// once and keeps the answer for later calls.
struct Schriftdateien {
    const char* normal;
    const char* fett;
};

// Liberation Sans first: it is narrower, so long names need less shrinking.
constexpr std::array<Schriftdateien, 2> kandidaten{{
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
     "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
}};

QString laden() {
    for (const Schriftdateien& k : kandidaten) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(k.normal));
        if (id < 0) continue;
        // The result is not looked at: a missing bold file does not reject the pair, since the
        // family comes from the normal file's id.
        QFontDatabase::addApplicationFont(QString::fromLatin1(k.fett));
        const QStringList familien = QFontDatabase::applicationFontFamilies(id);
        if (!familien.isEmpty()) return familien.constFirst();
    }
    return QStringLiteral("Sans Serif");
}

}  // namespace

QString dokument_schrift() {
    static const QString familie = laden();
    return familie;
}

}  // namespace vemdo
