// SPDX-License-Identifier: GPL-3.0-or-later
// Replaces a file as a whole: the content goes to a temporary file in the same folder, which
// is put in place of the target only once everything is written, so a failed save never leaves a
// truncated file where a good one was. Where the file system allows, the temporary file has no
// name until it is complete, so that a writer that dies midway leaves nothing behind. A symbolic
// link is written through: the file it points to is replaced and the link stays.
#pragma once

#include <string>
#include <string_view>

namespace vemdo {

enum class Schreibergebnis {
    geschrieben,
    nicht_erstellt,  // the file (or its temporary twin) could not be created or put in place
    schreibfehler,   // writing the content failed after the file was created
};

enum class Zwischendatei {
    unbenannt_wo_moeglich,  // nameless until complete; a named one where the file system has none
    benannt,                // a hidden name beside the target from the start
};

Schreibergebnis datei_ersetzen(const std::string& pfad, std::string_view inhalt,
                               Zwischendatei zwischen = Zwischendatei::unbenannt_wo_moeglich);

}  // namespace vemdo
