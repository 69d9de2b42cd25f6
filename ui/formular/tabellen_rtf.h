// SPDX-License-Identifier: GPL-3.0-or-later
// The content of the table's box as the RTF writer takes it: every block a paragraph, every
// fragment a run with its own typeface, size and style, and the tab stops of the table's lines.
#pragma once

#include "generator/rtf_dokument.h"

class QTextDocument;

namespace vemdo {

RtfDokument rtf_dokument(const QTextDocument& doc);

}  // namespace vemdo
