// SPDX-License-Identifier: GPL-3.0-or-later
// A shown and activated main window, so that focus and key events take their real course.
#pragma once

#include "ui/formular/turnierform.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vemdo {

class AktivesFenster : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TTurnierform>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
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

    std::unique_ptr<TTurnierform> form;
};

}  // namespace vemdo
