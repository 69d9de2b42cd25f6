// SPDX-License-Identifier: GPL-3.0-or-later
// "--veroeffentlichen URL": the evening's pages to the club's web space, once, or with --netz for
// as long as the server runs. The command line logs in with the user's ~/.netrc or SSH key and
// agent; a password in the call is refused, an unknown server only trusted with
// --host-schluessel-annehmen.
#pragma once

#include "cli/optionen.h"
#include "netz/veroeffentlichung/veroeffentlicher.h"

#include <functional>
#include <memory>
#include <ostream>

namespace vemdo {

class Turnierleitung;

// What a season (--serie) adds to the evening's pages: its standings beside them, linked both ways.
using Serienzusatz = std::function<void(Webdateien&)>;

int veroeffentlichen_einmal(const Aufruf& a, std::ostream& out, std::ostream& err);

// For --netz: the publisher of the file's pages, its state lines written to out; nullptr with the
// reason in err when the address cannot serve.
std::unique_ptr<Veroeffentlicher> veroeffentlicher_starten(const Aufruf& a, std::ostream& out, std::ostream& err, Serienzusatz& zusatz);

// Hands the tournament's pages over; at once when a round was drawn or the tournament finished since the last time.
void veroeffentlichen_nach(Veroeffentlicher* v, const std::shared_ptr<const Turnierleitung>& tl, int& runden_zuletzt,
                           const Serienzusatz& zusatz);

}  // namespace vemdo
