// SPDX-License-Identifier: GPL-3.0-or-later
// The save-file dialog behind a seam: the window asks it for a path, tests answer in its place.
#pragma once

#include <QString>

#include <optional>

namespace vemdo {

class SpeicherDialog {
public:
    virtual ~SpeicherDialog() = default;
    // Shows the dialog with the proposed name; the confirmed full path, or nothing on cancel.
    virtual std::optional<QString> ausfuehren(const QString& vorschlag) = 0;
};

}  // namespace vemdo
