// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pult/pult.h"

#include "ui/dialoge/spielerrunden_dialog.h"
#include "ui/pult/menuekuerzel.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>
#include <QShortcut>

namespace vemdo {

namespace {

// The desk's type grows with its height: read across a room on a large screen, still whole on a small one.
constexpr int schrift_min = 12, schrift_max = 18, zeilen_je_hoehe = 54;
// Multiples of the base size, cut to whole pixels: at 18 the title gets 28 (from 28.8) and the
// header texts 22 (from 22.5).
constexpr double titel_faktor = 1.6, kopf_faktor = 1.25;
constexpr int rand = 8;
constexpr int rang_zeilenabstand = 6;
constexpr int rang_name_hoechstens = 28;  // in digits' widths
constexpr int rang_name_mindestens = 10, rang_verein_mindestens = 6;  // in digits' widths
constexpr double rang_verein_anteil = 0.35;  // of the room that names and clubs share, the club's least
constexpr int status_anteil = 3, telefone_anteil = 2;
constexpr int sprung_breite = 60;
constexpr int suche_breite = 220;
constexpr int links_anteil = 3, rechts_anteil = 2;
const QString hinweis_stil = QStringLiteral("color: #7a4b00;");

// A size and weight set on the label itself no longer follow the desk's font, so
// schrift_anpassen() has to call this again at each new size.
void groesse_setzen(QLabel& l, int pixel, bool fett) {
    QFont f = l.font();
    f.setPixelSize(pixel);
    f.setBold(fett);
    l.setFont(f);
}

QString tische_text(int eingetragen, int tische) {
    return tische == 1 ? QStringLiteral("%1 von 1 Tisch eingetragen").arg(eingetragen)
                       : QStringLiteral("%1 von %2 Tischen eingetragen").arg(eingetragen).arg(tische);
}

}  // namespace

Pult::Pult(QWidget& fenster, int oben) : QWidget(&fenster), fenster_(fenster), oben_(oben) {
    setObjectName(QStringLiteral("Turnierleitung"));
    // Its own readable colours, whatever the window's grey says.
    QPalette farben = palette();
    farben.setColor(QPalette::Window, QColor(0xf7, 0xf7, 0xf5));
    farben.setColor(QPalette::WindowText, QColor(0x1a, 0x1a, 0x1a));
    setPalette(farben);
    // A child widget paints no background by default; without this the window's would show through
    // and the palette's Window colour would have no effect.
    setAutoFillBackground(true);
    aufbauen();
    // The desk is in no layout of the window. The filter hears of the window's resizing and gives
    // the desk the new width and the height below oben_.
    fenster.installEventFilter(this);
    setGeometry(0, oben_, fenster.width(), fenster.height() - oben_);
    // Called directly because a hidden widget gets its resize event only when it is about to be
    // shown. It needs the parts that aufbauen() has put together.
    schrift_anpassen();
    hide();
}

void Pult::aufbauen() {
    titel_.setObjectName(QStringLiteral("Turniertitel"));
    // QLabel otherwise guesses the format and could take a name or title with angle brackets for
    // rich text.
    for (QLabel* l : {&titel_, &unterzeile_, &runde_text_, &stand_text_, &hinweis_, &freilose_, &rang_titel_, &status_, &telefone_})
        l->setTextFormat(Qt::PlainText);
    runde_text_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stand_text_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kopf_links_.addWidget(&titel_);
    kopf_links_.addWidget(&unterzeile_);
    kopf_.addLayout(&kopf_links_, 1);
    kopf_.addWidget(&runde_text_);
    kopf_.addSpacing(2 * rand);
    kopf_.addWidget(&stand_text_);

    // The ampersand makes Alt+R a key that moves the focus to the buddy; the jump (Alt+H) and the
    // search (Alt+S) work the same way.
    runde_beschriftung_.setText(QStringLiteral("&Runde:"));
    runde_beschriftung_.setBuddy(&runde_wahl_);
    runde_wahl_.setObjectName(QStringLiteral("Rundenwahl"));
    sprung_beschriftung_.setText(QStringLiteral("Tisc&h (Strg+G):"));
    sprung_beschriftung_.setBuddy(&sprung_);
    sprung_.setObjectName(QStringLiteral("Tischsprung"));
    sprung_.setFixedWidth(sprung_breite);
    suche_beschriftung_.setText(QStringLiteral("&Suche (Strg+F):"));
    suche_beschriftung_.setBuddy(&suche_);
    suche_.setObjectName(QStringLiteral("Suche"));
    suche_.setPlaceholderText(QStringLiteral("Name, Verein oder Nummer"));
    suche_.setClearButtonEnabled(true);
    suche_.setFixedWidth(suche_breite);
    hinweis_.setObjectName(QStringLiteral("Korrekturhinweis"));
    hinweis_.setStyleSheet(hinweis_stil);
    hinweis_.setWordWrap(true);  // a narrow window shows it on two lines, never cut
    leiste_.addWidget(&runde_beschriftung_);
    leiste_.addWidget(&runde_wahl_);
    leiste_.addSpacing(2 * rand);
    leiste_.addWidget(&sprung_beschriftung_);
    leiste_.addWidget(&sprung_);
    leiste_.addSpacing(2 * rand);
    leiste_.addWidget(&suche_beschriftung_);
    leiste_.addWidget(&suche_);
    leiste_.addSpacing(2 * rand);
    leiste_.addWidget(&hinweis_, 1);

    freilose_.setObjectName(QStringLiteral("Freilose"));
    freilose_.setWordWrap(true);
    links_spalte_.setContentsMargins(0, 0, 0, 0);
    links_spalte_.addWidget(&tafel_, 1);
    links_spalte_.addWidget(&freilose_);
    links_.setLayout(&links_spalte_);

    rang_.setObjectName(QStringLiteral("Pultrangliste"));
    rang_.setModel(&rang_modell_);
    rang_.verticalHeader()->hide();
    rang_.setSelectionBehavior(QAbstractItemView::SelectRows);
    rang_.setSelectionMode(QAbstractItemView::SingleSelection);
    rang_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the standings instead of walking through their cells.
    rang_.setTabKeyNavigation(false);
    rang_.setWordWrap(false);
    rang_.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Names in full; the club gives way when the column is narrow.
    // Widths from the font, not from every cell: measuring 280 rows at each result would cost more than the rest.
    rang_.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The stretched section takes whatever the others leave, so no code sets the club's width; it
    // is steered through the width of the name column.
    rang_.horizontalHeader()->setSectionResizeMode(Ranglistenmodell::spalte_verein, QHeaderView::Stretch);
    rechts_spalte_.setContentsMargins(0, 0, 0, 0);
    rechts_spalte_.addWidget(&rang_titel_);
    rechts_spalte_.addWidget(&rang_, 1);
    rechts_.setLayout(&rechts_spalte_);

    teilung_.addWidget(&links_);
    teilung_.addWidget(&rechts_);
    teilung_.setStretchFactor(0, links_anteil);
    teilung_.setStretchFactor(1, rechts_anteil);
    teilung_.setChildrenCollapsible(false);
    // Only the ratio counts: the splitter shares its real width 3 to 2, about 600 and 400 of 1000
    // pixels. The stretch factors govern how later changes of width are shared.
    teilung_.setSizes({links_anteil * 1000, rechts_anteil * 1000});

    status_.setObjectName(QStringLiteral("Pultstatus"));
    ganz_.setContentsMargins(rand, rand, rand, rand);
    ganz_.addLayout(&kopf_);
    ganz_.addLayout(&leiste_);
    ganz_.addWidget(&teilung_, 1);
    telefone_.setObjectName(QStringLiteral("Pulttelefone"));
    telefone_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both halves wrap in their share of the line instead of running into each other.
    status_.setWordWrap(true);
    telefone_.setWordWrap(true);
    statusreihe_.addWidget(&status_, status_anteil);
    statusreihe_.addWidget(&telefone_, telefone_anteil);
    ganz_.addLayout(&statusreihe_);
    // Has to come before the tab order: only now do the widgets in the nested layouts become
    // children of the desk, and setTabOrder() wants both widgets in one window.
    setLayout(&ganz_);

    // Reading order: the round selector, the jump, the search, the round's entry, the standings.
    setTabOrder(&runde_wahl_, &sprung_);
    setTabOrder(&sprung_, &suche_);
    setTabOrder(&suche_, &tafel_.feld_a());
    setTabOrder(&tafel_.feld_a(), &tafel_.feld_b());
    setTabOrder(&tafel_.feld_b(), &rang_);

    auto* springen = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    // Works only while the focus is on the desk or one of its children, so the key stays free
    // elsewhere in the window.
    springen->setContext(Qt::WidgetWithChildrenShortcut);
    connect(springen, &QShortcut::activated, this, &Pult::tisch_springen);
    auto* finden = new QShortcut(QKeySequence::Find, this);
    finden->setContext(Qt::WidgetWithChildrenShortcut);
    connect(finden, &QShortcut::activated, this, &Pult::suchen_beginnen);

    connect(&tafel_, &Rundentafel::gemeldet, this, &Pult::gemeldet);
    connect(&tafel_, &Rundentafel::tischGewaehlt, this, &Pult::tisch_gewaehlt);
    connect(&sprung_, &QLineEdit::returnPressed, this, &Pult::sprung_ausfuehren);
    connect(&suche_, &QLineEdit::textChanged, this, &Pult::gesucht);
    // activated comes only from the user's choice, never from filling the box in code. Index 0 is
    // round 1, hence i + 1.
    connect(&runde_wahl_, &QComboBox::activated, this, [this](int i) { emit rundeGewaehlt(i + 1); });
    connect(&rang_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // The row is used directly as an index into the standings: a search hides rows but does
        // not renumber them.
        spieler_zeigen(rang_modell_.stand().zeilen[static_cast<std::size_t>(i.row())].nr);
    });
    connect(&tafel_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        const auto& z = tafel_.modell().zeile(i.row());
        // A double click in team B's column opens the rounds of the player in seat 2, one in any
        // other column those of seat 0.
        const int s = i.column() == Rundenmodell::spalte_team_b ? 2 : 0;
        spieler_zeigen(z.sitze[static_cast<std::size_t>(s)].nr);
    });
    // The viewport is watched, not the table: it also narrows when a vertical scroll bar appears,
    // while the table keeps its size.
    rang_flaeche_ = rang_.viewport();
    rang_flaeche_->installEventFilter(this);
    sprung_.installEventFilter(this);
    suche_.installEventFilter(this);
}

void Pult::schrift_anpassen() {
    // 810 pixels of height give 810 / 54 = 15; 600 would give 11 and is raised to 12; from 972 on
    // it stays at 18.
    const int pixel = std::clamp(height() / zeilen_je_hoehe, schrift_min, schrift_max);
    // Many resizes end here, which spares measuring all names again; the first call passes as long
    // as schrift_ holds no size from the range.
    if (pixel == schrift_) return;
    schrift_ = pixel;
    QFont f = font();
    f.setFamilies(QFont().families());  // the desktop's face, not the form's laid-out one
    f.setPixelSize(pixel);
    setFont(f);
    groesse_setzen(titel_, static_cast<int>(pixel * titel_faktor), true);
    groesse_setzen(runde_text_, static_cast<int>(pixel * kopf_faktor), true);
    groesse_setzen(stand_text_, static_cast<int>(pixel * kopf_faktor), false);
    rang_.verticalHeader()->setDefaultSectionSize(QFontMetrics(f).lineSpacing() + rang_zeilenabstand);
    // Only after setFont(), because the widths are measured with the desk's current font.
    rang_spalten_setzen();
}

// Gives each numeric column the wider of a sample text and its heading, plus a digit's width on
// either side. For the names it only works out the width they would like, name_breite_;
// rang_einpassen() decides how much of it fits. Needed again when the font or the number of rows
// changes.
void Pult::rang_spalten_setzen() {
    const QFontMetrics fm(font());
    const int rand_px = fm.horizontalAdvance(u'0');
    QHeaderView& kopf = *rang_.horizontalHeader();
    const auto breite = [&](int spalte, const QString& muster) {
        const QString titel = rang_modell_.headerData(spalte, Qt::Horizontal, Qt::DisplayRole).toString();
        kopf.resizeSection(spalte, std::max(fm.horizontalAdvance(muster), fm.horizontalAdvance(titel)) + 2 * rand_px);
    };
    // As wide as the field's numbers need: 60 players leave the names more room than 280.
    const QString ziffern(static_cast<qsizetype>(QString::number(std::max(rang_modell_.rowCount(), 1)).size()), u'8');
    // With 280 rows the sample is 888.–888., with 60 rows 88.–88.; an empty list is measured as if
    // it had one row.
    breite(Ranglistenmodell::spalte_platz, ziffern + QStringLiteral(".–") + ziffern + u'.');
    breite(Ranglistenmodell::spalte_nr, ziffern);
    breite(Ranglistenmodell::spalte_siegpunkte, QStringLiteral("8888"));
    breite(Ranglistenmodell::spalte_spielpunkte, QStringLiteral("-88888"));
    breite(Ranglistenmodell::spalte_siege, QStringLiteral("88"));
    int name = 0;
    for (int z = 0; z < rang_modell_.rowCount(); ++z)
        name = std::max(name, fm.horizontalAdvance(rang_modell_.data(rang_modell_.index(z, Ranglistenmodell::spalte_name), Qt::DisplayRole).toString()));
    // With digits 10 pixels wide, a longest name of 310 pixels asks for 330 and is held at 280.
    name_breite_ = std::min(name + 2 * rand_px, rang_name_hoechstens * rand_px);
    rang_einpassen();
}

// Narrow standings shorten the names, so that the points stay in sight; the club keeps a readable share.
void Pult::rang_einpassen() {
    const int ziffer = QFontMetrics(font()).horizontalAdvance(u'0');
    QHeaderView& kopf = *rang_.horizontalHeader();
    int fest = 0;
    for (int s = 0; s < kopf.count(); ++s)
        if (s != Ranglistenmodell::spalte_name && s != Ranglistenmodell::spalte_verein) fest += kopf.sectionSize(s);
    // Example with digits 10 pixels wide: a viewport of 610 less 300 for the numeric columns
    // leaves 310. The club is promised the larger of 60 and 108, so up to 202 are free for the
    // names.
    const int rest = rang_.viewport()->width() - fest;
    const int verein = std::max(rang_verein_mindestens * ziffer, static_cast<int>(rest * rang_verein_anteil));
    const int frei = rest - verein;
    // The names take no more than they need, and the stretched club column gets the remainder.
    // When space runs out the names' minimum wins: with 60 free they still get 10 digits' width,
    // at the club's expense.
    kopf.resizeSection(Ranglistenmodell::spalte_name, std::max(rang_name_mindestens * ziffer, std::min(name_breite_, frei)));
}

void Pult::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Only the height matters here; a change of width reaches the standings through the filter on
    // their viewport.
    schrift_anpassen();
}

// Resize events are acted on and then passed along, so that the window and the viewport still
// handle them. Only the keys dealt with here end in true.
bool Pult::eventFilter(QObject* o, QEvent* e) {
    if (o == &fenster_ && e->type() == QEvent::Resize) setGeometry(0, oben_, fenster_.width(), fenster_.height() - oben_);
    if (o == rang_flaeche_ && e->type() == QEvent::Resize) rang_einpassen();
    // True keeps the line edit from seeing the question and claiming the key, so Qt goes on to
    // trigger the menu's shortcut.
    if ((o == &sprung_ || o == &suche_) && menuekuerzel_vorlassen(*static_cast<QWidget*>(o), *e)) return true;
    // Esc in the jump or the search goes back to the entry.
    if ((o == &sprung_ || o == &suche_) && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Clearing runs gesucht() through textChanged, so the hidden rows are back before the jump
        // below.
        if (o == &suche_) suche_.clear();
        // A negative aktuell() becomes row 0.
        tafel_.gehe_zu(std::max(tafel_.aktuell(), 0));
        return true;
    }
    return QWidget::eventFilter(o, e);
}

namespace {

// The round in play counts with the results entered so far.
QString rang_titel(int nach_runde, int ausgewertet) {
    // Round 3 with 2 evaluated is an interim standing; round 3 with 3 evaluated is the ranking
    // after it.
    if (nach_runde > ausgewertet) return QStringLiteral("Zwischenstand in Runde %1").arg(nach_runde);
    return nach_runde > 0 ? QStringLiteral("Rangliste nach Runde %1").arg(nach_runde)
                          : QStringLiteral("Rangliste: noch keine Runde ausgewertet");
}

}  // namespace

// Brings the whole desk to a new state, after a result just as after a change of round. The table
// comes first, because the byes, the header's count and the choice of the next table all read its
// model.
void Pult::zeigen(const Pultstand& s) {
    const Turnierleitung& tl = s.turnier;
    turnier_ = tl;
    // Compared before runde_ is overwritten; it decides below where the selection goes.
    const bool andere_runde = s.runde != runde_;
    runde_ = s.runde;
    titel_.setText(s.titel);
    unterzeile_.setText(s.unterzeile);
    unterzeile_.setVisible(!s.unterzeile.isEmpty());
    tafel_.setzen(tl, runde_);
    tafel_.suchen(suche_.text());
    freilose_zeigen();
    kopf_zeigen(tl);
    Rangliste stand = turnier_rangliste_laufend(tl);
    rang_titel_.setText(stand.endstand ? QStringLiteral("Endstand") : rang_titel(stand.nach_runde, tl.ausgewertete_runden()));
    // Has to be asked before setzen() replaces the old rows. A new result leaves their number
    // alone, and the column widths with it.
    const bool andere_spieler = stand.zeilen.size() != rang_modell_.stand().zeilen.size();
    rang_modell_.setzen(std::move(stand));
    if (andere_spieler) rang_spalten_setzen();
    // Rows are hidden by position, and the new standings may have put other players there, so the
    // search is applied afresh.
    gesucht(suche_.text());
    // Used up by this call, so that a later zeigen() with another cause does not move the
    // selection.
    const int gemeldet = std::exchange(gemeldet_, 0);
    if (andere_runde) {
        // Another round starts at its first open table, even if a result was reported just before.
        erste_offene();
    } else if (gemeldet > 0 && tafel_.modell().rowCount() >= gemeldet && tafel_.modell().zeile(gemeldet - 1).ergebnis) {
        // Taken: on to the next table without a result.
        const int n = tafel_.naechste_offene(gemeldet - 1);
        // Tables count from 1, rows from 0: after table 5 the search starts from row 4. A negative
        // n means that no open table was found, and the selection goes to the table just reported.
        tafel_.gehe_zu(n >= 0 ? n : gemeldet - 1);
    }
    // Called directly, because the same row can stay selected while its players or their places in
    // the standings have changed. With no row, -1 + 1 = 0 clears the highlighting.
    tisch_gewaehlt(tafel_.aktuell() + 1);
}

// Needs runde_ and the table's model already set, since the count of results is taken from that
// model.
void Pult::kopf_zeigen(const Turnierleitung& tl) {
    const int gezogen = tl.gezogene_runden();
    // Clearing and refilling move the current index several times; blocked, none of these steps
    // reaches a listener.
    runde_wahl_.blockSignals(true);
    runde_wahl_.clear();
    for (int r = 1; r <= gezogen; ++r) runde_wahl_.addItem(QStringLiteral("Runde %1").arg(r));
    // Round 0, before the first draw, gives index -1, which leaves the box without a choice.
    runde_wahl_.setCurrentIndex(runde_ - 1);
    runde_wahl_.blockSignals(false);
    runde_wahl_.setEnabled(gezogen > 0);
    const int geplant = tl.geplante_runden();
    // With 7 rounds planned, round 5 reads "Runde 5 von 7" and round 8 "Runde 8 (geplant: 7)";
    // with none planned only the number is shown.
    if (runde_ == 0) runde_text_.setText(QStringLiteral("Noch keine Runde ausgelost (F5)"));
    else if (runde_ <= geplant) runde_text_.setText(QStringLiteral("Runde %1 von %2").arg(runde_).arg(geplant));
    else if (geplant > 0) runde_text_.setText(QStringLiteral("Runde %1 (geplant: %2)").arg(runde_).arg(geplant));
    else runde_text_.setText(QStringLiteral("Runde %1").arg(runde_));
    const Rundenmodell& m = tafel_.modell();
    int eingetragen = 0;
    for (int z = 0; z < m.rowCount(); ++z) eingetragen += m.zeile(z).ergebnis ? 1 : 0;
    stand_text_.setText(runde_ == 0 ? QString() : tische_text(eingetragen, m.rowCount()));
    // With 4 rounds drawn the hint shows for rounds 1 to 3 and names round 4; for the latest round
    // it is empty.
    hinweis_.setText(runde_ >= 1 && runde_ < gezogen
                         ? QStringLiteral("Runde %1 ist schon ausgelost; die Korrektur ändert die Rangliste, nicht die Auslosung.")
                               .arg(gezogen)
                         : QString());
}

void Pult::freilose_zeigen() {
    QStringList namen;
    for (const Rundenmodell::Spieler& s : tafel_.modell().freilose()) namen << Rundenmodell::spieler_text(s);
    freilose_.setText(namen.isEmpty() ? QString() : QStringLiteral("Freilos: ") + namen.join(QStringLiteral(", ")));
    // Hidden rather than left empty, so that the table gets the room.
    freilose_.setVisible(!namen.isEmpty());
}

void Pult::erste_offene() { tafel_.gehe_zu(tafel_.erste_offene()); }

void Pult::ablehnen(const QString& grund) {
    // Otherwise the next zeigen() could take the refused report for an accepted one, if the table
    // already had a result, and move on.
    gemeldet_ = 0;
    tafel_.ablehnen(grund);
}

void Pult::status_setzen(const QString& text) { status_.setText(text); }

void Pult::telefone_setzen(const QString& text) {
    telefone_text_ = text;
    rechts_zeigen();
}

void Pult::webseite_setzen(const QString& text) {
    webseite_text_ = text;
    rechts_zeigen();
}

// The two texts arrive separately, so each setter stores its own and both are joined anew here.
// Empty ones are dropped, so the dot stands only between two texts.
void Pult::rechts_zeigen() {
    QStringList teile;
    for (const QString* t : {&telefone_text_, &webseite_text_})
        if (!t->isEmpty()) teile << *t;
    telefone_.setText(teile.join(QStringLiteral(" · ")));
}

void Pult::gemeldet(int t, std::int32_t a, std::int32_t b) {
    // Set before the signal: a directly connected receiver may call zeigen() or ablehnen() before
    // emit returns, and both rely on this number.
    gemeldet_ = t;
    emit ergebnisGemeldet(runde_, t, a, b);
}

// Highlights the table's players in the standings. t counts from 1; a value outside the table,
// such as 0 for no selection, gives an empty set and so removes the old highlighting.
void Pult::tisch_gewaehlt(int t) {
    std::set<int> am_tisch;
    if (t >= 1 && t <= tafel_.modell().rowCount())
        for (const auto& s : tafel_.modell().zeile(t - 1).sitze) am_tisch.insert(s.nr);
    rang_modell_.hervorheben(std::move(am_tisch));
}

void Pult::tisch_springen() {
    sprung_.setFocus(Qt::ShortcutFocusReason);
    // Selected, so that the next number typed replaces the old one.
    sprung_.selectAll();
}

void Pult::suchen_beginnen() {
    suche_.setFocus(Qt::ShortcutFocusReason);
    suche_.selectAll();
}

void Pult::sprung_ausfuehren() {
    bool zahl = false;
    const int t = sprung_.text().trimmed().toInt(&zahl);
    const int tische = tafel_.modell().rowCount();
    // Text that is no whole number leaves zahl false. When the round has no table, every number is
    // refused, with a message of its own.
    if (!zahl || t < 1 || t > tische) {
        status_setzen(tische == 0 ? QStringLiteral("Die Runde hat keinen vollen Tisch.")
                                  : QStringLiteral("„%1“ ist kein Tisch der Runde (1 bis %2).").arg(sprung_.text()).arg(tische));
        sprung_.selectAll();
        return;
    }
    // Clearing applies the empty search at once through gesucht(), so the row is visible again
    // before gehe_zu() selects it.
    if (!suche_.text().isEmpty()) suche_.clear();  // the table sought is shown whatever the search
    tafel_.gehe_zu(t - 1);
}

// One search filters both tables: the round's table hides its own rows, those of the standings are
// hidden here. A hit in either counts as found, and an empty search matches everything.
void Pult::gesucht(const QString& text) {
    const QString suche = text.trimmed();
    tafel_.suchen(suche);
    bool gefunden = suche.isEmpty();
    for (int z = 0; z < rang_modell_.rowCount(); ++z) {
        rang_.setRowHidden(z, !rang_modell_.passt(z, suche));
        gefunden = gefunden || !rang_.isRowHidden(z);
    }
    // Looked at only when the standings had no hit; it relies on tafel_.suchen() having set the
    // hidden rows above.
    for (int z = 0; z < tafel_.model()->rowCount() && !gefunden; ++z) gefunden = !tafel_.isRowHidden(z);
    // The line says so while nothing matches, and makes room again once something does.
    static const QString nicht_gefunden = QStringLiteral(" nicht gefunden.");
    // The status line is shared with other messages. The search recognises its own by the ending
    // and clears only that one, so a message from the jump stays.
    if (!gefunden) status_setzen(QStringLiteral("„%1“").arg(suche) + nicht_gefunden);
    else if (status_.text().endsWith(nicht_gefunden)) status_setzen({});
}

void Pult::spieler_zeigen(int nr) {
    // Double clicks may come before a tournament has been shown, or on a place whose number is not
    // above 0; neither opens a dialog.
    if (!turnier_ || nr <= 0) return;
    SpielerrundenDialog d(*turnier_, nr, this);
    d.exec();
}

}  // namespace vemdo
