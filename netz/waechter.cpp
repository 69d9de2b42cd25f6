// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/waechter.h"

#include "netz/adressbereich.h"
#include "netz/anfragepruefung.h"
#include "netz/grenzen.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace vemdo {

namespace {

struct Grund {
    int status;
    const char* zeile;
    const char* text;
};
constexpr Grund gruende[] = {
    {400, "Bad Request", "Die Anfrage ist fehlerhaft."},
    {403, "Forbidden", "Diese Seiten sind nur im Netz des Turniersaals erreichbar."},
    {408, "Request Timeout", "Die Anfrage kam nicht rechtzeitig vollständig an."},
    {411, "Length Required", "Eine Anfrage mit Inhalt braucht eine Längenangabe."},
    {413, "Payload Too Large", "Der Inhalt der Anfrage ist zu groß."},
    {414, "URI Too Long", "Die Adresse ist zu lang."},
    {431, "Request Header Fields Too Large", "Die Kopfzeilen der Anfrage sind zu groß."},
    {503, "Service Unavailable", "Zu viele Verbindungen, bitte gleich noch einmal versuchen."},
};

}  // namespace

QByteArray waechter_antwort(int status) {
    Grund g = gruende[0];
    for (const Grund& x : gruende)
        if (x.status == status) g = x;
    const QByteArray text = QByteArray(g.text) + '\n';
    return "HTTP/1.1 " + QByteArray::number(g.status) + ' ' + g.zeile +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + QByteArray::number(text.size()) +
           "\r\nConnection: close\r\nX-Content-Type-Options: nosniff\r\n\r\n" + text;
}

// Watches one connection for its whole life: a child of the socket, gone with it.
class Verbindungswache final : public QObject {
public:
    Verbindungswache(Waechter& w, QTcpSocket& s, QHostAddress von, int abweisung)
        : QObject(&s), waechter_(&w), socket_(s), von_(std::move(von)), abweisung_(abweisung) {
        ++w.offen_;
        zeit_.setSingleShot(true);
        connect(&zeit_, &QTimer::timeout, this, &Verbindungswache::abgelaufen);
        zeit_.start(w.leerlauf_);
        // Connected before the HTTP server connects its own: this one sees every byte first.
        connect(&s, &QTcpSocket::readyRead, this, &Verbindungswache::lesen);
    }
    ~Verbindungswache() override {
        if (waechter_) waechter_->geschlossen();
    }

private:
    void lesen() {
        const QByteArray neu = socket_.peek(socket_.bytesAvailable());
        const int vorher = pruefung_.fertige_anfragen();
        const int status = pruefung_.aufnehmen(std::string_view(neu.constData(), static_cast<std::size_t>(neu.size())));
        if (status != 0) return beenden(status);
        const int fertig = pruefung_.fertige_anfragen() - vorher;
        if (fertig == 0) {
            // A new request on a kept connection has the full time to arrive.
            if (nach_antwort_ && pruefung_.mitten_in_anfrage()) {
                nach_antwort_ = false;
                zeit_.start(waechter_ ? waechter_->leerlauf_ : max_leerlauf);
            }
            return;
        }
        if (abweisung_ != 0) return beenden(abweisung_);
        // The HTTP server reads one request a time; one sent before the answer to the last is
        // refused (no browser sends them so) rather than answered wrong.
        if (fertig > 1 || pruefung_.mitten_in_anfrage()) return beenden(400);
        nach_antwort_ = true;
        zeit_.start(waechter_ ? std::min(waechter_->nachlauf_, waechter_->leerlauf_) : nachlauf);
        if (waechter_) waechter_->angenommen(von_);
    }

    void abgelaufen() {
        if (pruefung_.mitten_in_anfrage()) return beenden(408);
        schliessen();
    }

    // Answers status itself: the HTTP server gets no more of this connection.
    void beenden(int status) {
        disconnect(&socket_, &QTcpSocket::readyRead, nullptr, nullptr);
        socket_.read(socket_.bytesAvailable());
        socket_.write(waechter_antwort(status));
        schliessen();
    }

    void schliessen() {
        zeit_.stop();
        QTcpSocket* s = &socket_;
        s->disconnectFromHost();
        // A client that reads nothing does not keep the socket: cut after one more period.
        QTimer::singleShot(waechter_ ? waechter_->leerlauf_ : max_leerlauf, s, [s] { s->abort(); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        if (s->state() == QAbstractSocket::UnconnectedState) s->deleteLater();
    }

    QPointer<Waechter> waechter_;
    QTcpSocket& socket_;
    QHostAddress von_;
    int abweisung_;  // 403 or 503 for a connection refused from the start, else 0
    Anfragepruefung pruefung_;
    QTimer zeit_;
    bool nach_antwort_ = false;  // zeit_ runs the short wait after an answer
};

Waechter::Waechter(QObject* parent)
    : QTcpServer(parent), gegenstelle_([](const QTcpSocket& s) { return s.peerAddress(); }), leerlauf_(max_leerlauf) {
    uhr_.start();
    setMaxPendingConnections(max_verbindungen_hart);
    // A hall's phones arrive together after a draw; a short queue would drop their first tries.
    setListenBacklogSize(max_warteschlange);
}

void Waechter::incomingConnection(qintptr deskriptor) {
    auto* s = new QTcpSocket(this);
    if (!s->setSocketDescriptor(deskriptor) || offen_ >= max_verbindungen_hart) {
        s->abort();
        delete s;
        return;
    }
    const QHostAddress von = gegenstelle_(*s);
    const int abweisung = !privates_netz(von) ? 403 : offen_ >= max_verbindungen ? 503 : 0;
    new Verbindungswache(*this, *s, von, abweisung);
    if (abweisung != 0) return;  // answered by the guard once its request is read
    addPendingConnection(s);
}

void Waechter::angenommen(const QHostAddress& von) {
    zuletzt_[von.toString()] = uhr_.elapsed();
    emit anfrage_angenommen();
}

int Waechter::telefone() const {
    const qint64 grenze = uhr_.elapsed() - std::chrono::duration_cast<std::chrono::milliseconds>(telefon_fenster).count();
    int n = 0;
    for (auto it = zuletzt_.begin(); it != zuletzt_.end();) {
        if (it.value() < grenze) {
            it = zuletzt_.erase(it);
        } else {
            ++n;
            ++it;
        }
    }
    return n;
}

}  // namespace vemdo
