// Handlers whose real bodies are still to come; empty so that the window links meanwhile.
#include "ui/turnierform.h"

namespace vemdo {

void TTurnierform::Rang_GridDrawCell(Leinwand&, int, int, const QRect&, bool) {}
void TTurnierform::Tisch_GridDrawCell(Leinwand&, int, int, const QRect&, bool) {}
void TTurnierform::Edit1Exit() {}
void TTurnierform::Edit2Exit() {}
void TTurnierform::Edit1KeyPress(char&) {}
void TTurnierform::Edit2KeyPress(char&) {}
void TTurnierform::LosClick() {}
void TTurnierform::SpeichernClick() {}

}  // namespace vemdo
