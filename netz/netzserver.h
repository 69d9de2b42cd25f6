// SPDX-License-Identifier: GPL-3.0-or-later
// The phone pages' server: read-only pages of the tournament for the venue's local network,
// run in the caller's event loop. The pages are built once for each state of the tournament,
// after zeigen on a zero timer, so that several changes in a row cost one build and none is paid
// inside a request (only a request that comes before the timer builds first, never old pages);
// each goes gzip-compressed to a phone that accepts it (made once per state). Every connection
// passes the guard (Waechter) first, so routes added through http() get its limits and its
// client address check as well.
#pragma once

#include "leitung/turnier/turnierleitung.h"
#include "netz/netzserver_inhalt.h"
#include "netz/seiten.h"
#include "netz/waechter.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace vemdo {

inline constexpr quint16 standard_port = 8080;

class Netzserver final : public QObject {
    Q_OBJECT
public:
    explicit Netzserver(QObject* parent = nullptr);

    // Listens at adresse:port (port 0: any free one); false with a German reason in fehler.
    bool starten(const QHostAddress& adresse, quint16 port, QString& fehler);
    void anhalten();
    bool laeuft() const { return waechter_.isListening(); }
    // "http://192.168.1.20:8080/" while it listens, else empty.
    QString adresse() const;

    // The pages now show this state of the tournament (built while it listens, else when it starts).
    void zeigen(const Turnierleitung& tl);
    void zeigen(std::shared_ptr<const Turnierleitung> tl);  // without a copy
    // The pages follow the tournament quelle gives (nullptr: none): after geaendert() they are
    // built from it anew, copied only then, outside the request that changed it.
    using Quelle = std::function<const Turnierleitung*()>;
    void folgen(Quelle quelle);
    void geaendert();

    // The round clock's remaining seconds, or nothing while it is off: the shown tournament's
    // clock at the time of the request, unless a test puts another in its place.
    using Uhrquelle = std::function<std::optional<int>()>;
    void setRundenuhr(Uhrquelle u) { uhr_ = std::move(u); }

    // For routes of their own (GET and POST under a path not taken here), behind the guard;
    // answer_kopf adds the pages' security headers to any answer, which routes here get anyway.
    QHttpServer& http() { return http_; }
    Waechter& waechter() { return waechter_; }
    static QByteArray anfragetext(const QHttpServerRequest& r, const QByteArray& name);  // a query value, decoded

signals:
    void anfrage();  // a request was answered (for "N Telefone in der letzten Minute")

private:
    void routen();
    void bauen();  // the pages of the tournament last shown, if not yet built
    const Seitenstand& aktuell();
    QHttpServerResponse seite(const QHttpServerRequest& r, const std::string& adresse);
    QHttpServerResponse suche(const QHttpServerRequest& r);
    QHttpServerResponse status(const QHttpServerRequest& r);
    QHttpServerResponse res(const QString& name, const QHttpServerRequest& r) const;
    // The one place where a body is sent as it is kept: plain or gzip, its ETag, 304.
    static QHttpServerResponse ausliefern(const QHttpServerRequest& r, const Inhalt& x);

    QHttpServer http_;
    Waechter waechter_;
    std::shared_ptr<const Turnierleitung> gezeigt_;  // rebuilt with the address once the server listens
    Seitenstand stand_;
    bool veraltet_ = false;  // stand_ is not yet of gezeigt_ (or of quelle_)
    Quelle quelle_;
    QTimer bau_;
    std::map<std::string, Inhalt> seiten_;  // stand_'s pages as they are served
    mutable std::map<std::string, Inhalt> ressourcen_;  // the style, script and icon, at their first request
    Rundenuhr rundenuhr_;
    Uhrquelle uhr_;
};

// The text of the time shown as "Stand: HH:MM": now, on this machine's clock.
std::string stand_jetzt();

}  // namespace vemdo
