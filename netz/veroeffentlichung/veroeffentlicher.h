// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a club's web space current while the evening runs, never in the desk's way: every saved
// change hands over the pages, and a thread of its own sends what changed — at most once every
// 30 s, at once after a draw or the end of the tournament. When the network is away it tries
// again after growing pauses, and always says how things stand: "Webseite: aktuell (21:14)" or
// "Webseite: seit 21:10 nicht erreichbar – nächster Versuch 21:16". A failure is never silent.
#pragma once

#include "netz/veroeffentlichung/abgleich.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace vemdo {

struct Veroeffentlichungstakt {
    std::chrono::milliseconds abstand{std::chrono::seconds(30)};     // between two runs at the most
    std::chrono::milliseconds erste_pause{std::chrono::seconds(15)};  // after the first failure, doubled after each
    std::chrono::milliseconds laengste_pause{std::chrono::minutes(5)};
};

// What sends the pages without waiting when it changes: a round drawn, the tournament finished.
inline int sofort_anlass(const Turnierleitung& tl) { return tl.gezogene_runden() * 2 + (tl.abgeschlossen() ? 1 : 0); }

class Veroeffentlicher : public QObject {
    Q_OBJECT
public:
    static constexpr int gemerkte_fehler = 10;

    // liste: the list of what went up, beside the tournament's or season's file; programm: the
    // name its lock is held under.
    Veroeffentlicher(Veroeffentlichungsziel ziel, Zugang zugang, std::string liste, std::string programm,
                     Veroeffentlichungstakt takt = {}, QObject* eltern = nullptr);
    ~Veroeffentlicher() override;

    // What builds the pages of a saved change (called on the publisher's thread when a run starts,
    // so that the caller never waits for it); sofort: after a draw or the end, without waiting.
    using Webquelle = std::function<Webdateien()>;
    void stand(Webquelle quelle, bool sofort);

    // "Webseite: aktuell (21:14)", "Webseite: seit 21:10 nicht erreichbar – nächster Versuch 21:16", …
    QString zustand() const { return zustand_; }
    // The last failures, newest first, each with its time.
    QStringList fehler() const { return fehler_; }
    bool laeuft() const { return laeuft_; }
    const Veroeffentlichungsziel& ziel() const { return ziel_; }
    // A server not trusted yet: what the user must accept before the next run can succeed.
    const std::optional<Unbekannterschluessel>& unbekannt() const { return unbekannt_; }

signals:
    void zustandGeaendert(const QString& text);
    // One run ended (tests and benchmarks wait for it).
    void laufBeendet(bool ok, int dateien, qint64 bytes);

private:
    struct Arbeiter;
    Veroeffentlichungsziel ziel_;
    Veroeffentlichungstakt takt_;
    std::unique_ptr<QThread> faden_;
    Arbeiter* arbeiter_ = nullptr;  // lives in faden_
    Webquelle wartend_;
    bool laeuft_ = false;
    std::chrono::steady_clock::time_point letzter_start_{};
    std::chrono::milliseconds pause_{0};
    QString gescheitert_seit_;  // "HH:MM" of the first failure in a row; empty while all is well
    QTimer wecker_;
    QString zustand_ = "Webseite: noch nicht veröffentlicht";
    QStringList fehler_;
    std::optional<Unbekannterschluessel> unbekannt_;

    void planen(bool sofort);
    void starten();
    void beendet(const Abgleichlauf& lauf, Webquelle gesendet);
    void zustand_setzen(QString text);
};

}  // namespace vemdo
