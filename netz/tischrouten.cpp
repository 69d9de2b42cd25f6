// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/tischrouten.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>

namespace vemdo {

// Connects the HTTP server to the table pages: a request is copied into a plain Tischanfrage, the
// Tischmeldestelle answers it, and its Tischantwort is turned back into Qt's response. Methods
// other than GET, HEAD and POST all become "ANDERE", which the answerer meets with a 405.
std::string anfragemethode(QHttpServerRequest::Method m) {
    switch (m) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Post: return "POST";
    default: return "ANDERE";
    }
}

QHttpServerResponse als_antwort(const Tischantwort& a) {
    QHttpServerResponse x(QByteArray::fromStdString(a.typ), QByteArray::fromStdString(a.html), static_cast<QHttpServerResponse::StatusCode>(a.status));
    // An empty tag or a wait of 0 means the header is left out, not sent empty.
    if (!a.etag.empty()) x.addHeader("ETag", QByteArray::fromStdString(a.etag));
    if (a.erneut_nach > 0) x.addHeader("Retry-After", QByteArray::number(a.erneut_nach));
    return x;
}

namespace {

Tischanfrage anfrage_von(const QString& link, const QHttpServerRequest& r) {
    return {anfragemethode(r.method()),
            link.toStdString(),
            r.body().toStdString(),
            r.value("Content-Type").toStdString(),
            r.remoteAddress().toString().toStdString(),
            r.value("If-None-Match").toStdString()};
}

}  // namespace

// Both handlers keep a reference to stelle, so it must outlive the server's use of these routes.
void tischrouten_anmelden(Netzserver& server, Tischmeldestelle& stelle) {
    server.http().route("/tisch/<arg>/stand", [&stelle](const QString& link, const QHttpServerRequest& r) {
        return als_antwort(stelle.stand(anfrage_von(link, r)));
    });
    server.http().route("/tisch/<arg>", [&stelle](const QString& link, const QHttpServerRequest& r) {
        return als_antwort(stelle.beantworten(anfrage_von(link, r)));
    });
}

}  // namespace vemdo
