// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/qt_programm.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <unistd.h>

namespace vemdo {

namespace {

// Finds the Qt program and puts it in place of the running process, trying a fixed list of places.
constexpr const char* qt_programm_name = "vemdo-tabelle-qt";

}  // namespace

// With this program in /usr/bin and a relative part of "../libexec", the second place becomes
// /usr/libexec after normalising.
std::vector<std::string> qt_programm_orte(const std::string& selbst) {
    const std::filesystem::path ordner = std::filesystem::path(selbst).parent_path();
    return {(ordner / qt_programm_name).string(),
            (ordner / VEMDO_QT_PROGRAMM_RELATIV / qt_programm_name).lexically_normal().string(),
            (std::filesystem::path(VEMDO_QT_PROGRAMM_ORDNER) / qt_programm_name).string()};
}

std::string qt_programm_starten(char** argv) {
    std::error_code e;
    const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", e);
    int fehler = ENOENT;
    for (const std::string& ort : qt_programm_orte(e ? std::string() : selbst.string())) {
        ::execv(ort.c_str(), argv);
        // execv returns only on failure. A place that holds a file but can't start it says more
        // than an absent one: EACCES followed by two ENOENT reports EACCES.
        if (errno != ENOENT) fehler = errno;
    }
    return std::string("dieser Aufruf braucht das Programm ") + qt_programm_name + ", das sich nicht starten lässt (" +
           std::strerror(fehler) + ")";
}

}  // namespace vemdo
