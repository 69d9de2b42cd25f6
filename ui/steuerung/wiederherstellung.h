// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery files of tournaments without a name, in the user's data folder: one for each window
// that runs such a tournament, each guarded by a lock file that its window holds while it uses the
// file. A file whose lock nobody holds was left by a window that ended without closing.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>
#include <string>

namespace vemdo {

// No recovery file could be taken: other running windows hold every one, or the data folder takes no lock.
inline const std::string ohne_sicherung = "Es wird nicht automatisch gesichert, bis es mit „Speichern unter…“ eine Datei hat.";

class Wiederherstellung {
public:
    // Windows at once that can each keep a tournament without a name in a file of its own.
    static constexpr int plaetze = 20;
    // Slot 1 is wiederherstellung.vdt, slot n wiederherstellung-n.vdt.
    static QString datei(int platz);

    // Takes slot platz if it holds a file and no running window holds its lock.
    bool verlassene_nehmen(int platz);
    // Takes the first slot without a file and without a window: for a new tournament without a name.
    bool freie_nehmen();
    // Lets go of the slot held; its file stays.
    void freigeben();
    // Puts the file of the slot held aside (the last few discarded are kept) and lets go of it.
    void verwerfen();
    // Removes the file of the slot held, whose tournament is now in a file of its own, and lets go of it.
    void erledigt();
    // Where discarded recovery files are kept, the newest beiseite_hoechstens of them.
    static QString beiseite_ordner();
    static constexpr int beiseite_hoechstens = 5;

    bool gehalten() const { return sperre_ != nullptr; }
    QString datei() const { return datei(platz_); }  // of the slot held

private:
    bool nehmen(int platz);

    std::unique_ptr<QLockFile> sperre_;
    int platz_ = 0;
};

}  // namespace vemdo
