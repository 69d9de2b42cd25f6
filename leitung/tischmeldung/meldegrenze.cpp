// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/tischmeldung/meldegrenze.h"

namespace vemdo {

namespace {
constexpr auto fenster = std::chrono::minutes(1);
}

Meldegrenze::Meldegrenze(Uhr uhr, int je_link, int je_adresse) : uhr_(std::move(uhr)), je_link_(je_link), je_adresse_(je_adresse) {}

bool Meldegrenze::frei(Zaehler& z, const std::string& key, Zeitpunkt jetzt, int grenze) {
    // Creates an empty queue for an unknown key; aufraeumen erases it again.
    std::deque<Zeitpunkt>& zeiten = z[key];
    while (!zeiten.empty() && jetzt - zeiten.front() >= fenster) zeiten.pop_front();
    // The times are in ascending order, so what is left is the last minute's reports. With a limit
    // of 10 the tenth report finds nine and passes, the eleventh finds ten and is refused.
    return static_cast<int>(zeiten.size()) < grenze;
}

void Meldegrenze::aufraeumen(Zeitpunkt jetzt) {
    // Keys idle for a minute go, so that forged links cannot fill the memory.
    if (jetzt - aufgeraeumt_ < fenster) return;
    aufgeraeumt_ = jetzt;
    for (Zaehler* z : {&links_, &adressen_})
        for (auto it = z->begin(); it != z->end();)
            it = it->second.empty() || jetzt - it->second.back() >= fenster ? z->erase(it) : std::next(it);
}

bool Meldegrenze::zulassen(const std::string& link, const std::string& adresse) {
    const Zeitpunkt jetzt = uhr_();
    aufraeumen(jetzt);
    // Both limits are checked before either is counted, so a refused report uses up nothing. A
    // refused address creates no key for its link.
    if (!frei(adressen_, adresse, jetzt, je_adresse_) || !frei(links_, link, jetzt, je_link_)) return false;
    adressen_[adresse].push_back(jetzt);
    links_[link].push_back(jetzt);
    return true;
}

}  // namespace vemdo
