// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the window's size and position in the user's settings: restored at the start (where it
// still lies on a screen), written when the window closes. The desk has a frame of its own: the
// first time it comes up the window is maximised, later as the desk was left; when it goes, and
// at the start, the form has its own frame again.
#pragma once

#include <QByteArray>
#include <QObject>

class QWidget;

namespace vemdo {

class Fenstergedaechtnis final : public QObject {
    Q_OBJECT
public:
    // pult: the desk shown in the window in place of the form (none: the form alone).
    explicit Fenstergedaechtnis(QWidget& fenster, QWidget* pult = nullptr);
    bool wiederhergestellt() const { return wiederhergestellt_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pult_kommt();
    void pult_geht();

    QWidget& fenster_;
    QWidget* pult_;
    bool pult_oben_ = false;
    QByteArray form_rahmen_;  // the form's frame while the desk fills the window
    bool wiederhergestellt_ = false;
};

}  // namespace vemdo
