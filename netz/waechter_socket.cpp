// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/waechter_socket.h"

#include <QMetaObject>

#include <algorithm>

namespace vemdo {

namespace {

// The value of a header in an answer's head ("name:" in lower case), or nothing.
std::optional<QByteArray> feld(const QByteArray& kopf, const QByteArray& name) {
    for (const QByteArray& zeile : kopf.split('\n')) {
        const QByteArray z = zeile.trimmed();
        if (z.size() > name.size() && z.first(name.size()).toLower() == name) return z.mid(name.size()).trimmed();
    }
    return std::nullopt;
}

}  // namespace

void Wachsocket::antwort_erwarten(bool ohne_rumpf, bool schliessen) {
    erwartet_ = true;
    im_rumpf_ = false;
    ohne_rumpf_ = ohne_rumpf;
    schliessen_ = schliessen;
    kopf_.clear();
    rest_ = 0;
}

void Wachsocket::roh_schreiben(const QByteArray& bytes) {
    roh_ = true;
    write(bytes);
    roh_ = false;
}

qint64 Wachsocket::writeData(const char* data, qint64 len) {
    qint64 i = 0;
    while (i < len && erwartet_ && !roh_) {
        if (!im_rumpf_) {
            const qsizetype alt = kopf_.size();
            kopf_.append(data + i, len - i);
            const qsizetype ende = kopf_.indexOf("\r\n\r\n", std::max<qsizetype>(0, alt - 3));
            if (ende < 0) return len;
            i += ende + 4 - alt;
            kopf_.truncate(ende + 4);
            kopf_fertig();
            continue;
        }
        const qint64 n = std::min(rest_, len - i);
        if (!ohne_rumpf_ && QTcpSocket::writeData(data + i, n) < 0) return -1;
        i += n;
        rest_ -= n;
        if (rest_ == 0) fertig(true);
    }
    if (i < len && QTcpSocket::writeData(data + i, len - i) < 0) return -1;
    return len;
}

void Wachsocket::kopf_fertig() {
    const int status = kopf_.size() > 12 ? kopf_.mid(9, 3).toInt() : 0;
    if (schliessen_ && !feld(kopf_, "connection:")) kopf_.insert(kopf_.size() - 2, "Connection: close\r\n");
    QTcpSocket::writeData(kopf_.constData(), kopf_.size());
    const auto laenge = feld(kopf_, "content-length:");
    kopf_.clear();
    im_rumpf_ = true;
    bool zahl = false;
    rest_ = status == 204 || status == 304 || (status >= 100 && status < 200) ? 0 : laenge ? laenge->toLongLong(&zahl) : -1;
    if (laenge && !zahl && rest_ != 0) rest_ = -1;
    if (rest_ == 0) return fertig(true);
    if (rest_ < 0) {
        // An answer of unknown length goes out as it is and ends the connection.
        erwartet_ = false;
        QMetaObject::invokeMethod(this, [this] { if (fertig_) fertig_(false); }, Qt::QueuedConnection);
    }
}

void Wachsocket::fertig(bool gerahmt) {
    erwartet_ = false;
    im_rumpf_ = false;
    // Out now, not at the next write notification: a client that has shut its sending half is
    // read to its end first, and the socket would be gone with the answer still in it.
    flush();
    // Acted upon once the HTTP server has returned from writing.
    QMetaObject::invokeMethod(this, [this, gerahmt] { if (fertig_) fertig_(gerahmt); }, Qt::QueuedConnection);
}

}  // namespace vemdo
