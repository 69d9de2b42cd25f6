// SPDX-License-Identifier: GPL-3.0-or-later
// The window's club web site: "Turnier → Im Netz veröffentlichen…", and while it is on, every
// saved step of the window's tournament handed to the background publisher, its state beside the
// desk's status line. What is set lives beside the tournament file (DATEI.webseite, without any
// password), so that a tournament opened again carries on publishing by itself.
#pragma once

#include "netz/veroeffentlichung/veroeffentlicher.h"
#include "ui/webseite/passwortablage.h"
#include "ui/webseite/veroeffentlichen_dialog.h"

#include <QAction>
#include <QObject>

#include <memory>
#include <thread>
#include <vector>

class QMenu;

namespace vemdo {

class Pult;
class Turniersteuerung;

class Webveroeffentlichung final : public QObject {
    Q_OBJECT
public:
    Webveroeffentlichung(QMenu* turnier, Turniersteuerung& steuerung, Pult& pult, QWidget& fenster,
                         std::unique_ptr<Passwortablage> ablage = schluesselbund(), Veroeffentlichungstakt takt = {});
    ~Webveroeffentlichung() override;

    QAction oeffnen;
    VeroeffentlichenDialog& dialog();
    Veroeffentlicher* veroeffentlicher() { return v_.get(); }
    // What the dialog would take: checked, remembered and, when on, started.
    void uebernehmen();
    void pruefen();
    // Tests keep passwords in memory and publish at a quicker pace.
    void setPasswortablage(std::unique_ptr<Passwortablage> a) { ablage_ = std::move(a); }
    void setTakt(Veroeffentlichungstakt t) { takt_ = t; }
    // The season open in the window: its standings go up beside the evening's pages.
    void serie_setzen(const QString& pfad);

signals:
    // The check of "Verbindung prüfen" has answered.
    void geprueft(bool ok);

private:
    Turniersteuerung& steuerung_;
    Pult& pult_;
    QWidget& fenster_;
    std::unique_ptr<Passwortablage> ablage_;
    Veroeffentlichungstakt takt_;
    std::unique_ptr<VeroeffentlichenDialog> dialog_;
    std::unique_ptr<Veroeffentlicher> v_;
    int runden_zuletzt_ = -1;
    QString serie_;
    std::vector<std::thread> pruefungen_;  // "Verbindung prüfen" under way; joined before the window goes

    std::string liste() const;
    void anzeigen();
    void eingelegt();
    void gezeigt();
    void starten(const Veroeffentlichungsziel& z, const QString& passwort);
    void anhalten();
    Zugang zugang(const Veroeffentlichungsziel& z, const QString& passwort, bool annehmen) const;
    void schluessel_fragen(const Veroeffentlichungsziel& z, const QString& passwort, const Unbekannterschluessel& u);
};

}  // namespace vemdo
