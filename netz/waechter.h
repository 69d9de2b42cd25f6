// SPDX-License-Identifier: GPL-3.0-or-later
// The listening socket of the phone pages, in front of the HTTP server: it answers clients from
// outside the local networks with 403, oversized or malformed requests with their status, and
// closes idle or half-sent requests after max_leerlauf, before the HTTP server sees a byte of
// them. It shares the connections fairly: one address holds at most max_je_adresse, idle kept
// connections give way to new ones when the room gets full, and only when none can give way is a
// new one answered 503 at once. An answer closes its connection when the client asks (HTTP/1.0,
// "Connection: close"), an answer to HEAD goes without its body. Every route bound behind it is guarded.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>

#include "netz/grenzen.h"

#include <chrono>
#include <functional>
#include <vector>

class QTcpSocket;

namespace vemdo {

class Verbindungswache;

class Waechter final : public QTcpServer {
    Q_OBJECT
public:
    explicit Waechter(QObject* parent = nullptr);
    ~Waechter() override;

    // Where a connection comes from; tests put another address in place of the peer's.
    using Gegenstelle = std::function<QHostAddress(const QTcpSocket&)>;
    void setGegenstelle(Gegenstelle g) { gegenstelle_ = std::move(g); }
    void setLeerlauf(std::chrono::milliseconds ms) { leerlauf_ = ms; }  // tests shorten it
    void setNachlauf(std::chrono::milliseconds ms) { nachlauf_ = ms; }  // a benchmark in compressed time shortens it
    void setJeAdresse(int n) { je_adresse_max_ = n; }  // a benchmark whose phones all share 127.0.0.1 widens it

    int offene_verbindungen() const { return static_cast<int>(wachen_.size()); }
    int offene_von(const QHostAddress& a) const { return je_adresse_.value(a); }
    // Distinct client addresses with a complete request within the last telefon_fenster.
    int telefone() const;

signals:
    void anfrage_angenommen();  // a complete request passed on to the HTTP server

protected:
    void incomingConnection(qintptr deskriptor) override;

private:
    friend class Verbindungswache;
    void angenommen(const QHostAddress& von);
    void eintragen(Verbindungswache* w);
    void austragen(Verbindungswache* w);
    // Closes the longest idle connection (of von alone, if given); false when none is idle.
    bool platz_machen(const QHostAddress* von);
    void speicher_zurueckgeben();

    Gegenstelle gegenstelle_;
    std::chrono::milliseconds leerlauf_;
    std::chrono::milliseconds nachlauf_ = nachlauf;
    int je_adresse_max_ = max_je_adresse;
    std::vector<Verbindungswache*> wachen_;  // the connections counted, in the order they came
    QHash<QHostAddress, int> je_adresse_;
    int hoechststand_ = 0;  // most connections open since memory last went back
    QTimer rueckgabe_;
    QElapsedTimer uhr_;
    mutable QHash<QString, qint64> zuletzt_;  // client address: ms of its last request
};

// The HTTP answer the guard gives itself, closing the connection: status line, a German text.
QByteArray waechter_antwort(int status);

}  // namespace vemdo
