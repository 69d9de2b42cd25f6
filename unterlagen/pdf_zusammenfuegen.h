// SPDX-License-Identifier: GPL-3.0-or-later
// Joins PDF files as our PDF writer writes them (one classic cross-reference table, objects not
// in object streams) into one file: their pages in order, the first file's information (title,
// creator) and catalog, every object renumbered.
#pragma once

#include <QByteArray>

#include <vector>

namespace vemdo {

// The joined file; empty when a part is not such a file.
QByteArray pdf_zusammenfuegen(const std::vector<QByteArray>& teile);

}  // namespace vemdo
