// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the window's size and position in the user's settings: restored at the start (where it
// still lies on a screen), written when the window closes.
#pragma once

#include <QObject>

class QWidget;

namespace vemdo {

class Fenstergedaechtnis final : public QObject {
    Q_OBJECT
public:
    explicit Fenstergedaechtnis(QWidget& fenster);
    bool wiederhergestellt() const { return wiederhergestellt_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget& fenster_;
    bool wiederhergestellt_ = false;
};

}  // namespace vemdo
