// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steuerung/fensterfrage.h"

#include "ui/bausteine/nachfrage.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace vemdo {

// Turns the tournament layer's questions into German text and puts them to the user through the
// Nachfrage that nachfrage_() supplies at that moment; while bestaetigt_ is set, unusual results
// are accepted without asking.
bool Fensterfrage::ungewoehnliche_eintragen(const std::vector<std::string>& warum) {
    if (bestaetigt_) return true;
    QStringList zeilen;
    for (const std::string& w : warum) zeilen << QString::fromStdString(w);
    // A single reason is followed by the question on the same line; with several, the question
    // gets its own line below them.
    const QString trenner = zeilen.size() == 1 ? QStringLiteral(" ") : QStringLiteral("\n");
    return nachfrage_().bestaetigen_sonst_nein(QStringLiteral("Ergebnis eintragen"),
                                              zeilen.join(u'\n') + trenner + QStringLiteral("Trotzdem eintragen?"));
}

Dateikonflikt Fensterfrage::datei_geaendert(const std::string& pfad) {
    // The path is decoded from the local file name encoding and given native separators for
    // display only.
    const QString frage = QStringLiteral("%1 wurde seit dem letzten Öffnen oder Speichern von einem anderen Programm "
                                         "geändert. Überschreiben, die Datei neu laden (die letzte Änderung geht "
                                         "verloren) oder abbrechen (nichts wird gespeichert)?")
                              .arg(QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(pfad))));
    return nachfrage_().datei_geaendert(frage);
}

}  // namespace vemdo
