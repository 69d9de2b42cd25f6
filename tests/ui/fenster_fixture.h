// SPDX-License-Identifier: GPL-3.0-or-later
// A shown and activated main window, so that focus and key events take their real course.
#pragma once

#include "tests/ui/formular_teile.h"
#include "ui/app/hauptfenster.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vemdo {

class AktivesFenster : public testing::Test {
protected:
    void SetUp() override {
        fenster_oeffnen();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    // Types into the field as the user would: focus it, select all, type, leave it with Tab.
    static void tippen_und_verlassen(SpinEdit& feld, const QString& text) {
        feld.setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(feld.editor()->hasFocus());
        feld.editor()->selectAll();
        QTest::keyClick(feld.editor(), Qt::Key_Backspace);
        QTest::keyClicks(feld.editor(), text);
        QTest::keyClick(feld.editor(), Qt::Key_Tab);
        ASSERT_FALSE(feld.editor()->hasFocus());
    }

    // A new window in place of the one before (which goes without closing).
    void fenster_oeffnen() {
        fenster = std::make_unique<Hauptfenster>();
        form = &fenster->form();
    }

    std::unique_ptr<Hauptfenster> fenster;
    TTurnierform* form = nullptr;  // the window's form, the widget shown
};

}  // namespace vemdo
