// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/fenstergedaechtnis.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace vemdo {

namespace {

const QString schluessel = QStringLiteral("fenster/geometrie");

}  // namespace

Fenstergedaechtnis::Fenstergedaechtnis(QWidget& fenster) : fenster_(fenster) {
    const QByteArray gemerkt = QSettings().value(schluessel).toByteArray();
    // restoreGeometry moves a frame off a screen no longer attached back onto one.
    wiederhergestellt_ = !gemerkt.isEmpty() && fenster.restoreGeometry(gemerkt);
    fenster.installEventFilter(this);
}

bool Fenstergedaechtnis::eventFilter(QObject* o, QEvent* e) {
    if (o == &fenster_ && e->type() == QEvent::Close && e->isAccepted()) QSettings().setValue(schluessel, fenster_.saveGeometry());
    return QObject::eventFilter(o, e);
}

}  // namespace vemdo
