// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wiederherstellung.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace vemdo {

namespace {

QString ordner() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

}  // namespace

QString Wiederherstellung::datei(int platz) {
    const QString name = platz == 1 ? QStringLiteral("wiederherstellung.vdt")
                                    : QStringLiteral("wiederherstellung-%1.vdt").arg(platz);
    return QDir(ordner()).filePath(name);
}

bool Wiederherstellung::nehmen(int platz) {
    freigeben();
    QDir().mkpath(ordner());
    auto sperre = std::make_unique<QLockFile>(datei(platz) + QStringLiteral(".lock"));
    // A lock counts as left behind only when its process is gone, never by its age.
    sperre->setStaleLockTime(0);
    if (!sperre->tryLock()) return false;
    sperre_ = std::move(sperre);
    platz_ = platz;
    return true;
}

bool Wiederherstellung::verlassene_nehmen(int platz) {
    if (!QFile::exists(datei(platz)) || !nehmen(platz)) return false;
    if (QFile::exists(datei(platz))) return true;
    freigeben();  // its window closed in the meantime
    return false;
}

bool Wiederherstellung::freie_nehmen() {
    for (int platz = 1; platz <= plaetze; ++platz) {
        if (!nehmen(platz)) continue;
        if (!QFile::exists(datei(platz))) return true;
        freigeben();  // left behind: kept for the next start to offer
    }
    return false;
}

void Wiederherstellung::freigeben() {
    sperre_.reset();
    platz_ = 0;
}

void Wiederherstellung::verwerfen() {
    if (!gehalten()) return;
    QFile::remove(datei());
    freigeben();
}

}  // namespace vemdo
