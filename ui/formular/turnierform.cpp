// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formular/turnierform.h"

#include "generator/uhrzeit.h"
#include "ui/bausteine/fensterplatz.h"
#include "ui/formular/fenster_eingaben.h"
#include "ui/formular/gruendlich_lauf.h"
#include "ui/formular/tabellenbox.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QTextCursor>

#include <algorithm>
#include <initializer_list>

namespace vemdo {

namespace {

// The frame as laid out: outer size at its place on a 96 dpi screen, and the client area that a
// sizeable frame with a caption (4 px borders, 19 px caption) leaves inside it.
constexpr int fenster_links = 218, fenster_oben = 151;
constexpr int fenster_breite = 796, fenster_hoehe = 580;
constexpr int rahmen_breite = 8, rahmen_hoehe = 27;
constexpr int schrift_pixel = 11;

// The indices follow the order of the addTab calls in the constructor: Optionen 0, Runde 1, Hilfe
// 2, Tabelle 3. Whoever inserts or moves a page must adjust both constants.
constexpr int tab_runde = 1;
constexpr int tab_tabelle = 3;

constexpr int zeilen_hoehe = 42;
constexpr int tisch_spalten = 5, tisch_spalten_breite = 120;
constexpr int rang_spalten = 1, rang_spalten_breite = 280;

constexpr int max_runden_feld = max_runden;
constexpr int max_spieler_feld = max_spieler;
constexpr int max_abstand = 50;

// The table box ends at 96 + 369 = 465, so the note starts two pixels below it, with the same left
// edge and width. Moving or resizing Tabelle_Edit means changing this rectangle too.
constexpr QRect tabelle_hinweis_platz{16, 467, 705, 16};  // right below the table box

void setzen(QWidget& w, QWidget& eltern, const char* name, QRect platz) {
    // The rectangle counts from the parent's corner: Label5 at (93, 64) in GroupBox2 at (248, 216)
    // stands at (341, 280) on its page. A parent that is destroyed deletes the children still
    // attached to it, so a widget owned elsewhere has to go before its parent.
    w.setParent(&eltern);
    w.setObjectName(QString::fromLatin1(name));
    w.setGeometry(platz);
}

int breitestes_wort(const QFontMetrics& fm, const QString& text) {
    int breite = 0;
    // Empty parts are skipped, so runs of blanks in a caption add nothing; a text without words
    // yields 0.
    for (const QString& wort : text.split(u' ', Qt::SkipEmptyParts))
        breite = std::max(breite, fm.horizontalAdvance(wort));
    return breite;
}

// The laid-out label sizes fit the laid-out face; with a wider stand-in face a label grows, never
// shrinks, so that its caption is not cut off: wider to its text (or, when it wraps, to its
// longest word), and a wrapping label taller to its lines.
void beschriften(QLabel& l, const QString& text, bool umbrechen = false) {
    l.setTextFormat(Qt::PlainText);
    l.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l.setWordWrap(umbrechen);
    l.setText(text);
    // Needs setzen to have run: the label takes its font through its parents, and its size at this
    // point is the laid-out minimum.
    const QFontMetrics fm(l.font());
    const int breite = std::max(l.width(), umbrechen ? breitestes_wort(fm, text) : fm.horizontalAdvance(text));
    // The height is asked for at the new width, because a wider label may need fewer lines. A
    // label that does not wrap keeps its laid-out height.
    const int hoehe = umbrechen ? std::max(l.height(), l.heightForWidth(breite)) : l.height();
    l.resize(breite, hoehe);
}

void spin(SpinEdit& s, std::int32_t min, std::int32_t max, std::int32_t wert) {
    s.setRange(min, max);
    s.setValue(wert);
}

// The tab chain runs through the listed controls in this order; a compound control moves in it
// together with the field inside that takes its focus.
void tab_folge(std::initializer_list<QWidget*> kette) {
    // Links neighbours from front to back: A, B, C gives the calls (A, B) and (B, C). Qt links
    // only widgets of the same window, so the chain can be set only after every control has its
    // parent.
    QWidget* vorher = nullptr;
    for (QWidget* w : kette) {
        if (vorher) QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
}

QString leer(int n) { return QString(n, u' '); }

void optionen_aufbauen(Turnierformteile& f) {
    setzen(f.GroupBox2, f.Tab_Optionen, "GroupBox2", {248, 216, 265, 121});
    setzen(f.Label5, f.GroupBox2, "Label5", {93, 64, 148, 52});
    setzen(f.letzteRundenormal, f.GroupBox2, "letzteRundenormal", {8, 24, 137, 17});
    setzen(f.letzteRundespeziell, f.GroupBox2, "letzteRundespeziell", {8, 48, 113, 17});
    setzen(f.letzteRundeAnzahl, f.GroupBox2, "letzteRundeAnzahl", {32, 64, 57, 22});
    setzen(f.Siegpunkte, f.Tab_Optionen, "Siegpunkte", {352, 24, 169, 153});
    setzen(f.Label_Sieg, f.Siegpunkte, "Label_Sieg", {16, 16, 54, 13});
    setzen(f.Label7, f.Siegpunkte, "Label7", {80, 16, 50, 13});
    setzen(f.Label8, f.Siegpunkte, "Label8", {16, 56, 72, 13});
    setzen(f.Label9, f.Siegpunkte, "Label9", {16, 104, 131, 13});
    setzen(f.S_Sieg, f.Siegpunkte, "S_Sieg", {16, 32, 49, 22});
    setzen(f.S_Unentschieden, f.Siegpunkte, "S_Unentschieden", {16, 72, 49, 22});
    setzen(f.S_Freilos, f.Siegpunkte, "S_Freilos", {16, 120, 49, 22});
    setzen(f.S_1000, f.Siegpunkte, "S_1000", {80, 32, 49, 22});
    setzen(f.S_Spielp_Freilos, f.Siegpunkte, "S_Spielp_Freilos", {80, 120, 81, 22});
    setzen(f.GroupBox3, f.Tab_Optionen, "GroupBox3", {248, 344, 265, 89});
    setzen(f.Label10, f.GroupBox3, "Label10", {8, 16, 201, 13});
    setzen(f.Label11, f.GroupBox3, "Label11", {80, 32, 178, 13});
    setzen(f.S_Siegpdiff, f.GroupBox3, "S_Siegpdiff", {16, 32, 57, 22});
    setzen(f.Tausch_Summenoptimiert, f.GroupBox3, "Tausch_Summenoptimiert", {16, 64, 201, 17});

    f.GroupBox2.setTitle(QStringLiteral("Auslosung letzte Runde"));
    beschriften(f.Label5,
                QStringLiteral("Soviele Leute fix an die Tische verteilen (je 2 gegeneinander) und dann "
                               "von weiter hinten Partner dazulosen."),
                true);
    f.letzteRundenormal.setText(QStringLiteral("normal - wie alle andern"));
    f.letzteRundenormal.setChecked(true);
    f.letzteRundespeziell.setText(QStringLiteral("speziell:"));
    // Equal minimum and maximum: these fields are never limited.
    spin(f.letzteRundeAnzahl, 0, 0, 12);

    f.Siegpunkte.setTitle(QStringLiteral("Siegpunkte"));
    beschriften(f.Label_Sieg, QStringLiteral("Sieg <1000"));
    beschriften(f.Label7, QStringLiteral("Über 1000"));
    beschriften(f.Label8, QStringLiteral("Unentschieden"));
    beschriften(f.Label9, QStringLiteral("Freilos") + leer(12) + QStringLiteral("Spielp. Freilos"));
    // Even in a hidden box these values reach the engine through FensterEinstellungen, so another
    // default here changes what the engine is told.
    for (SpinEdit* s : {&f.S_Sieg, &f.S_Unentschieden, &f.S_Freilos, &f.S_1000, &f.S_Spielp_Freilos})
        spin(*s, 0, 0, 0);

    f.GroupBox3.setTitle(QStringLiteral("wie streng soll die Auslosung sein?"));
    beschriften(f.Label10, QStringLiteral("Punktedifferenz am selben Tisch erlauben:"), true);
    beschriften(f.Label11, QStringLiteral("(d.h. 0 ist strenges Schweizer System)"), true);
    spin(f.S_Siegpdiff, 0, 0, 0);
    f.Tausch_Summenoptimiert.setText(QStringLiteral("Tausch Summenoptimiert"));
    f.Tausch_Summenoptimiert.setChecked(true);

    // The engine's settings keep their defaults: nobody sees or changes them.
    f.GroupBox2.hide();
    f.Siegpunkte.hide();
    f.GroupBox3.hide();
}

void runde_aufbauen(Turnierformteile& f) {
    setzen(f.Rang_Grid, f.Tab_Runde, "Rang_Grid", {616, 0, 161, 497});
    setzen(f.Tisch_Grid, f.Tab_Runde, "Tisch_Grid", {0, 0, 617, 497});
    // Added after the grids on the same page, so it lies above them. The position is provisional:
    // ergebnis_oeffnen moves the panel to the cell of the table being entered.
    setzen(f.Respanel, f.Tab_Runde, "Respanel", {0, 240, 121, 25});
    setzen(f.Edit1, f.Respanel, "Edit1", {8, 0, 41, 21});
    setzen(f.Edit2, f.Respanel, "Edit2", {72, 0, 41, 21});

    f.Rang_Grid.setColCount(rang_spalten);
    f.Rang_Grid.setRowCount(1);
    f.Rang_Grid.setDefaultColWidth(rang_spalten_breite);
    f.Rang_Grid.setDefaultRowHeight(zeilen_hoehe);
    f.Rang_Grid.setRangeSelect(false);
    f.Tisch_Grid.setColCount(tisch_spalten);
    // Table t stands in row t, so the single row left here, row 0, belongs to no table. The view's
    // calls raise the count later.
    f.Tisch_Grid.setRowCount(1);
    f.Tisch_Grid.setDefaultColWidth(tisch_spalten_breite);
    f.Tisch_Grid.setDefaultRowHeight(zeilen_hoehe);
    f.Tisch_Grid.setRangeSelect(true);

    f.Respanel.setCaption(QStringLiteral(":"));
    f.Respanel.hide();
    // Placeholder texts: ergebnis_oeffnen fills both fields before it shows the panel.
    f.Edit1.setText(QStringLiteral("Edit1"));
    f.Edit2.setText(QStringLiteral("Edit2"));
}

void hilfe_aufbauen(Turnierformteile& f) {
    setzen(f.Memo1, f.TabSheet1, "Memo1", {48, 32, 577, 329});
    // Without scroll bars the text has to fit the 577 by 329 pixels; a longer one would be cut off
    // with no visible sign.
    f.Memo1.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.Memo1.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on along the chain instead of typing a tab character, which would hold the
    // keyboard focus in this field.
    f.Memo1.setTabChangesFocus(true);
    f.Memo1.setPlainText(QStringList{
        QStringLiteral("Nein, Hilfe eigentlich nicht. Aber einige Bemerkungen:"),
        QString(),
        QStringLiteral("Vemdo-Turnier-Tabellen-Generator Version 2"),
        QStringLiteral("Fehlermeldungen, Kritik, Anregungen an"),
        QStringLiteral("die Turnierleitung des ausrichtenden Vereins"),
        QString(),
        QStringLiteral("Eigentlich ist nur die Tabelle wesentlich und selbsterklärend."),
        QStringLiteral("(Die anderen Reiter stammen aus einem Turnierprogramm, das Turniere nach dem"),
        QStringLiteral("Schweizer System auslost; hier sind sie eigentlich überflüssig.)"),
    }.join(u'\n'));
}

void tabelle_aufbauen(Turnierformteile& f) {
    QWidget& t = f.TabSheet2;
    setzen(f.Label2, t, "Label2", {16, 17, 76, 13});
    setzen(f.Label12, t, "Label12", {112, 17, 70, 13});
    setzen(f.Label13, t, "Label13", {360, 32, 115, 26});
    setzen(f.Label3, t, "Label3", {536, 16, 116, 13});
    setzen(f.Label4, t, "Label4", {536, 40, 155, 39});
    setzen(f.Anzahl_Runden, t, "Anzahl_Runden", {16, 33, 57, 22});
    setzen(f.S_Anzahl_Spieler, t, "S_Anzahl_Spieler", {112, 33, 57, 22});
    setzen(f.Los, t, "Los", {184, 32, 75, 25});
    setzen(f.Tabelle_Edit, t, "Tabelle_Edit", {16, 96, 705, 369});
    setzen(f.Anzahl_Wiederbeg, t, "Anzahl_Wiederbeg", {184, 64, 273, 17});
    setzen(f.Speichern, t, "Speichern", {280, 32, 75, 25});
    // The two small fields are added after Label3 and Label4 because a later child lies above its
    // earlier siblings; in the other order the labels would lie over the fields.
    setzen(f.nachtischen, t, "nachtischen", {568, 8, 41, 22});
    setzen(f.leerzeilen, t, "leerzeilen", {592, 32, 41, 22});

    beschriften(f.Label2, QStringLiteral("Anzahl Runden:"));
    beschriften(f.Label12, QStringLiteral("Anzahl Spieler:"));
    beschriften(f.Label13, QStringLiteral("Dateiname: Ve_(Spieler)_(Runden).rtf"), true);
    // The two small fields sit in the blank gaps, so that labels and fields read as one sentence.
    beschriften(f.Label3, QStringLiteral("nach") + leer(18) + QStringLiteral("Tischen"));
    beschriften(f.Label4,
                QStringLiteral("drucke ich") + leer(17) +
                    QStringLiteral("Leerzeilen, damit die Seitenaufteilung stimmt."),
                true);
    spin(f.Anzahl_Runden, 0, max_runden_feld, 7);
    spin(f.S_Anzahl_Spieler, 0, max_spieler_feld, 60);
    f.Los.setText(QStringLiteral("Los"));
    f.Tabelle_Edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    f.Tabelle_Edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    f.Tabelle_Edit.setTabChangesFocus(true);
    f.Tabelle_Edit.setPlainText(QStringLiteral("Tabelle_Edit"));
    QTextCursor anfang(f.Tabelle_Edit.document());
    // Has to follow setPlainText, which rebuilds the document and drops its block formats.
    // TabellenBox sets the stops again for each table, since clearing the box loses them too.
    tabstopps_setzen(anfang, f.Tabelle_Edit);
    f.Anzahl_Wiederbeg.setText(QStringLiteral("Anzahl Wiederbegegnungen angeben"));
    f.Anzahl_Wiederbeg.setChecked(true);
    f.Speichern.setText(QStringLiteral("Speichern"));
    spin(f.nachtischen, 1, max_abstand, 2);
    spin(f.leerzeilen, 1, max_abstand, 12);

    // Right below "Anzahl Wiederbegegnungen angeben", the note beside it.
    setzen(f.gruendlich, t, "gruendlich", {184, 80, 273, 16});
    // The check box and its note end at 80 + 16 = 96, exactly where Tabelle_Edit begins, so
    // neither can grow taller without covering the box.
    setzen(f.gruendlich_hinweis, t, "gruendlich_hinweis", {464, 80, 257, 16});
    f.gruendlich.setText(QStringLiteral("gründlich auslosen"));
    f.gruendlich.setChecked(false);
    beschriften(f.gruendlich_hinweis, QStringLiteral("Zeitgrenze erreicht: bestes bis dahin gefundenes Ergebnis"));
    f.gruendlich_hinweis.setStyleSheet(QStringLiteral("color: #c00000"));
    f.gruendlich_hinweis.hide();

    setzen(f.tabelle_hinweis, t, "Tabellenhinweis", tabelle_hinweis_platz);
    f.tabelle_hinweis.setText(QStringLiteral("Im Turnier zeigt die Tabelle die ausgelosten Runden; sie ist schreibgeschützt, "
                                             "damit beim nächsten Auslosen nichts Getipptes verloren geht."));
    // tabelle_zeigen shows the note together with the write protection, and tabelle_freigeben
    // takes both back.
    f.tabelle_hinweis.hide();
}

QFont fenster_schrift() {
    // Where the laid-out face is missing, a sans-serif of the same pixel height stands in.
    QFont schrift;
    schrift.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                         QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")});
    schrift.setStyleHint(QFont::SansSerif);
    // Pixels, not points: a point size would follow the screen's logical resolution, while the
    // controls are laid out in fixed pixels.
    schrift.setPixelSize(schrift_pixel);
    return schrift;
}

// The engine reads the hidden option controls afresh at every use.
class FensterEinstellungen final : public Einstellungen {
public:
    explicit FensterEinstellungen(const Turnierformteile& f) : f_(f) {}
    std::int32_t sieg() const override { return f_.S_Sieg.value(); }
    std::int32_t sieg_1000() const override { return f_.S_1000.value(); }
    std::int32_t unentschieden() const override { return f_.S_Unentschieden.value(); }
    std::int32_t freilos() const override { return f_.S_Freilos.value(); }
    std::int32_t spielp_freilos() const override { return f_.S_Spielp_Freilos.value(); }
    std::int32_t siegpdiff() const override { return f_.S_Siegpdiff.value(); }
    bool tausch_summenoptimiert() const override { return f_.Tausch_Summenoptimiert.isChecked(); }

private:
    const Turnierformteile& f_;
};

// Carries the engine's progress to the two grids. The calls bring no cell contents: the draw
// callbacks set in runde_verbinden read the tournament when a cell is painted, so a skipped
// repaint loses nothing as long as a later one follows.
class GitterAnsicht final : public Rundenansicht {
public:
    explicit GitterAnsicht(Turnierformteile& f) : f_(f) {}
    // A run sets up and seats rounds far faster than a grid paints: the view follows it at a
    // bounded frame rate, and the latest state is always painted once the run is over.
    void rang_zeilen_setzen(int zeilen) override {
        // The row count changes before the repaint is requested, so that painting already covers
        // the new rows.
        f_.Rang_Grid.setRowCount(zeilen);
        f_.Rang_Grid.repaintThrottled();
    }
    void tisch_zeilen_setzen(int zeilen) override {
        f_.Tisch_Grid.setRowCount(zeilen);
        f_.Tisch_Grid.repaintThrottled();
    }
    void sitz_geaendert() override {
        // The call does not say which seat changed, so both grids are asked to repaint.
        f_.Rang_Grid.repaintThrottled();
        f_.Tisch_Grid.repaintThrottled();
    }

private:
    Turnierformteile& f_;
};

}  // namespace

// The base classes are complete before the members are initialised, so both helper objects can
// take a reference to the components. They keep only that reference and must not outlive the form.
// In the body the order matters: font, then pages, then controls, then the tab chain.
TTurnierform::TTurnierform(QWidget* parent)
    : QWidget(parent),
      turnier_(std::make_unique<Turnier>()),
      einstellungen_(std::make_unique<FensterEinstellungen>(static_cast<Turnierformteile&>(*this))),
      ansicht_(std::make_unique<GitterAnsicht>(static_cast<Turnierformteile&>(*this))) {
    setObjectName(QStringLiteral("Turnierform"));
    setWindowTitle(QStringLiteral("Vemdo Turnier"));
    move(fenster_links, fenster_oben);
    // move() places the frame's corner, but resize() takes the area inside the frame, so the
    // borders are subtracted: 796 - 8 = 788 by 580 - 27 = 553.
    resize(fenster_breite - rahmen_breite, fenster_hoehe - rahmen_hoehe);
    // Set before any caption is written, because beschriften measures with the font a label
    // inherits from here; a later change would leave the labels at the wrong size.
    setFont(fenster_schrift());
    QPalette farben = palette();
    farben.setColor(QPalette::Window, farben.color(QPalette::Button));
    setPalette(farben);
    // Matters when the form has a parent: a plain child widget would otherwise let the parent's
    // background show through instead of the colour set above.
    setAutoFillBackground(true);

    // No layout: the page control keeps its place and size when the window is resized.
    setzen(Optionen, *this, "Optionen", {0, 0, 785, 522});
    // The pages do not go through setzen, because addTab gives them their parent and the page
    // control gives them their size. They are attached before they are filled, so that their
    // labels already inherit the form's font.
    Tab_Optionen.setObjectName(QStringLiteral("Tab_Optionen"));
    Tab_Runde.setObjectName(QStringLiteral("Tab_Runde"));
    TabSheet1.setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2.setObjectName(QStringLiteral("TabSheet2"));
    Optionen.addTab(&Tab_Optionen, QStringLiteral("Optionen"));
    Optionen.addTab(&Tab_Runde, QStringLiteral("Runde"));
    Optionen.addTab(&TabSheet1, QStringLiteral("Hilfe"));
    Optionen.addTab(&TabSheet2, QStringLiteral("Tabelle"));

    optionen_aufbauen(*this);
    runde_aufbauen(*this);
    hilfe_aufbauen(*this);
    tabelle_aufbauen(*this);
    Optionen.setCurrentIndex(tab_tabelle);

    tab_folge({&Optionen, &letzteRundenormal, &letzteRundespeziell, &letzteRundeAnzahl, &S_Sieg,
               &S_Unentschieden, &S_Freilos, &S_1000, &S_Spielp_Freilos, &S_Siegpdiff,
               &Tausch_Summenoptimiert, &Rang_Grid, &Tisch_Grid, &Edit1, &Edit2, &Memo1, &Anzahl_Runden,
               &S_Anzahl_Spieler, &Los, &Tabelle_Edit, &Anzahl_Wiederbeg, &gruendlich, &Speichern, &nachtischen,
               &leerzeilen});

    runde_verbinden();
    gruendlich_lauf = std::make_unique<GruendlichLauf>(*this);
    connect(gruendlich_lauf.get(), &GruendlichLauf::fertig, this, &TTurnierform::gruendlich_fertig);
    // The handler for a search broken off has no plan to take over and just calls eingaben_sperren
    // with false.
    connect(gruendlich_lauf.get(), &GruendlichLauf::abgebrochen, this, [this] { eingaben_sperren(false); });

    // A unique connection refuses a second link between the same signal and slot, so one click
    // cannot run the handler twice.
    connect(&Los, &QPushButton::clicked, this, &TTurnierform::LosClick, Qt::UniqueConnection);
    connect(&Speichern, &QPushButton::clicked, this, &TTurnierform::SpeichernClick, Qt::UniqueConnection);
}

// Defaulted here and not in the header, because destroying the unique_ptr to Rundenansicht needs
// the complete type, which the header itself only declares.
TTurnierform::~TTurnierform() = default;

// Both one-time steps come before the base class sees the event, and each event is still passed on
// to it. The show event also returns when the window is hidden and shown again; thanks to gezeigt_
// the place the user gave it then stays.
bool TTurnierform::event(QEvent* e) {
    if (e->type() == QEvent::Show && !gezeigt_) {
        gezeigt_ = true;
        in_bildschirm_einpassen();
    }
    // Only the first activation resets: coming back from another window or a dialog does not.
    if (e->type() == QEvent::WindowActivate && !aktiviert_) {
        // Set before the call, so that an activation arriving while FormActivate runs cannot reset
        // the tournament a second time.
        aktiviert_ = true;
        FormActivate();
    }
    return QWidget::event(e);
}

// Where the laid-out frame does not fit the screen's free area (a small screen, a large scale
// factor), the window is moved inside it, and shrunk where it is larger.
void TTurnierform::in_bildschirm_einpassen() {
    const QScreen* bildschirm = screen();
    // Without a screen there is no free area to compare with, and the window keeps its place.
    if (!bildschirm) return;
    // Before the first showing the window manager's frame is not known yet: the laid-out one stands in.
    const QRect innen = geometry(), mit_rahmen = frameGeometry();
    // The margins are the distances from the inner area to the frame on each side. An inner area
    // at (222, 174) in a frame at (218, 151) gives 4 on the left and 23 on top.
    QMargins rahmen(innen.left() - mit_rahmen.left(), innen.top() - mit_rahmen.top(),
                    mit_rahmen.right() - innen.right(), mit_rahmen.bottom() - innen.bottom());
    if (rahmen.isNull()) {
        const int rand = rahmen_breite / 2;
        rahmen = QMargins(rand, rahmen_hoehe - rand, rand, rand);
    }
    const QRect aussen = geometry().marginsAdded(rahmen);
    const QRect ziel = im_bereich(aussen, bildschirm->availableGeometry());
    // The comparison is made with the frame, but setGeometry takes the inner area, so the margins
    // come off again. A window that already fits is not touched.
    if (ziel != aussen) setGeometry(ziel.marginsRemoved(rahmen));
}

// Brings the state to round 1 of an empty tournament. Whatever the tournament held before is lost,
// which is why event() calls it only once.
void TTurnierform::FormActivate() {
    // A file dialog given a bare file name opens in the working directory: nothing to switch.
    Turnier& tu = *turnier_;
    tu.anzahl_spieler = 0;
    tu.runde = 1;
    turnier_zuruecksetzen(tu);
    tu.anzahl_freilose = 0;
    // With 0 tables tisch_der_runde is false for every t, so although the round is already 1,
    // ergebnis_oeffnen refuses to open an entry.
    tu.anzahl_tische = 0;
    tu.volle_tische = 0;
    // Later draws continue this one sequence: runde_initialisieren and paaren hand the same
    // generator to the engine and do not seed it again.
    zufall_.seed(millisekunden_seit_mitternacht_utc());
}

void TTurnierform::beenden1Click() { close(); }

void TTurnierform::anzeigen1Click() {
    // In round 0 the click does nothing. After FormActivate the round is 1, so the page opens even
    // when no table has been seated yet.
    if (turnier_->runde > 0) Optionen.setCurrentIndex(tab_runde);
}

void TTurnierform::zwischenranglisteneu1Click() { runde_initialisieren(); }

void TTurnierform::runde_initialisieren() {
    // The namespace is needed because inside the class the plain name finds this method and hides
    // the engine's function. The Umgebung only lives for the length of the call.
    vemdo::runde_initialisieren(*turnier_, Umgebung{*einstellungen_, *ansicht_, zufall_});
}

void TTurnierform::setz(int p, int t, int s) { vemdo::setz(*turnier_, *ansicht_, p, t, s); }

void TTurnierform::paaren() { vemdo::paaren(*turnier_, Umgebung{*einstellungen_, *ansicht_, zufall_}); }

const Einstellungen& TTurnierform::einstellungen() const { return *einstellungen_; }

Rundenansicht& TTurnierform::ansicht() { return *ansicht_; }

// Takes ownership; the dialog held before is destroyed.
void TTurnierform::setSpeicherDialog(std::unique_ptr<SpeicherDialog> d) { SaveDialog1 = std::move(d); }

void TTurnierform::oben_freilassen(int hoehe) {
    // The shifts add up: with a height of 24 a first call moves the pages from y 0 to 24 and makes
    // a form of 553 pixels 577 high, and a second call would move and grow it again.
    Optionen.move(Optionen.x(), Optionen.y() + hoehe);
    resize(width(), height() + hoehe);
}

// --- what the window's controller asks of the form ---

void TTurnierform::runde_zeichnen() {
    // One row more than there are tables, because row 0 comes before table 1: 8 tables need 9
    // rows. The ranking grid is counted the same way.
    ansicht_->tisch_zeilen_setzen(turnier_->anzahl_tische + 1);
    ansicht_->rang_zeilen_setzen(turnier_->anzahl_rang + 1);
    // The view's calls above only request throttled repaints; these two bring the final state to
    // the screen without waiting.
    Tisch_Grid.repaintNow();
    Rang_Grid.repaintNow();
}

void TTurnierform::seiten_zeigen(bool sichtbar) { Optionen.setVisible(sichtbar); }

// In the form's coordinates, so a shift by oben_freilassen is included. Hiding the pages does not
// change it.
QRect TTurnierform::seitenplatz() const { return Optionen.geometry(); }

// Nothing is stored on closing. An exit handler still queued by feld_verlassen finds the panel
// hidden and returns, but a first result that Edit1Exit has already written stays in the
// tournament.
void TTurnierform::ergebnis_schliessen() { Respanel.hide(); }

// The raw text as typed: it may be empty or no number, since only the exit handlers check it.
QString TTurnierform::feld_a() const { return Edit1.text(); }

QString TTurnierform::feld_b() const { return Edit2.text(); }

std::unique_ptr<Eingabequelle> TTurnierform::eingaben() const {
    return std::make_unique<FensterEingaben>(static_cast<const Turnierformteile&>(*this));
}

int TTurnierform::spieler_vorgabe() const { return S_Anzahl_Spieler.value(); }

int TTurnierform::runden_vorgabe() const { return Anzahl_Runden.value(); }

void TTurnierform::tabelle_zeigen(const std::vector<std::string>& zeilen, int schriftgroesse) {
    TabellenBox box(Tabelle_Edit);
    box.leeren();
    // The size has to follow the clearing, because QTextEdit may reset its current character
    // format when it is cleared, and einfuegen inserts the text with exactly that format.
    box.schriftgroesse_setzen(schriftgroesse);
    for (const std::string& z : zeilen) box.zeile_anhaengen(z);
    // Inserting marks the document as modified, so the mark can be taken back only after this
    // step; tabelle_geaendert then answers false for a freshly shown table.
    box.einfuegen();
    // The box shows the tournament, which is kept in its file.
    Tabelle_Edit.document()->setModified(false);
    // Read-only stops typing but not edits through a text cursor, so the next call can refill the
    // box without unlocking it first.
    Tabelle_Edit.setReadOnly(true);
    tabelle_hinweis.show();
}

void TTurnierform::tabelle_freigeben() {
    // The shown text stays and becomes editable; neither it nor the modified mark changes here.
    Tabelle_Edit.setReadOnly(false);
    tabelle_hinweis.hide();
}

// Compared with a value taken earlier, the revision tells whether the text was edited in between.
// Unlike the modified mark, it is not set back by tabelle_gesichert.
int TTurnierform::tabelle_stand() const { return Tabelle_Edit.document()->revision(); }

bool TTurnierform::tabelle_geaendert() const { return Tabelle_Edit.document()->isModified(); }

void TTurnierform::tabelle_gesichert() { Tabelle_Edit.document()->setModified(false); }

}  // namespace vemdo
