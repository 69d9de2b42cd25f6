// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/qt/qt_befehle.h"

#include "cli/kommandozeile.h"
#include "cli/qt/netz_befehl.h"
#include "cli/qt/pdf_ausgabe.h"
#include "cli/qt/veroeffentlichen_befehl.h"
#include "unterlagen/aus_tabellenlauf.h"
#include "unterlagen/aus_turnierleitung.h"

#include <filesystem>

namespace vemdo {

// Runs the commands that need Qt as a whole and supplies the PDF steps that the command line calls
// once its data is ready. The order of the checks matters: --netz comes first, so a call that also
// has --veroeffentlichen runs the server, not the single upload. An empty result says that the
// call is none of these commands.
std::optional<int> QtBefehle::befehl(const Aufruf& a, std::ostream& out, std::ostream& err) {
    // They run Qt's network (the first its event loop too); none changes the file.
    if (a.turnier.netz) return netz_bedienen(a, out, err);
    if (a.turnier.webseite) return webseite_ausgeben(a, out, err);
    if (a.turnier.veroeffentlichen) return veroeffentlichen_einmal(a, out, err);
    return std::nullopt;
}

PdfGeschrieben QtBefehle::lauf_pdf(const Aufruf& a, const Turnier& tu, const std::vector<std::string>& tabelle) {
    // Holds the address of a's settings, and only with a result file; otherwise the pointer is
    // null.
    const Laufangaben angaben{"Vemdo Turnier", heutiges_datum(), a.ergebnisdatei ? &a.einstellungen : nullptr};
    return pdf_schreiben(a, unterlagen_aus_lauf(tu, angaben), tabelle);
}

PdfGeschrieben QtBefehle::turnier_pdf(const Aufruf& a, const Turnierleitung& tl, const std::string& pfad,
                                      const std::vector<std::string>& tabelle) {
    // The file name without its folder and last extension: "x/abend.txt" gives "abend".
    const std::string name = std::filesystem::path(pfad).stem().string();
    return pdf_schreiben(a, unterlagen_aus_turnier(tl, name, heutiges_datum()), tabelle);
}

PdfGeschrieben QtBefehle::serie_pdf(const Aufruf& a, const Serienstand& s) { return serien_pdf_schreiben(a, s); }

int vemdo_tabelle(const std::vector<std::string>& argumente, std::ostream& out, std::ostream& err) {
    QtBefehle qt;
    return kommandozeile(argumente, out, err, &qt);
}

}  // namespace vemdo
