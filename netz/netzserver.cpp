// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/netzserver.h"

#include "netz/ressourcen.h"
#include "text/formular.h"

#include <QHttpServerResponse>
#include <QTime>

#include <functional>

namespace vemdo {

namespace {

using Status = QHttpServerResponse::StatusCode;

// Serves the tournament's pages to phones from a set built in advance. zeigen hands over a fixed
// state, folgen a source to be asked again; both mark the pages as stale and, while the server
// listens, start the timer bau_. bauen then renews gezeigt_, stand_ and seiten_ together. A page,
// search or status request calls it through aktuell first, so it does not have to wait for the
// timer. Files under /res/ are kept separately in ressourcen_.
constexpr char sicherheitsrichtlinie[] =
    "default-src 'none'; style-src 'self'; script-src 'self'; connect-src 'self'; img-src 'self'; "
    "form-action 'self'; base-uri 'none'; frame-ancestors 'none'";

bool nur_lesend(const QHttpServerRequest& r) {
    return r.method() == QHttpServerRequest::Method::Get || r.method() == QHttpServerRequest::Method::Head;
}

QHttpServerResponse nicht_erlaubt() {
    QHttpServerResponse a("text/plain; charset=utf-8", "Diese Seite kann nur gelesen werden.\n", Status::MethodNotAllowed);
    a.addHeader("Allow", "GET, HEAD");
    return a;
}

QHttpServerResponse nicht_gefunden() {
    return QHttpServerResponse("text/plain; charset=utf-8", "Diese Seite gibt es nicht.\n", Status::NotFound);
}

QHttpServerResponse mit_schutzkopf(QHttpServerResponse&& a) {
    // The policy admits scripts and styles from the server's own addresses only, so inline ones in
    // a page would be ignored by the browser.
    a.addHeader("Content-Security-Policy", sicherheitsrichtlinie);
    a.addHeader("X-Content-Type-Options", "nosniff");
    a.addHeader("Referrer-Policy", "no-referrer");
    // no-cache lets a browser keep the page but makes it ask each time, which is what the ETag and
    // the 304 answers are for.
    a.addHeader("Cache-Control", "no-cache");
    return std::move(a);
}

// The answer for a client that has this very version: 304 without a body.
QHttpServerResponse mit_etag(const QHttpServerRequest& r, const QByteArray& etag, QByteArray typ, QByteArray inhalt) {
    // Compares the header as a whole; a list of tags or a weak "W/" tag does not match and simply
    // gets the full answer.
    if (r.value("If-None-Match") == etag) {
        QHttpServerResponse a(Status::NotModified);
        a.addHeader("ETag", etag);
        return a;
    }
    QHttpServerResponse a(std::move(typ), std::move(inhalt), Status::Ok);
    a.addHeader("ETag", etag);
    return a;
}

QByteArray html_typ() { return "text/html; charset=utf-8"; }

}  // namespace

std::string stand_jetzt() { return QTime::currentTime().toString("HH:mm").toStdString(); }

Netzserver::Netzserver(QObject* parent) : QObject(parent), waechter_(this) {
    routen();
    connect(&waechter_, &Waechter::anfrage_angenommen, this, &Netzserver::anfrage);
    bau_.setSingleShot(true);
    // With an interval of 0 the build runs once control is back in the event loop, so several
    // changes in a row cost one build.
    bau_.setInterval(0);
    connect(&bau_, &QTimer::timeout, this, &Netzserver::bauen);
    // Gives gezeigt_ an empty tournament from the start, because bauen dereferences it without a
    // test.
    zeigen(Turnierleitung());
}

void Netzserver::routen() {
    for (const char* adresse : {"/", "/runde", "/platzliste", "/rangliste", "/preisliste"})
        http_.route(adresse, [this, a = std::string(adresse)](const QHttpServerRequest& r) { return seite(r, a); });
    http_.route("/spieler/<arg>", [this](const QString& nr, const QHttpServerRequest& r) {
        // Only the digits of a start number as written on the pages: "/spieler/007" is no page.
        return seite(r, "/spieler/" + nr.toStdString());
    });
    http_.route("/suche", [this](const QHttpServerRequest& r) { return suche(r); });
    http_.route("/status", [this](const QHttpServerRequest& r) { return status(r); });
    http_.route("/res/<arg>", [this](const QString& name, const QHttpServerRequest& r) { return res(name, r); });
    http_.route("/favicon.ico", [this](const QHttpServerRequest& r) { return res(QStringLiteral("favicon.ico"), r); });  // where browsers look by themselves
    http_.afterRequest([](QHttpServerResponse&& a) { return mit_schutzkopf(std::move(a)); });
    // A mistyped address gets a line a phone shows, not an empty page.
    http_.setMissingHandler([](const QHttpServerRequest&, QHttpServerResponder&& antwort) {
        // This handler writes its answer itself, so it also has to add the headers itself.
        mit_schutzkopf(nicht_gefunden()).write(std::move(antwort));
    });
}

bool Netzserver::starten(const QHostAddress& adresse, quint16 port, QString& fehler) {
    // Frees the old address first, so starten can be called again to move the server; if the new
    // listen fails, the server stays stopped.
    anhalten();
    if (!waechter_.listen(adresse, port)) {
        fehler = QStringLiteral("Der Server kann %1:%2 nicht belegen: %3")
                     .arg(adresse.toString())
                     .arg(port)
                     .arg(waechter_.errorString());
        return false;
    }
    // Bound once: the HTTP server keeps following the guard through every listen.
    if (!http_.servers().contains(&waechter_)) http_.bind(&waechter_);
    veraltet_ = true;  // with the address now known
    bauen();
    return true;
}

void Netzserver::anhalten() {
    if (waechter_.isListening()) waechter_.close();
}

QString Netzserver::adresse() const {
    if (!laeuft()) return {};
    const QHostAddress a = waechter_.serverAddress();
    const QString host = a.protocol() == QAbstractSocket::IPv6Protocol ? "[" + a.toString() + "]" : a.toString();
    return QStringLiteral("http://%1:%2/").arg(host).arg(waechter_.serverPort());
}

// Copies the tournament, so the caller may go on changing its own.
void Netzserver::zeigen(const Turnierleitung& tl) { zeigen(std::make_shared<const Turnierleitung>(tl)); }

void Netzserver::zeigen(std::shared_ptr<const Turnierleitung> tl) {
    // Without this, bauen would ask the old source and overwrite the state given here. tl must not
    // be null, as its clock is read at once.
    quelle_ = nullptr;
    gezeigt_ = std::move(tl);
    rundenuhr_ = gezeigt_->rundenuhr();
    veraltet_ = true;
    if (laeuft()) bau_.start();
}

void Netzserver::folgen(Quelle quelle) {
    quelle_ = std::move(quelle);
    geaendert();
}

void Netzserver::geaendert() {
    const Turnierleitung* tl = quelle_ ? quelle_() : nullptr;
    // The clock is taken over right away, while the tournament itself is copied later, in bauen.
    rundenuhr_ = tl ? tl->rundenuhr() : Rundenuhr{};
    veraltet_ = true;
    if (laeuft()) bau_.start();
}

void Netzserver::bauen() {
    // Pages nobody can ask for are built once the server listens; at the desk each result would pay for them.
    if (!veraltet_ || !laeuft()) return;
    veraltet_ = false;
    if (quelle_) {
        const Turnierleitung* tl = quelle_();
        // Copies what the source points to, so gezeigt_ does not change under the pages built from
        // it; a null source result shows an empty tournament.
        gezeigt_ = std::make_shared<const Turnierleitung>(tl ? *tl : Turnierleitung());
    }
    stand_ = seitenstand_bauen(*gezeigt_, Verweisart::server, stand_jetzt(), adresse().toStdString());
    // All pages of one build share this tag, made from fassung; the quotes belong to the ETag
    // syntax.
    const QByteArray etag = '"' + QByteArray::fromStdString(stand_.fassung) + '"';
    seiten_.clear();
    for (const auto& [a, html] : stand_.seiten) seiten_.emplace(a, Inhalt(html_typ(), QByteArray::fromStdString(html), etag));
}

const Seitenstand& Netzserver::aktuell() {
    bauen();
    return stand_;
}

QHttpServerResponse Netzserver::ausliefern(const QHttpServerRequest& r, const Inhalt& x) {
    // The packed or plain form is chosen first, because the client's tag must be compared with the
    // tag of the form it would receive.
    const Inhalt::Form f = x.form(nimmt_gzip(r.value("Accept-Encoding")));
    const bool gleich = r.value("If-None-Match") == f.etag;
    QHttpServerResponse a = gleich ? QHttpServerResponse(Status::NotModified) : QHttpServerResponse(x.typ(), f.rumpf, Status::Ok);
    a.addHeader("ETag", f.etag);
    // Sent with the plain form and with a 304 too, so that a cache does not hand one client's form
    // to another that cannot read it.
    if (x.packbar()) a.addHeader("Vary", "Accept-Encoding");
    // A 304 has no body, so there is no encoding to declare.
    if (f.gepackt && !gleich) a.addHeader("Content-Encoding", "gzip");
    return a;
}

QByteArray Netzserver::anfragetext(const QHttpServerRequest& r, const QByteArray& name) {
    // A form's query decodes as a form's body does, "+" as a blank; a malformed one asks for nothing.
    const auto felder = formular_lesen(r.url().query(QUrl::FullyEncoded).toStdString());
    if (!felder) return {};
    // The first field of that name wins: "q=a&q=b" searches for "a". A missing field gives an
    // empty text.
    for (const Formularfeld& f : *felder)
        if (f.name == name.toStdString()) return QByteArray::fromStdString(f.wert);
    return {};
}

QHttpServerResponse Netzserver::seite(const QHttpServerRequest& r, const std::string& adresse) {
    if (!nur_lesend(r)) return nicht_erlaubt();
    // Must come before the lookup, since a build clears seiten_ and would invalidate the iterator.
    aktuell();
    const auto it = seiten_.find(adresse);
    if (it == seiten_.end()) return nicht_gefunden();
    return ausliefern(r, it->second);
}

QHttpServerResponse Netzserver::suche(const QHttpServerRequest& r) {
    if (!nur_lesend(r)) return nicht_erlaubt();
    return QHttpServerResponse(html_typ(), QByteArray::fromStdString(suchseite(aktuell(), anfragetext(r, "q").toStdString())), Status::Ok);
}

QHttpServerResponse Netzserver::status(const QHttpServerRequest& r) {
    if (!nur_lesend(r)) return nicht_erlaubt();
    std::optional<int> uhr;
    // Once uhr_ is set, rundenuhr_ is not consulted; if neither gives a time, uhr stays without a
    // value.
    if (uhr_) uhr = uhr_();
    else if (const auto rest = rundenuhr_.restsekunden(uhr_jetzt())) uhr = static_cast<int>(*rest);
    const QByteArray json = QByteArray::fromStdString(status_json(aktuell(), uhr));
    // The tag is a hash of the JSON itself, so a phone that polls again while nothing in it has
    // changed gets a 304 without a body.
    const QByteArray etag = '"' + QByteArray::number(static_cast<qulonglong>(std::hash<std::string>{}(json.toStdString())), 16) + '"';
    return mit_etag(r, etag, "application/json", json);
}

QHttpServerResponse Netzserver::res(const QString& name, const QHttpServerRequest& r) const {
    if (!nur_lesend(r)) return nicht_erlaubt();
    const std::string n = name.toStdString();
    // Each file is prepared on its first request and then served from ressourcen_; unknown names
    // are not stored, so wrong addresses do not make the map grow.
    auto it = ressourcen_.find(n);
    if (it == ressourcen_.end()) {
        const auto x = ressource(n);
        if (!x) return nicht_gefunden();
        // Named by its content: a phone never keeps the style of an older program.
        const QByteArray etag = '"' + QByteArray::number(static_cast<qulonglong>(std::hash<std::string_view>{}(x->inhalt)), 16) + '"';
        it = ressourcen_.emplace(n, Inhalt(QByteArray(x->typ.data(), static_cast<qsizetype>(x->typ.size())),
                                           QByteArray(x->inhalt.data(), static_cast<qsizetype>(x->inhalt.size())), etag)).first;
    }
    return ausliefern(r, it->second);
}

}  // namespace vemdo
