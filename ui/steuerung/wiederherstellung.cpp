// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steuerung/wiederherstellung.h"

#include <QDateTime>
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

QString Wiederherstellung::beiseite_ordner() { return QDir(ordner()).filePath(QStringLiteral("verworfen")); }

void Wiederherstellung::verwerfen() {
    if (!gehalten()) return;
    QDir beiseite(beiseite_ordner());
    beiseite.mkpath(QStringLiteral("."));
    // Named by the time, so that the names sort as the files were discarded.
    const QString stempel = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const auto name = [&](int n) { return beiseite.filePath(QStringLiteral("wiederherstellung-%1-%2.vdt").arg(stempel).arg(n, 2, 10, QLatin1Char('0'))); };
    QString ziel = name(1);
    for (int n = 2; QFile::exists(ziel); ++n) ziel = name(n);
    if (QFile::rename(datei(), ziel)) {
        const QStringList alle = beiseite.entryList({QStringLiteral("wiederherstellung-*.vdt")}, QDir::Files, QDir::Name);
        for (qsizetype i = 0; i + beiseite_hoechstens < alle.size(); ++i) beiseite.remove(alle[i]);
    }
    freigeben();
}

void Wiederherstellung::erledigt() {
    if (!gehalten()) return;
    QFile::remove(datei());
    freigeben();
}

}  // namespace vemdo
