// SPDX-License-Identifier: GPL-3.0-or-later
// A connection's socket as the guard hands it to the HTTP server: it sees every answer written
// to it, so that the guard knows when an answer is complete, drops the body of an answer to HEAD
// and tells a client whose connection closes after the answer so in the answer's head.
#pragma once

#include <QByteArray>
#include <QTcpSocket>

#include <functional>
#include <optional>

namespace vemdo {

class Wachsocket final : public QTcpSocket {
public:
    explicit Wachsocket(QObject* parent = nullptr) : QTcpSocket(parent) {}

    // The next answer belongs to a request just passed on: without a body (HEAD), and with
    // "Connection: close" when the connection ends after it.
    void antwort_erwarten(bool ohne_rumpf, bool schliessen);
    // Called once an answer's last byte is written; gerahmt false when its end was not known
    // from its head (the connection cannot carry another one then).
    void bei_fertig(std::function<void(bool gerahmt)> f) { fertig_ = std::move(f); }
    // The guard's own answer, passed as it is.
    void roh_schreiben(const QByteArray& bytes);
    bool antwort_offen() const { return erwartet_; }

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    void kopf_fertig();
    void fertig(bool gerahmt);

    std::function<void(bool)> fertig_;
    QByteArray kopf_;
    qint64 rest_ = 0;  // body bytes of the answer still to come
    bool erwartet_ = false, im_rumpf_ = false, ohne_rumpf_ = false, schliessen_ = false, roh_ = false;
};

}  // namespace vemdo
