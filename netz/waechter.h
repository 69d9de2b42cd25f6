// SPDX-License-Identifier: GPL-3.0-or-later
// The listening socket of the phone pages, in front of the HTTP server: it answers clients from
// outside the local networks with 403, more than max_verbindungen at once with 503, oversized or
// malformed requests with their status, and closes idle or half-sent requests after
// max_leerlauf, before the HTTP server sees a byte of them. Every route bound behind it is guarded.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>

#include "netz/grenzen.h"

#include <chrono>
#include <functional>

class QTcpSocket;

namespace vemdo {

class Waechter final : public QTcpServer {
    Q_OBJECT
public:
    explicit Waechter(QObject* parent = nullptr);

    // Where a connection comes from; tests put another address in place of the peer's.
    using Gegenstelle = std::function<QHostAddress(const QTcpSocket&)>;
    void setGegenstelle(Gegenstelle g) { gegenstelle_ = std::move(g); }
    void setLeerlauf(std::chrono::milliseconds ms) { leerlauf_ = ms; }  // tests shorten it
    void setNachlauf(std::chrono::milliseconds ms) { nachlauf_ = ms; }  // a benchmark in compressed time shortens it

    int offene_verbindungen() const { return offen_; }
    // Distinct client addresses with a complete request within the last telefon_fenster.
    int telefone() const;

signals:
    void anfrage_angenommen();  // a complete request passed on to the HTTP server

protected:
    void incomingConnection(qintptr deskriptor) override;

private:
    friend class Verbindungswache;
    void angenommen(const QHostAddress& von);
    void geschlossen() { --offen_; }

    Gegenstelle gegenstelle_;
    std::chrono::milliseconds leerlauf_;
    std::chrono::milliseconds nachlauf_ = nachlauf;
    int offen_ = 0;
    QElapsedTimer uhr_;
    mutable QHash<QString, qint64> zuletzt_;  // client address: ms of its last request
};

// The HTTP answer the guard gives itself, closing the connection: status line, a German text.
QByteArray waechter_antwort(int status);

}  // namespace vemdo
