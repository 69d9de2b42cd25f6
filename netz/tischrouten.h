// SPDX-License-Identifier: GPL-3.0-or-later
// The tables' pages on the phone pages' server: /tisch/LINK, GET and POST, behind the server's
// guard, answered by a Tischmeldestelle; /tisch/LINK/stand for an open page to follow its table.
#pragma once

#include "netz/netzserver.h"
#include "netz/tischmeldestelle.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>

#include <string>

namespace vemdo {

void tischrouten_anmelden(Netzserver& server, Tischmeldestelle& stelle);

// What the table pages and the door page share: the request's method as their answerers name it,
// and their answer as Qt's, with its ETag and Retry-After where set.
std::string anfragemethode(QHttpServerRequest::Method m);
QHttpServerResponse als_antwort(const Tischantwort& a);

}  // namespace vemdo
