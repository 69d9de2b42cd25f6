// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/lesefehler.h"

#include <filesystem>

namespace vemdo {

// Puts into words why a file was not read: first by the kind of failure the reader reported, then
// by looking at the path, with a general text when neither explains it.
std::string lesefehler_text(const EingeleseneDatei& e, const std::string& pfad) {
    namespace fs = std::filesystem;
    if (e.art == EingeleseneDatei::Art::zu_gross) return "die Datei ist zu groß";
    if (e.art == EingeleseneDatei::Art::keine_datei) return "keine gewöhnliche Datei (eine benannte Pipe oder ein Gerät)";
    std::error_code fehler;
    // Does not follow a link, so one without a target is not called missing.
    const fs::file_status status = fs::symlink_status(pfad, fehler);
    if (status.type() == fs::file_type::not_found) return "die Datei gibt es nicht";
    if (fs::is_directory(pfad, fehler)) return "ein Ordner, keine Datei";
    return "die Datei kann nicht gelesen werden";
}

}  // namespace vemdo
