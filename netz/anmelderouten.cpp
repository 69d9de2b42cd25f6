// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/anmelderouten.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QUrl>

namespace vemdo {

namespace {

std::string methode_von(QHttpServerRequest::Method m) {
    switch (m) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Post: return "POST";
    default: return "ANDERE";
    }
}

}  // namespace

void anmelderouten_anmelden(Netzserver& server, Anmeldestelle& stelle) {
    server.http().route(QString::fromUtf8(anmeldung_pfad.data(), static_cast<qsizetype>(anmeldung_pfad.size())),
                        [&stelle](const QHttpServerRequest& r) {
                            const Tischantwort a = stelle.beantworten({methode_von(r.method()), r.url().query(QUrl::FullyEncoded).toStdString(),
                                                                       r.body().toStdString(), r.value("Content-Type").toStdString(),
                                                                       r.remoteAddress().toString().toStdString()});
                            QHttpServerResponse x(QByteArray::fromStdString(a.typ), QByteArray::fromStdString(a.html),
                                                  static_cast<QHttpServerResponse::StatusCode>(a.status));
                            if (a.status == 405) x.addHeader("Allow", "GET, HEAD, POST");
                            if (a.erneut_nach > 0) x.addHeader("Retry-After", QByteArray::number(a.erneut_nach));
                            return x;
                        });
}

}  // namespace vemdo
