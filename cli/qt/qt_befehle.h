// SPDX-License-Identifier: GPL-3.0-or-later
// The part of the command line that needs Qt: the documents as PDF, and every whole command
// that needs Qt (befehl). The Qt program and the tests run the command line with it.
#pragma once

#include "cli/qt_teil.h"

namespace vemdo {

class QtBefehle final : public QtTeil {
public:
    std::optional<int> befehl(const Aufruf& a, std::ostream& out, std::ostream& err) override;
    PdfGeschrieben lauf_pdf(const Aufruf& a, const Turnier& tu, const std::vector<std::string>& tabelle) override;
    PdfGeschrieben turnier_pdf(const Aufruf& a, const Turnierleitung& tl, const std::string& pfad,
                               const std::vector<std::string>& tabelle) override;
    PdfGeschrieben serie_pdf(const Aufruf& a, const Serienstand& s) override;
};

}  // namespace vemdo
