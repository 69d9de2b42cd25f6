// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/waechter.h"

#include "netz/adressbereich.h"
#include "netz/anfragepruefung.h"
#include "netz/grenzen.h"
#include "netz/waechter_socket.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

#include <malloc.h>
#include <sys/socket.h>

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

constexpr std::chrono::milliseconds rueckgabe_verzug{500};  // memory goes back once a burst has passed

// Closes a socket that the guard no longer watches: its last bytes go out, a client that reads
// nothing does not keep it beyond frist.
void ausklingen(QTcpSocket* s, std::chrono::milliseconds frist) {
    s->disconnectFromHost();
    if (s->state() == QAbstractSocket::UnconnectedState) {
        s->deleteLater();
        return;
    }
    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    QTimer::singleShot(frist, s, [s] { s->abort(); });
}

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
    Verbindungswache(Waechter& w, Wachsocket& s, QHostAddress von, int abweisung)
        : QObject(&s), waechter_(&w), socket_(s), von_(std::move(von)), abweisung_(abweisung) {
        w.eintragen(this);
        zeit_.setSingleShot(true);
        connect(&zeit_, &QTimer::timeout, this, &Verbindungswache::abgelaufen);
        zeit_.start(w.leerlauf_);
        seit_.start();
        // Connected before the HTTP server connects its own: this one sees every byte first.
        connect(&s, &QTcpSocket::readyRead, this, &Verbindungswache::lesen);
        s.bei_fertig([this](bool gerahmt) { beantwortet(gerahmt); });
    }
    ~Verbindungswache() override { austragen(); }

    const QHostAddress& von() const { return von_; }
    // Nothing asked and nothing owed: kept after an answer, or opened a while ago without a byte,
    // and nothing on its way in that the event loop has not read yet.
    bool leer() const {
        if (zustand_ != Zustand::wartet || pruefung_.mitten_in_anfrage() || socket_.bytesAvailable() > 0) return false;
        if (!nach_antwort_ && seit_.elapsed() < std::chrono::milliseconds(still_nach).count()) return false;
        char c;
        return ::recv(static_cast<int>(socket_.socketDescriptor()), &c, 1, MSG_PEEK | MSG_DONTWAIT) < 0;
    }
    qint64 leer_seit() const { return seit_.elapsed(); }

    void loesen() { waechter_ = nullptr; }  // the guard goes first

    void schliessen() {
        zeit_.stop();
        zustand_ = Zustand::zu;
        austragen();
        disconnect(&socket_, &QTcpSocket::readyRead, this, nullptr);
        ausklingen(&socket_, leerlauf());
    }

private:
    enum class Zustand { wartet, bearbeitet, zu };

    std::chrono::milliseconds leerlauf() const { return waechter_ ? waechter_->leerlauf_ : max_leerlauf; }

    void austragen() {
        if (waechter_ && eingetragen_) waechter_->austragen(this);
        eingetragen_ = false;
    }

    void lesen() {
        if (zustand_ == Zustand::zu) return;
        const QByteArray neu = socket_.peek(socket_.bytesAvailable());
        const int vorher = pruefung_.fertige_anfragen();
        const int status = pruefung_.aufnehmen(std::string_view(neu.constData(), static_cast<std::size_t>(neu.size())));
        if (status != 0) return beenden(status);
        const int fertig = pruefung_.fertige_anfragen() - vorher;
        if (fertig == 0) {
            // A new request on a kept connection has the full time to arrive.
            if (nach_antwort_ && pruefung_.mitten_in_anfrage()) {
                nach_antwort_ = false;
                zeit_.start(leerlauf());
            }
            return;
        }
        if (abweisung_ != 0) return beenden(abweisung_);
        // The HTTP server reads one request a time; one sent before the answer to the last is
        // refused (no browser sends them so) rather than answered wrong.
        if (fertig > 1 || pruefung_.mitten_in_anfrage() || zustand_ == Zustand::bearbeitet) return beenden(400);
        zustand_ = Zustand::bearbeitet;
        nach_antwort_ = false;
        schliessen_nach_antwort_ = pruefung_.letzte().schliessen;
        socket_.antwort_erwarten(pruefung_.letzte().ohne_rumpf, schliessen_nach_antwort_);
        zeit_.start(leerlauf());  // an answer that never comes does not keep the connection
        if (waechter_) waechter_->angenommen(von_);
    }

    void beantwortet(bool gerahmt) {
        if (zustand_ != Zustand::bearbeitet) return;
        if (schliessen_nach_antwort_ || !gerahmt) return schliessen();
        zustand_ = Zustand::wartet;
        nach_antwort_ = true;
        seit_.restart();
        zeit_.start(waechter_ ? std::min(waechter_->nachlauf_, waechter_->leerlauf_) : nachlauf);
    }

    void abgelaufen() {
        if (zustand_ == Zustand::wartet && pruefung_.mitten_in_anfrage()) return beenden(408);
        schliessen();
    }

    // Answers status itself: the HTTP server gets no more of this connection.
    void beenden(int status) {
        disconnect(&socket_, &QTcpSocket::readyRead, nullptr, nullptr);
        socket_.read(socket_.bytesAvailable());
        socket_.roh_schreiben(waechter_antwort(status));
        schliessen();
    }

    QPointer<Waechter> waechter_;
    Wachsocket& socket_;
    QHostAddress von_;
    int abweisung_;  // 403 for a connection refused from the start, else 0
    Anfragepruefung pruefung_;
    QTimer zeit_;
    QElapsedTimer seit_;  // since the last answer (or the connection's start)
    Zustand zustand_ = Zustand::wartet;
    bool nach_antwort_ = false;  // zeit_ runs the short wait after an answer
    bool schliessen_nach_antwort_ = false;
    bool eingetragen_ = true;
};

Waechter::Waechter(QObject* parent)
    : QTcpServer(parent), gegenstelle_([](const QTcpSocket& s) { return s.peerAddress(); }), leerlauf_(max_leerlauf) {
    uhr_.start();
    setMaxPendingConnections(max_verbindungen_hart);
    // A hall's phones arrive together after a draw; a short queue would drop their first tries.
    setListenBacklogSize(max_warteschlange);
    rueckgabe_.setSingleShot(true);
    connect(&rueckgabe_, &QTimer::timeout, this, &Waechter::speicher_zurueckgeben);
}

Waechter::~Waechter() {
    // The sockets may outlive the guard by a moment (deleteLater): none reports back to it.
    for (Verbindungswache* w : wachen_) w->loesen();
    wachen_.clear();
}

void Waechter::incomingConnection(qintptr deskriptor) {
    auto* s = new Wachsocket(this);
    if (!s->setSocketDescriptor(deskriptor)) {
        delete s;
        return;
    }
    const QHostAddress von = gegenstelle_(*s);
    const auto abweisen = [&] {
        // Told at once and let go, without waiting for its request: it holds no room, and a flood
        // of them costs the event loop no timer and no socket left to delete.
        const int fd = static_cast<int>(s->socketDescriptor());
        char schon_da[max_kopf_bytes];
        while (::recv(fd, schon_da, sizeof schon_da, MSG_DONTWAIT) > 0) {}  // read, so that the close sends no reset
        static const QByteArray antwort = waechter_antwort(503);
        [[maybe_unused]] const ssize_t n = ::send(fd, antwort.constData(), static_cast<std::size_t>(antwort.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        s->abort();
        delete s;
    };
    if (je_adresse_.value(von) >= je_adresse_max_ && !platz_machen(&von)) return abweisen();
    if (offene_verbindungen() >= verbindungen_knapp) platz_machen(nullptr);
    if (offene_verbindungen() >= max_verbindungen && !platz_machen(nullptr)) return abweisen();
    const int abweisung = privates_netz(von) ? 0 : 403;
    new Verbindungswache(*this, *s, von, abweisung);
    if (abweisung != 0) return;  // answered by the guard once its request is read
    addPendingConnection(s);
}

void Waechter::eintragen(Verbindungswache* w) {
    wachen_.push_back(w);
    ++je_adresse_[w->von()];
    hoechststand_ = std::max(hoechststand_, offene_verbindungen());
}

void Waechter::austragen(Verbindungswache* w) {
    const auto it = std::find(wachen_.begin(), wachen_.end(), w);
    if (it == wachen_.end()) return;
    wachen_.erase(it);
    if (--je_adresse_[w->von()] <= 0) je_adresse_.remove(w->von());
    if (hoechststand_ - offene_verbindungen() >= speicher_rueckgabe_ab && !rueckgabe_.isActive()) rueckgabe_.start(rueckgabe_verzug);
}

bool Waechter::platz_machen(const QHostAddress* von) {
    Verbindungswache* laengste = nullptr;
    for (Verbindungswache* w : wachen_)
        if (w->leer() && (!von || w->von() == *von) && (!laengste || w->leer_seit() > laengste->leer_seit())) laengste = w;
    if (!laengste) return false;
    laengste->schliessen();
    return true;
}

void Waechter::speicher_zurueckgeben() {
    // The answers of a burst leave freed memory the allocator keeps to itself; the hall's
    // machine has other work for it.
    ::malloc_trim(0);
    hoechststand_ = offene_verbindungen();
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
