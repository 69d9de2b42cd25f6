// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/tischrouten.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>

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

void tischrouten_anmelden(Netzserver& server, Tischmeldestelle& stelle) {
    server.http().route("/tisch/<arg>", [&stelle](const QString& link, const QHttpServerRequest& r) {
        const Tischanfrage anfrage{methode_von(r.method()), link.toStdString(), r.body().toStdString(), r.value("Content-Type").toStdString(),
                                   r.remoteAddress().toString().toStdString()};
        const Tischantwort a = stelle.beantworten(anfrage);
        return QHttpServerResponse(QByteArray::fromStdString(a.typ), QByteArray::fromStdString(a.html),
                                   static_cast<QHttpServerResponse::StatusCode>(a.status));
    });
}

}  // namespace vemdo
