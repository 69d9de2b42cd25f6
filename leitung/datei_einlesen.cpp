// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei_einlesen.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vemdo {

// Reads a file into memory in binary chunks and returns either its content or the reason for
// failing. The path is examined first so that a missing file and a folder get their own reasons,
// and the limit is checked again while reading.
std::variant<std::string, Lesefehler> datei_einlesen(const std::string& pfad, std::uintmax_t max_bytes) {
    namespace fs = std::filesystem;
    std::error_code fehler;
    const fs::file_status status = fs::status(pfad, fehler);
    if (status.type() == fs::file_type::not_found) return Lesefehler::fehlt;
    if (status.type() == fs::file_type::directory) return Lesefehler::ordner;
    // A regular file is measured first; a pipe or device is read up to the limit.
    if (status.type() == fs::file_type::regular && fs::file_size(pfad, fehler) > max_bytes) return Lesefehler::zu_gross;
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return Lesefehler::unlesbar;
    std::string inhalt;
    char puffer[1 << 16];
    // The last chunk usually fails as a read but still delivers bytes: of 70,000 bytes, the second
    // read fails with 4,464 in the buffer.
    while (datei.read(puffer, sizeof puffer) || datei.gcount() > 0) {
        inhalt.append(puffer, static_cast<std::size_t>(datei.gcount()));
        // Content of exactly max_bytes is accepted.
        if (inhalt.size() > max_bytes) return Lesefehler::zu_gross;
    }
    // Reaching the end also stops the loop, so only bad() tells a read error from it.
    if (datei.bad()) return Lesefehler::unlesbar;
    return inhalt;
}

std::string lesefehler_text(Lesefehler f) {
    switch (f) {
    case Lesefehler::fehlt: return "die Datei gibt es nicht";
    case Lesefehler::ordner: return "ein Ordner, keine Datei";
    case Lesefehler::zu_gross: return "die Datei ist zu groß";
    case Lesefehler::unlesbar: break;
    }
    return "die Datei kann nicht gelesen werden";
}

}  // namespace vemdo
