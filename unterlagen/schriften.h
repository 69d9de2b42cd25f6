// SPDX-License-Identifier: GPL-3.0-or-later
// The typeface of every document, loaded from Debian's font files (Liberation Sans, else DejaVu
// Sans), so that a PDF embeds the same face on every machine, umlauts and ß included.
#pragma once

#include <QString>

namespace vemdo {

// The family to use; loads the files on the first call (a QGuiApplication must exist). Without
// any of the files, the platform's sans-serif face.
QString dokument_schrift();

}  // namespace vemdo
