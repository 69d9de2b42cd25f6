// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/fenstergedaechtnis.h"

#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace vemdo {

namespace {

const QString schluessel = QStringLiteral("fenster/geometrie");
const QString pult_schluessel = QStringLiteral("fenster/pult_geometrie");

}  // namespace

Fenstergedaechtnis::Fenstergedaechtnis(QWidget& fenster, QWidget* pult) : fenster_(fenster), pult_(pult) {
    const QByteArray gemerkt = QSettings().value(schluessel).toByteArray();
    // restoreGeometry moves a frame off a screen no longer attached back onto one.
    wiederhergestellt_ = !gemerkt.isEmpty() && fenster.restoreGeometry(gemerkt);
    fenster.installEventFilter(this);
    if (pult_) {
        pult_->installEventFilter(this);
        if (!pult_->isHidden()) pult_kommt();
    }
}

void Fenstergedaechtnis::pult_kommt() {
    pult_oben_ = true;
    form_rahmen_ = fenster_.saveGeometry();
    const QByteArray gemerkt = QSettings().value(pult_schluessel).toByteArray();
    if (!gemerkt.isEmpty() && fenster_.restoreGeometry(gemerkt)) return;
    // The screen's free area as well, for a desktop without a window manager to maximise.
    if (const QScreen* s = fenster_.screen()) fenster_.setGeometry(s->availableGeometry());
    fenster_.setWindowState(fenster_.windowState() | Qt::WindowMaximized);
}

void Fenstergedaechtnis::pult_geht() {
    pult_oben_ = false;
    QSettings().setValue(pult_schluessel, fenster_.saveGeometry());
    fenster_.restoreGeometry(form_rahmen_);
}

bool Fenstergedaechtnis::eventFilter(QObject* o, QEvent* e) {
    // The desk's own showing and hiding, not the window's being minimised.
    if (o == pult_ && (e->type() == QEvent::Show || e->type() == QEvent::Hide) && pult_oben_ == pult_->isHidden()) {
        if (pult_oben_) pult_geht();
        else pult_kommt();
    }
    if (o == &fenster_ && e->type() == QEvent::Close && e->isAccepted()) {
        QSettings s;
        if (pult_oben_) s.setValue(pult_schluessel, fenster_.saveGeometry());
        s.setValue(schluessel, pult_oben_ ? form_rahmen_ : fenster_.saveGeometry());
    }
    return QObject::eventFilter(o, e);
}

}  // namespace vemdo
