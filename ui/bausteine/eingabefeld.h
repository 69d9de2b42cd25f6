// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line field that reports leaving it and every typed character. Leaving means the focus
// moved to another control of the window; the window losing the focus as a whole is no exit.
#pragma once

#include <QLineEdit>

namespace vemdo {

class Eingabefeld : public QLineEdit {
    Q_OBJECT
public:
    explicit Eingabefeld(QWidget* parent = nullptr);

signals:
    void verlassen();
    // key is the typed character; a receiver that sets it to '\0' consumes the key.
    void tasteGedrueckt(char& key);

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace vemdo
