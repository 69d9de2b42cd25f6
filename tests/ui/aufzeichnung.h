// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that writes down every drawing step, with the colours and style in force, as one line
// each, so that tests compare a cell's whole drawing with the expected one.
#pragma once

#include "ui/formular/leinwand.h"

#include <QString>

#include <cstdio>
#include <string>
#include <vector>

namespace vemdo {

inline std::string farbname(Farbe f) {
    switch (f) {
    case clWindow: return "clWindow";
    case clWindowText: return "clWindowText";
    case clHighlight: return "clHighlight";
    case clHighlightText: return "clHighlightText";
    case clBtnFace: return "clBtnFace";
    default: {
        char text[16];
        std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(f));
        return text;
    }
    }
}

inline std::string fuellung(int x, int y, int w, int h, Farbe f) {
    return "fill " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
           std::to_string(h) + " " + farbname(f);
}

inline std::string text(int x, int y, const std::string& s, Farbe pinsel, Farbe schrift, bool fett) {
    return "text " + std::to_string(x) + "," + std::to_string(y) + " '" + s + "' on " + farbname(pinsel) + " in " +
           farbname(schrift) + (fett ? " bold" : " regular");
}

class AufzeichnendeLeinwand final : public Leinwand {
public:
    // Starts as the grid leaves a cell before its handler runs.
    explicit AufzeichnendeLeinwand(bool hervorgehoben = false)
        : pinsel_(hervorgehoben ? clHighlight : clWindow), schrift_(hervorgehoben ? clHighlightText : clWindowText) {}

    void pinsel_farbe(Farbe f) override { pinsel_ = f; }
    void schrift_farbe(Farbe f) override { schrift_ = f; }
    void schrift_fett(bool fett) override { fett_ = fett; }
    void rechteck_fuellen(const QRect& r) override {
        schritte.push_back(fuellung(r.left(), r.top(), r.width(), r.height(), pinsel_));
    }
    void text_aus(int x, int y, const QString& s) override {
        schritte.push_back(text(x, y, s.toStdString(), pinsel_, schrift_, fett_));
    }

    std::vector<std::string> schritte;

private:
    Farbe pinsel_, schrift_;
    bool fett_ = false;
};

}  // namespace vemdo
