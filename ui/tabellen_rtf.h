// The content of a rich-text box as the RTF writer takes it: every block a paragraph, every
// fragment a run with its own typeface, size and style.
#pragma once

#include "generator/rtf_dokument.h"

class QTextDocument;

namespace vemdo {

RtfDokument rtf_dokument(const QTextDocument& doc);

}  // namespace vemdo
