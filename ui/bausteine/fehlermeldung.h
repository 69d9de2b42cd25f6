// SPDX-License-Identifier: GPL-3.0-or-later
// The error box behind a seam: the window reports file errors through it, tests read them.
#pragma once

#include <QString>

class QWidget;

namespace vemdo {

class Fehlermeldung {
public:
    virtual ~Fehlermeldung() = default;
    virtual void zeigen(const QString& titel, const QString& text) = 0;
};

// The toolkit's modal error box.
class FehlerBox final : public Fehlermeldung {
public:
    explicit FehlerBox(QWidget* eltern) : eltern_(eltern) {}
    void zeigen(const QString& titel, const QString& text) override;

private:
    QWidget* eltern_;
};

}  // namespace vemdo
