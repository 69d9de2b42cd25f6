// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of one connection checked before the HTTP server parses them: the size of the
// request line and headers, of the body, the form of the request line and header lines, the
// Host that HTTP/1.1 requires, and what the request asks of its answer and its connection.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vemdo {

// What the last complete request asks of its answer.
struct Anfrageart {
    bool ohne_rumpf = false;  // HEAD: the head of the answer alone
    bool schliessen = false;  // "Connection: close" or HTTP/1.0: the connection ends after the answer
};

class Anfragepruefung {
public:
    // Takes the next bytes of the connection; 0 while everything is within the limits, else the
    // HTTP status to answer (400, 411, 413, 414, 431); after a status it takes nothing more.
    int aufnehmen(std::string_view bytes);
    bool mitten_in_anfrage() const { return !kopf_.empty() || rest_rumpf_ > 0; }
    int fertige_anfragen() const { return fertig_; }
    const Anfrageart& letzte() const { return letzte_; }

private:
    // The complete head in kopf_: 0 (with the body's length and what it asks) or the status.
    int kopf_pruefen(std::size_t& rumpf, Anfrageart& art) const;
    int kopf_fertig();

    std::string kopf_;
    std::size_t rest_rumpf_ = 0;
    int fertig_ = 0;
    int status_ = 0;
    Anfrageart naechste_, letzte_;
};

}  // namespace vemdo
