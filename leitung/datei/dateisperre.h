// SPDX-License-Identifier: GPL-3.0-or-later
// The lock of a file that a program changes (a tournament, the members list, the season): a lock
// file beside it ("Herbst.vdt.lock") with the holder's process, program and host, one a line, as
// Qt's QLockFile keeps one. Held is a lock file that its process has locked with flock(): the
// kernel lets go of it when the process ends, however it ends, so that the lock of a killed
// holder is taken over at once and that of a running one never.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace vemdo {

inline constexpr std::string_view sperrdatei_endung = ".lock";

struct Sperrinhaber {
    long prozess = 0;
    std::string programm;
    std::string rechner;
};

// "gesperrt von vemdo-turnier, Prozess 1234 auf rechner"; the parts shown through anzeigetext.
std::string sperrinhaber_text(const std::optional<Sperrinhaber>& inhaber);

enum class Sperrstand {
    gehalten,   // this object holds the lock
    besetzt,    // another holds it
    unmoeglich, // the lock file cannot be made (a folder that takes no file)
};

class Dateisperre {
public:
    // The lock of datei, held under the name programm.
    Dateisperre(const std::string& datei, std::string programm);
    ~Dateisperre();  // lets go of a lock held
    Dateisperre(Dateisperre&& andere) noexcept;
    Dateisperre& operator=(Dateisperre&& andere) noexcept;
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

    Sperrstand versuchen();
    // Tries until it holds the lock or the time is up.
    Sperrstand warten(std::chrono::milliseconds frist);
    void freigeben();

    bool gehalten() const { return fd_ >= 0; }
    const std::string& sperrdatei() const { return sperrdatei_; }
    // Who holds it as its lock file says; none while nobody does or the file is not yet written.
    std::optional<Sperrinhaber> inhaber() const;
    std::string inhaber_text() const { return sperrinhaber_text(inhaber()); }

private:
    std::string sperrdatei_;
    std::string programm_;
    int fd_ = -1;
};

}  // namespace vemdo
