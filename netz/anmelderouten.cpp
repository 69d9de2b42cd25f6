// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/anmelderouten.h"

#include "netz/tischrouten.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QUrl>

namespace vemdo {

// Passes each request for the check-in page to the Anmeldestelle and turns its Tischantwort into
// the HTTP answer. The route holds stelle by reference, so stelle must live as long as the server
// can call the route.
void anmelderouten_anmelden(Netzserver& server, Anmeldestelle& stelle) {
    server.http().route(QString::fromUtf8(anmeldung_pfad.data(), static_cast<qsizetype>(anmeldung_pfad.size())),
                        [&stelle](const QHttpServerRequest& r) {
                            // The query stays percent-encoded here: decoding it before the form is
                            // split would turn an encoded "&" inside a name into a field
                            // separator.
                            const Tischantwort a = stelle.beantworten({anfragemethode(r.method()), r.url().query(QUrl::FullyEncoded).toStdString(),
                                                                       r.body().toStdString(), r.value("Content-Type").toStdString(),
                                                                       r.remoteAddress().toString().toStdString()});
                            QHttpServerResponse x = als_antwort(a);
                            if (a.status == 405) x.addHeader("Allow", "GET, HEAD, POST");
                            return x;
                        });
}

}  // namespace vemdo
