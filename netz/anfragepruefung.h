// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of one connection checked before the HTTP server parses them: the size of the
// request line and headers, of the body, and the form of the request line and header lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vemdo {

class Anfragepruefung {
public:
    // Takes the next bytes of the connection; 0 while everything is within the limits, else the
    // HTTP status to answer (400, 411, 413, 414, 431); after a status it takes nothing more.
    int aufnehmen(std::string_view bytes);
    bool mitten_in_anfrage() const { return !kopf_.empty() || rest_rumpf_ > 0; }
    int fertige_anfragen() const { return fertig_; }

private:
    int kopf_pruefen(std::size_t& rumpf) const;  // the complete head in kopf_: 0 (and the body's length) or the status
    int kopf_fertig();

    std::string kopf_;
    std::size_t rest_rumpf_ = 0;
    int fertig_ = 0;
    int status_ = 0;
};

}  // namespace vemdo
