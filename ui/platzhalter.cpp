// Handlers whose real bodies are still to come; empty so that the window links meanwhile.
#include "ui/turnierform.h"

namespace vemdo {

void TTurnierform::LosClick() {}
void TTurnierform::SpeichernClick() {}

}  // namespace vemdo
