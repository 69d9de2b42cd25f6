// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/fenster_fixture.h"
#include "ui/bausteine/fensterplatz.h"

#include <QScreen>

namespace vemdo {
namespace {

TEST(Fensterplatz, AFrameThatDoesNotFitIsMovedInsideTheAreaAndShrunkWhereLarger) {
    const QRect bereich(0, 0, 853, 568);  // 1280 x 900 at a scale factor of 1.5, below a panel
    const struct { QRect rahmen, erwartet; } faelle[] = {
        {{20, 30, 796, 500}, {20, 30, 796, 500}},   // fits: stays
        {{218, 151, 796, 400}, {57, 151, 796, 400}},  // out on the right: only as far left as needed
        {{218, 151, 400, 580}, {218, 0, 400, 568}},   // higher than the area: at its top, shrunk
        {{-50, -10, 300, 200}, {0, 0, 300, 200}},     // out on the left and the top
        {{218, 151, 900, 700}, {0, 0, 853, 568}},     // larger both ways
    };
    for (const auto& f : faelle) EXPECT_EQ(im_bereich(f.rahmen, bereich), f.erwartet) << f.rahmen.x() << "," << f.rahmen.y();
    EXPECT_EQ(im_bereich({30, 40, 796, 580}, {1280, 100, 853, 568}), QRect(1280, 100, 796, 568)) << "a second screen";
}

// The offscreen screen (800 x 600) is smaller than the laid-out place and size.
using Bildschirm = AktivesFenster;
TEST_F(Bildschirm, TheShownWindowLiesInsideTheScreensFreeArea) {
    const QRect frei = form->screen()->availableGeometry();
    ASSERT_FALSE(frei.contains(QRect(218, 151, 796, 580)));
    EXPECT_TRUE(frei.contains(form->frameGeometry())) << form->frameGeometry().x() << "," << form->frameGeometry().y();
    EXPECT_GE(form->width(), 785) << "the page control stays whole where the screen allows it";
}

}  // namespace
}  // namespace vemdo
