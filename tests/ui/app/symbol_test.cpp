// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/symbol.h"

#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Each size the desktop looks for comes from its own picture, not from scaling another.
TEST(Programmsymbol, BringtJedeGroesseAlsEigenesBild) {
    const QIcon symbol = vemdo::programmsymbol();
    ASSERT_FALSE(symbol.isNull());
    for (int g : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(g);
        EXPECT_TRUE(symbol.availableSizes().contains(QSize(g, g)));
        EXPECT_EQ(symbol.pixmap(QSize(g, g), 1.0).size(), QSize(g, g));
    }
}

TEST(Programmsymbol, FensterTraegtSymbolUndDesktopEintrag) {
    QWidget fenster;
    vemdo::programmsymbol_anbringen(fenster);
    EXPECT_FALSE(fenster.windowIcon().isNull());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("vemdo-turnier"));
}

}  // namespace
