// SPDX-License-Identifier: GPL-3.0-or-later
// How many reports a link and a client address may send: at most so many in any minute; the
// clock is handed in, so that a test can move it.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

namespace vemdo {

inline constexpr int meldungen_je_link = 10;
inline constexpr int meldungen_je_adresse = 60;

class Meldegrenze {
public:
    using Zeitpunkt = std::chrono::steady_clock::time_point;
    using Uhr = std::function<Zeitpunkt()>;

    explicit Meldegrenze(Uhr uhr = [] { return std::chrono::steady_clock::now(); }, int je_link = meldungen_je_link,
                         int je_adresse = meldungen_je_adresse);

    // Counts a report of link from adresse; false (and nothing counted): past a limit.
    bool zulassen(const std::string& link, const std::string& adresse);

private:
    using Zaehler = std::unordered_map<std::string, std::deque<Zeitpunkt>>;
    static bool frei(Zaehler& z, const std::string& key, Zeitpunkt jetzt, int grenze);
    void aufraeumen(Zeitpunkt jetzt);

    Uhr uhr_;
    int je_link_, je_adresse_;
    Zaehler links_, adressen_;
    Zeitpunkt aufgeraeumt_{};
};

}  // namespace vemdo
