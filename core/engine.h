// SPDX-License-Identifier: GPL-3.0-or-later
// The Swiss pairing engine: ranking and round set-up, pairing, exchanges between tables, the
// seat arrangement and the evaluation of a played round. Every operation works on the one
// tournament state it is given.
#pragma once

#include "core/schnittstellen.h"
#include "core/turnier.h"

namespace vemdo {

// What the pairing reads and tells besides the state.
struct Umgebung {
    const Einstellungen& einstellungen;
    Rundenansicht& ansicht;
    Zufall& zufall;
};

double rangwert(const Turnier& tu, int p);
void rangliste_erstellen(Turnier& tu, Zufall& zufall);
void runde_initialisieren(Turnier& tu, const Umgebung& u);

int begegnungssumme(const Turnier& tu, int a, int b, int c, int d);
int auslosungswert(const Turnier& tu, int t);  // table t of round tu.runde
void setz(Turnier& tu, Rundenansicht& ansicht, int p, int t, int s);
void paaren(Turnier& tu, const Umgebung& u);

void runde_auswerten(Turnier& tu, const Einstellungen& e, int r);
void siegpunkte_addieren(Turnier& tu, int p, std::int32_t v);   // wraps in 32 bits
void spielpunkte_addieren(Turnier& tu, int p, std::int32_t v);

}  // namespace vemdo
