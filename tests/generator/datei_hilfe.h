// SPDX-License-Identifier: GPL-3.0-or-later
// Files for tests: a private folder that is removed afterwards, reading a whole file, and a
// file size limit that makes writes fail after the file was created.
#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace vemdo::test {

// The text with its first `alt` replaced by `neu`; unchanged where `alt` is not in it.
inline std::string einmal_ersetzt(std::string text, const std::string& alt, const std::string& neu) {
    const auto stelle = text.find(alt);
    return stelle == std::string::npos ? text : text.replace(stelle, alt.size(), neu);
}

inline std::string datei_lesen(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct TempOrdner {
    explicit TempOrdner(const std::string& name)
        : pfad(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(pfad);
    }
    ~TempOrdner() { std::filesystem::remove_all(pfad); }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;
    std::size_t dateien() const { return dateien_in("."); }
    std::size_t dateien_in(const std::filesystem::path& unterordner) const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(pfad / unterordner), {}));
    }
    std::filesystem::path pfad;
};

// Runs f while no file may grow beyond the given size; the signal that would end the process
// is ignored, so that the write reports its error instead.
inline void mit_dateigrenze(rlim_t bytes, const std::function<void()>& f) {
    rlimit alt{};
    getrlimit(RLIMIT_FSIZE, &alt);
    const auto signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = alt;
    klein.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &klein);
    f();
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, signal_vorher);
}

}  // namespace vemdo::test
