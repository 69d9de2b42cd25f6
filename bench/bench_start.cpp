// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's start-up as whole processes: an empty table, the largest table (280 x 20)
// and, for comparison, a PDF (through the Qt program). Each is run many times after a warm-up;
// printed are the median and the minimum wall time and the child's peak resident memory, beside
// the floor that a process of this benchmark costs (/bin/true). Targets: the empty table within
// 4 ms and 6 MB, the largest within 5 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int laeufe = 41;
constexpr int aufwaermen = 3;
constexpr double kib_je_mb = 1024.0;

struct Messung {
    double median_ms = 0, min_ms = 0, spitze_mb = 0;
    bool fehlerfrei = true;
};

// One run with its output into /dev/null: wall time and the child's own peak (wait4).
bool lauf(const std::vector<std::string>& befehl, double& ms, long& spitze_kib) {
    std::vector<char*> argv;
    for (const std::string& s : befehl) argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto beginn = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int e = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (e != 0) return false;
    int status = 0;
    rusage nutzung{};
    wait4(pid, &status, 0, &nutzung);
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - beginn).count();
    spitze_kib = nutzung.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Messung messen(const std::vector<std::string>& befehl) {
    Messung m;
    std::vector<double> zeiten;
    long spitze = 0;
    for (int i = 0; i < aufwaermen + laeufe; ++i) {
        double ms = 0;
        long kib = 0;
        m.fehlerfrei = lauf(befehl, ms, kib) && m.fehlerfrei;
        if (i < aufwaermen) continue;
        zeiten.push_back(ms);
        spitze = std::max(spitze, kib);
    }
    std::sort(zeiten.begin(), zeiten.end());
    m.median_ms = zeiten[zeiten.size() / 2];
    m.min_ms = zeiten.front();
    m.spitze_mb = static_cast<double>(spitze) / kib_je_mb;
    return m;
}

void zeigen(const char* was, const Messung& m) {
    std::printf("%-34s median %6.2f ms  min %6.2f ms  peak %5.1f MB%s\n", was, m.median_ms, m.min_ms, m.spitze_mb,
                m.fehlerfrei ? "" : "  (exit status not 0!)");
}

}  // namespace

int main(int argc, char** argv) {
    // The program beside this benchmark in the build tree, or the one given (options of the
    // other benchmarks, which ./vemdo bench passes to all, are no program).
    const std::filesystem::path selbst = std::filesystem::canonical("/proc/self/exe");
    const std::string programm =
        argc > 1 && argv[1][0] != '-' ? argv[1] : (selbst.parent_path().parent_path() / "cli" / "vemdo-tabelle").string();
    const std::string pdf = (std::filesystem::temp_directory_path() / "vemdo_bench_start.pdf").string();
    std::printf("%s, %d runs each after %d\n", programm.c_str(), laeufe, aufwaermen);
    zeigen("floor: /bin/true", messen({"/bin/true"}));
    zeigen("empty table (--spieler 0)", messen({programm, "--spieler", "0"}));
    zeigen("280 x 20 table", messen({programm, "--spieler", "280", "--runden", "20"}));
    zeigen("for comparison: 60 x 7 as PDF", messen({programm, "--spieler", "60", "--runden", "7", "-o", pdf}));
    std::filesystem::remove(pdf);
    return 0;
}
