// Replaces a file as a whole: the content goes to a temporary file in the same folder, which
// is renamed over the target only once everything is written, so a failed save never leaves a
// truncated file where a good one was.
#pragma once

#include <string>
#include <string_view>

namespace vemdo {

enum class Schreibergebnis {
    geschrieben,
    nicht_erstellt,  // the file (or its temporary twin) could not be created or put in place
    schreibfehler,   // writing the content failed after the file was created
};

Schreibergebnis datei_ersetzen(const std::string& pfad, std::string_view inhalt);

}  // namespace vemdo
