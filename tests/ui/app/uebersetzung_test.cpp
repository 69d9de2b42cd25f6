// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formular/dateispeicherdialog.h"
#include "tests/ui/formular_teile.h"
#include "ui/formular/turnierform.h"
#include "ui/app/uebersetzung.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QMimeDatabase>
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

// Checks that qt_deutsch_laden turns both the default QLocale and the texts of Qt's own widgets
// German. One test reads a date, a size and a file kind through a fresh QLocale; the other reads
// the captions of a button box, a file dialog and an edit field's context menu. The loader changes
// state of the whole process, so both tests take their translator out of the application at the
// end. Captions pass through ohne_kuerzel first, which drops the mnemonic marks: "&Ja" compares as
// "Ja".
QString ohne_kuerzel(QString s) { return s.remove(u'&'); }

// Dates, sizes and file kinds as the file dialog shows them, under a system locale of C.
TEST(Uebersetzung, TheProgramsLocaleIsGermanWhateverTheSystemsIs) {
    // The default locale belongs to the whole process; it is put back at the end so that other
    // tests find it as it was.
    const QLocale vorher;
    QLocale::setDefault(QLocale::c());
    QTranslator t;
    qt_deutsch_laden(t);
    // Made only after loading: a QLocale takes over the default at its construction, so an earlier
    // one would still be C.
    const QLocale l;
    EXPECT_EQ(l.language(), QLocale::German);
    EXPECT_EQ(l.toString(QDate(2026, 12, 25), QLocale::ShortFormat), QStringLiteral("25.12.26"));
    // 31160 / 1024 = 30.4297, which gives 30,43 with two decimals and the German comma.
    EXPECT_EQ(l.formattedDataSize(31160), QStringLiteral("30,43 KiB"));
    EXPECT_EQ(QMimeDatabase().mimeTypeForName(QStringLiteral("application/rtf")).comment(), QStringLiteral("RTF-Dokument"));
    QCoreApplication::removeTranslator(&t);
    QLocale::setDefault(vorher);
}

TEST(Uebersetzung, QtsOwnDialogsButtonsAndMenusSpeakGerman) {
    QTranslator t;
    ASSERT_TRUE(qt_deutsch_laden(t));

    QDialogButtonBox knoepfe(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
    EXPECT_EQ(ohne_kuerzel(knoepfe.button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Abbrechen"));
    EXPECT_EQ(ohne_kuerzel(knoepfe.button(QDialogButtonBox::Save)->text()), QStringLiteral("Speichern"));
    EXPECT_EQ(ohne_kuerzel(knoepfe.button(QDialogButtonBox::Yes)->text()), QStringLiteral("Ja"));
    EXPECT_EQ(ohne_kuerzel(knoepfe.button(QDialogButtonBox::No)->text()), QStringLiteral("Nein"));

    TTurnierform form;
    QFileDialog d(&form);
    // A native dialog has no child widgets of Qt's, and the lookups of the button box and the
    // label below need them.
    d.setOption(QFileDialog::DontUseNativeDialog);
    DateiSpeicherDialog(&form).einrichten(d, QStringLiteral("Ve_60_7.rtf"));
    auto* box = d.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ohne_kuerzel(box->button(QDialogButtonBox::Save)->text()), QStringLiteral("Speichern"));
    EXPECT_EQ(ohne_kuerzel(box->button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Abbrechen"));
    auto* name = d.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(ohne_kuerzel(name->text()), QStringLiteral("Dateiname:"));

    // Qt hands a standard context menu over to the caller, who has to delete it.
    const std::unique_ptr<QMenu> menue(teile(form).Tabelle_Edit.createStandardContextMenu());
    ASSERT_FALSE(menue->actions().isEmpty());
    // Only the beginning is compared, since the action's text can go on with its keyboard
    // shortcut.
    EXPECT_TRUE(ohne_kuerzel(menue->actions().constFirst()->text()).startsWith(QStringLiteral("Rückgängig")))
        << menue->actions().constFirst()->text().toStdString();

    QCoreApplication::removeTranslator(&t);
}

}  // namespace
}  // namespace vemdo
