// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dateispeicherdialog.h"
#include "ui/turnierform.h"
#include "ui/uebersetzung.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace vemdo {
namespace {

// Qt marks the shortcut letter with an ampersand, as in "&Ja", and where it stands is up to the
// translation. Without it only the wording is compared.
QString ohne_kuerzel(QString s) { return s.remove(u'&'); }

TEST(Uebersetzung, QtsOwnDialogsButtonsAndMenusSpeakGerman) {
    QTranslator t;
    // Loaded before any widget is built, so that each one takes its texts from the translation
    // from the start.
    ASSERT_TRUE(qt_deutsch_laden(t));

    QDialogButtonBox knoepfe(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
    EXPECT_EQ(ohne_kuerzel(knoepfe.button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Abbrechen"));
    EXPECT_EQ(ohne_kuerzel(knoepfe.button(QDialogButtonBox::Save)->text()), QStringLiteral("Speichern"));
    EXPECT_EQ(ohne_kuerzel(knoepfe.button(QDialogButtonBox::Yes)->text()), QStringLiteral("Ja"));
    EXPECT_EQ(ohne_kuerzel(knoepfe.button(QDialogButtonBox::No)->text()), QStringLiteral("Nein"));

    TTurnierform form;
    QFileDialog d(&form);
    // A native dialog belongs to the desktop and has no Qt buttons or labels inside, so the
    // findChild calls below would come back null.
    d.setOption(QFileDialog::DontUseNativeDialog);
    DateiSpeicherDialog(&form).einrichten(d, QStringLiteral("Ve_60_7.rtf"));
    auto* box = d.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ohne_kuerzel(box->button(QDialogButtonBox::Save)->text()), QStringLiteral("Speichern"));
    EXPECT_EQ(ohne_kuerzel(box->button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Abbrechen"));
    // The name that Qt itself gives this label inside its dialog.
    auto* name = d.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(ohne_kuerzel(name->text()), QStringLiteral("Dateiname:"));

    // The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr.
    const std::unique_ptr<QMenu> menue(form.Tabelle_Edit.createStandardContextMenu());
    ASSERT_FALSE(menue->actions().isEmpty());
    // Only the beginning is compared, since Qt may append the key sequence to the text.
    EXPECT_TRUE(ohne_kuerzel(menue->actions().constFirst()->text()).startsWith(QStringLiteral("Rückgängig")))
        << menue->actions().constFirst()->text().toStdString();

    // The application outlives this test, while t ends with it.
    QCoreApplication::removeTranslator(&t);
}

}  // namespace
}  // namespace vemdo
