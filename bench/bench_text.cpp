// SPDX-License-Identifier: GPL-3.0-or-later
// The one text rule at the largest evening: 280 German names with umlauts, accents and plain
// ones folded as the same-person key, as the search's two forms and as sort keys; one search
// over all of them as the desk and the phones run it per key typed. Medians, printed.
#include "bench/messung.h"
#include "text/faltung.h"
#include "text/zeichenzahl.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace vemdo;

constexpr int spieler = 280;
constexpr int messungen = 15;

std::vector<std::string> namen() {
    const char* vor[] = {"Hans", "Jürgen", "Anna", "Käthe", "José", "Zoë", "Karl", "Sabine", "Łukasz", "Ida"};
    const char* nach[] = {"Müller", "Weiß", "Schröder", "Jäger", "Díaz", "Meier", "Öztürk", "Brandt", "Groß", "Ngô"};
    std::vector<std::string> n;
    for (int i = 0; i < spieler; ++i) n.push_back(std::string(vor[i % 10]) + " " + nach[(i / 10) % 10] + " " + std::to_string(i));
    return n;
}

void zeile(const char* was, double ms) { std::printf("%-52s median %8.3f ms  (%6.2f µs a name)\n", was, ms, 1000 * ms / spieler); }

}  // namespace

int main() {
    const std::vector<std::string> n = namen();
    std::size_t summe = 0;  // keeps the work from being optimised away
    std::printf("%d names, %d runs each\n", spieler, messungen);
    zeile("same-person key (name and club)", messung::median_ms(messungen, [&] {
              for (const std::string& x : n) summe += personenschluessel(x, "SV Köln-Mülheim").size();
          }));
    zeile("search forms (both)", messung::median_ms(messungen, [&] {
              for (const std::string& x : n) summe += suchform(x).umschrieben.size();
          }));
    zeile("sort keys by surname", messung::median_ms(messungen, [&] {
              for (const std::string& x : n) summe += sortierschluessel(x, true).size();
          }));
    zeile("visible characters", messung::median_ms(messungen, [&] {
              for (const std::string& x : n) summe += zeichenzahl(x);
          }));
    zeile("one search (\"Mueller\") over names and clubs", messung::median_ms(messungen, [&] {
              const Suchform s = suchform("Mueller");
              for (const std::string& x : n) summe += gefunden(s, suchform(x)) || gefunden(s, suchform("SC Nord")) ? 1 : 0;
          }));
    std::printf("(%zu)\n", summe);
}
