// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steuerung/zuletzt_geoeffnet.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vemdo {

namespace {

const QString schluessel = QStringLiteral("zuletzt_geoeffnet");

QString absolut(const QString& pfad) { return QFileInfo(pfad).absoluteFilePath(); }

}  // namespace

ZuletztGeoeffnet::ZuletztGeoeffnet(QMenu& menue) : menue_(menue) { menue_fuellen(); }

// The settings are read on each call, so the list holds no copy of its own. Empty entries and
// those past anzahl are dropped, in case the stored list holds some.
QStringList ZuletztGeoeffnet::dateien() const {
    QStringList liste = QSettings().value(schluessel).toStringList();
    liste.removeAll(QString());
    while (liste.size() > anzahl) liste.removeLast();
    return liste;
}

// Removing the path before putting it on top keeps each file in the list once. With eight files
// stored, a new one makes nine, and speichern cuts off the last, which is the oldest.
void ZuletztGeoeffnet::hinzufuegen(const QString& pfad) {
    QStringList liste = dateien();
    liste.removeAll(absolut(pfad));
    liste.prepend(absolut(pfad));
    speichern(liste);
}

void ZuletztGeoeffnet::entfernen(const QString& pfad) {
    QStringList liste = dateien();
    liste.removeAll(absolut(pfad));
    speichern(liste);
}

void ZuletztGeoeffnet::speichern(const QStringList& liste) {
    QSettings().setValue(schluessel, liste.mid(0, anzahl));
    menue_fuellen();
}

void ZuletztGeoeffnet::menue_fuellen() {
    menue_.clear();
    const QStringList liste = dateien();
    for (int i = 0; i < liste.size(); ++i) {
        const QString pfad = liste[i];
        QAction* a = menue_.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(pfad).fileName()));
        a->setToolTip(QDir::toNativeSeparators(pfad));
        a->setStatusTip(QDir::toNativeSeparators(pfad));
        // The path is captured by value, because the entry's text shows only the file name and the
        // list ends with this method.
        connect(a, &QAction::triggered, this, [this, pfad] { emit gewaehlt(pfad); });
    }
    menue_.setEnabled(!liste.isEmpty());
}

}  // namespace vemdo
