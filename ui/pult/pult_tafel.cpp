// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pult/pult_tafel.h"

#include "core/zahl_lesen.h"
#include "ui/pult/menuekuerzel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace vemdo {

namespace {

// Shows a round as a table and lays two entry fields, a note and an offer over the row being
// entered. Keys pressed in the fields pass through eventFilter to taste, which moves between
// fields and tables or calls melden; that only emits gemeldet, and stored results change when
// setzen brings a new snapshot. A refusal comes back through ablehnen. Fields, highlight and grown
// row all follow aktuell_, a row counted from 0, while signals carry table numbers counted from 1.
// felder_platzieren turns this state into positions and so runs after the row or the texts have
// changed.
constexpr int zeilen_abstand = 8;      // around the two lines of a row
constexpr int punkte_breite_zeichen = 7;
constexpr int tisch_breite_zeichen = 6;
const QString meldung_stil = QStringLiteral("background: #fff4f4; color: #a00000; border: 1px solid #c00000; padding: 2px 6px;");
const QString vorschlag_stil = QStringLiteral("background: #eef4fc; color: #0b3d78; border: 1px solid #3a6fb0; padding: 2px 6px; text-align: left;");

// Two missing results are equal; a missing one differs from 0 : 0.
bool gleich(const std::optional<Ergebnis>& x, const std::optional<Ergebnis>& y) {
    return x.has_value() == y.has_value() && (!x || (x->a == y->a && x->b == y->b));
}

// A missing result gives an empty text, the same as an untouched field, which tippt() relies on.
QString punkte(const std::optional<Ergebnis>& e, bool a) { return e ? QString::number(a ? e->a : e->b) : QString(); }

}  // namespace

Rundentafel::Rundentafel(QWidget* eltern) : QTableView(eltern) {
    setObjectName(QStringLiteral("Rundentafel"));
    // The model comes first: the header has no columns to set resize modes for until then.
    setModel(&modell_);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);  // the entry's fields take the focus
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed stops the user from dragging rows; zeilenhoehe_setzen can still resize them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView& kopf = *horizontalHeader();
    kopf.setSectionResizeMode(Rundenmodell::spalte_team_a, QHeaderView::Stretch);
    kopf.setSectionResizeMode(Rundenmodell::spalte_team_b, QHeaderView::Stretch);
    for (const int s : {Rundenmodell::spalte_tisch, Rundenmodell::spalte_a, Rundenmodell::spalte_b})
        kopf.setSectionResizeMode(s, QHeaderView::Fixed);
    masse_setzen();

    for (QLineEdit* f : {&feld_a_, &feld_b_}) {
        // As children of the viewport the fields share the coordinates of visualRect and are
        // clipped with the rows. Being members, they are destroyed before the base class and its
        // viewport, so nothing is deleted twice.
        f->setParent(viewport());
        f->setAlignment(Qt::AlignRight);
        f->installEventFilter(this);
        f->hide();
    }
    feld_a_.setObjectName(QStringLiteral("PunkteA"));
    feld_b_.setObjectName(QStringLiteral("PunkteB"));
    feld_a_.setAccessibleName(QStringLiteral("Punkte Team A"));
    feld_b_.setAccessibleName(QStringLiteral("Punkte Team B"));
    meldung_.setParent(viewport());
    meldung_.setObjectName(QStringLiteral("Eingabemeldung"));
    meldung_.setStyleSheet(meldung_stil);
    // The reason can quote what was typed, which must not be read as markup.
    meldung_.setTextFormat(Qt::PlainText);
    meldung_.hide();
    vorschlag_.setParent(viewport());
    vorschlag_.setObjectName(QStringLiteral("Telefonvorschlag"));
    vorschlag_.setStyleSheet(vorschlag_stil);
    vorschlag_.setFocusPolicy(Qt::NoFocus);  // the entry keeps the focus
    vorschlag_.hide();
    connect(&vorschlag_, &QPushButton::clicked, this, &Rundentafel::vorschlag_uebernehmen);
    // A click on a row opens its entry at field A, as every move to another table does.
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { gehe_zu(i.row()); });
}

void Rundentafel::masse_setzen() {
    const QFontMetrics fm(font());
    // With a line spacing of 16 a normal row is 2 * 16 + 8 = 40 pixels high. This default size is
    // also the measure from which a grown row and the fields' place are reckoned.
    verticalHeader()->setDefaultSectionSize(2 * fm.lineSpacing() + zeilen_abstand);
    const int zeichen = fm.horizontalAdvance(u'0');
    QHeaderView& kopf = *horizontalHeader();
    kopf.resizeSection(Rundenmodell::spalte_tisch, tisch_breite_zeichen * zeichen);
    kopf.resizeSection(Rundenmodell::spalte_a, punkte_breite_zeichen * zeichen);
    kopf.resizeSection(Rundenmodell::spalte_b, punkte_breite_zeichen * zeichen);
    felder_platzieren();
}

void Rundentafel::changeEvent(QEvent* e) {
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange) masse_setzen();
}

void Rundentafel::setzen(const Turnierleitung& tl, int r) {
    // What the desk is typing stays in its fields, whatever came in meanwhile.
    const bool am_tippen = r == runde_ && tippt();
    // Read before the model takes the new snapshot, since the old result is gone afterwards.
    const std::optional<Ergebnis> vorher = am_tippen ? modell_.zeile(aktuell_).ergebnis : std::nullopt;
    runde_ = r;
    zeilenhoehe_setzen(-1, 0);  // the grown row back to its height before the rows are read anew
    modell_.setzen(tl, r);
    // A round with fewer tables moves the entry to its last one; a round without tables gives -1,
    // which hides the fields.
    if (aktuell_ >= modell_.rowCount()) aktuell_ = modell_.rowCount() - 1;
    modell_.aktuell_setzen(aktuell_);
    if (!am_tippen || aktuell_ < 0) {
        vorschlag_.setText({});
        felder_fuellen();
    } else if (!tippt()) {
        vorschlag_.setText({});  // the result now is what the desk typed
    } else if (const auto& jetzt = modell_.zeile(aktuell_).ergebnis; !gleich(jetzt, vorher)) {
        // If the desk has typed 12 and a result of 10 : 15 arrives, the fields keep the 12 and the
        // offer names 10 : 15.
        vorschlag_zeigen(jetzt);
    }
    felder_platzieren();
}

// No flag is kept; the fields are compared with the stored result. With 12 : 8 stored, "12 " and
// "8" count as untouched, but "012" counts as typed.
bool Rundentafel::tippt() const {
    if (aktuell_ < 0 || aktuell_ >= modell_.rowCount()) return false;
    const auto& e = modell_.zeile(aktuell_).ergebnis;
    return feld_a_.text().trimmed() != punkte(e, true) || feld_b_.text().trimmed() != punkte(e, false);
}

void Rundentafel::vorschlag_zeigen(const std::optional<Ergebnis>& e) {
    vorschlag_.setText(e ? QStringLiteral("Inzwischen gespeichert: %1 : %2 – übernehmen (Esc)").arg(e->a).arg(e->b)
                         : QStringLiteral("Inzwischen gelöscht: kein Ergebnis – übernehmen (Esc)"));
}

void Rundentafel::vorschlag_uebernehmen() {
    // The model already holds the newer result, so taking it over only refills the fields and
    // reports nothing.
    felder_fuellen();
    meldung_loeschen();
    vorschlag_.setText({});
    felder_platzieren();
    feld_a_.setFocus(Qt::OtherFocusReason);
    feld_a_.selectAll();
}

int Rundentafel::erste_offene() const {
    if (modell_.rowCount() == 0) return -1;
    // Starting after the last row wraps to row 0, so the first table is looked at first. If no
    // open table is in sight, row 0 is taken.
    const int n = naechste_offene(modell_.rowCount() - 1);
    return n >= 0 ? n : 0;
}

int Rundentafel::naechste_offene(int nach) const {
    const int n = modell_.rowCount();
    for (int k = 1; k <= n; ++k) {
        // Runs once round the table and ends at the start row: from row 3 of 5 it looks at 4, 0,
        // 1, 2, 3. Without rows the loop doesn't run, so there is no division by zero.
        const int z = (nach + k) % n;
        if (!modell_.zeile(z).ergebnis && !isRowHidden(z)) return z;
    }
    return -1;
}

// Drops whatever was typed but not reported. For the row already current it resets the entry and
// moves the focus, without emitting tischGewaehlt.
void Rundentafel::gehe_zu(int zeile, bool feld_b) {
    if (zeile < 0 || zeile >= modell_.rowCount()) return;
    const bool anders = zeile != aktuell_;
    aktuell_ = zeile;
    modell_.aktuell_setzen(zeile);
    meldung_loeschen();
    vorschlag_.setText({});
    felder_fuellen();
    // Scrolled before placing, as visualRect depends on the scroll position.
    scrollTo(modell_.index(zeile, Rundenmodell::spalte_a));
    felder_platzieren();
    QLineEdit& f = feld_b ? feld_b_ : feld_a_;
    f.setFocus(Qt::OtherFocusReason);
    f.selectAll();
    if (anders) emit tischGewaehlt(zeile + 1);
}

void Rundentafel::felder_fuellen() {
    if (aktuell_ < 0) return;
    const auto& e = modell_.zeile(aktuell_).ergebnis;
    feld_a_.setText(punkte(e, true));
    feld_b_.setText(punkte(e, false));
}

void Rundentafel::felder_platzieren() {
    if (platzieren_) return;  // growing the row below lays out the view again
    // Clears the flag on every way out, the early return included.
    const QScopedValueRollback laeuft(platzieren_, true);
    // A search can hide the current row; aktuell_ and the typed text stay, so the entry reappears
    // with its row.
    const bool sichtbar = aktuell_ >= 0 && aktuell_ < modell_.rowCount() && !isRowHidden(aktuell_);
    feld_a_.setVisible(sichtbar);
    feld_b_.setVisible(sichtbar);
    if (!sichtbar) {
        meldung_.hide();
        vorschlag_.hide();
        zeilenhoehe_setzen(-1, 0);
        return;
    }
    // Must come before the rectangles are read: it can grow the row and scroll the view.
    unter_platzieren();
    const QRect a = visualRect(modell_.index(aktuell_, Rundenmodell::spalte_a));
    const QRect b = visualRect(modell_.index(aktuell_, Rundenmodell::spalte_b));
    const int h = feld_a_.sizeHint().height();
    // Measured from the normal height, not the row's own: at 40 pixels the middle is 20 below the
    // top, even if the row has grown to 66.
    const int mitte = a.top() + verticalHeader()->defaultSectionSize() / 2;
    feld_a_.setGeometry(a.left() + 1, mitte - h / 2, a.width() - 2, h);
    feld_b_.setGeometry(b.left() + 1, mitte - h / 2, b.width() - 2, h);
}

// The reason and the offer below the fields, in the row itself, which grows to hold them: the
// next table's row stays in sight.
void Rundentafel::unter_platzieren() {
    const int breit = viewport()->width();
    QSize m;
    if (!meldung_.text().isEmpty()) {
        // One line where it fits, else wrapped to the round's width: never cut off.
        meldung_.ensurePolished();  // its frame and padding counted before it is first shown
        // Measured unwrapped first, to learn the full length of the line: 750 pixels in a viewport
        // of 600 wraps to 600 and takes its height from there.
        meldung_.setWordWrap(false);
        const int lang = meldung_.sizeHint().width();
        meldung_.setWordWrap(lang > breit);
        m = meldung_.wordWrap() ? QSize(breit, meldung_.heightForWidth(breit)) : meldung_.sizeHint();
    }
    vorschlag_.ensurePolished();
    const QSize v = vorschlag_.text().isEmpty() ? QSize() : vorschlag_.sizeHint().boundedTo(QSize(breit, QWIDGETSIZE_MAX));
    const int normal = verticalHeader()->defaultSectionSize();
    // An invalid size stands for nothing to show and has a height of -1, hence the lower bound of
    // 0. A note of 26 pixels without an offer makes 40 + 26 = 66.
    zeilenhoehe_setzen(aktuell_, normal + std::max(m.height(), 0) + std::max(v.height(), 0));
    // Read only now, since growing the row may have scrolled it.
    const QRect b = visualRect(modell_.index(aktuell_, Rundenmodell::spalte_b));
    int y = b.top() + normal;
    for (const auto& [w, groesse] : {std::pair<QWidget*, QSize>{&meldung_, m}, {&vorschlag_, v}}) {
        w->setVisible(groesse.isValid());
        if (!groesse.isValid()) continue;
        // Flush with the right edge of column B, but never starting left of the viewport.
        w->setGeometry(std::max(0, b.right() - groesse.width()), y, groesse.width(), groesse.height());
        w->raise();
        y += groesse.height();
    }
}

// Keeps at most one row grown; a row of -1 only takes the last one back to normal.
void Rundentafel::zeilenhoehe_setzen(int zeile, int hoehe) {
    QHeaderView& kopf = *verticalHeader();
    const int normal = kopf.defaultSectionSize();
    if (hohe_zeile_ != zeile && hohe_zeile_ >= 0 && hohe_zeile_ < modell_.rowCount()) kopf.resizeSection(hohe_zeile_, normal);
    // A row that needs no more than the normal height doesn't count as grown, so its cells show
    // their points again.
    hohe_zeile_ = zeile >= 0 && hoehe > normal ? zeile : -1;
    modell_.oben_setzen(hohe_zeile_);
    // Nothing to resize, so the view isn't scrolled on every placing.
    if (zeile < 0 || kopf.sectionSize(zeile) == std::max(hoehe, normal)) return;
    kopf.resizeSection(zeile, std::max(hoehe, normal));
    scrollTo(modell_.index(zeile, Rundenmodell::spalte_a));  // the grown row whole in sight
}

void Rundentafel::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    felder_platzieren();
}

void Rundentafel::updateGeometries() {
    QTableView::updateGeometries();
    // The view's layout can change without scrolling, when it is resized for instance, and the
    // fields have to follow.
    felder_platzieren();
}

void Rundentafel::meldung_loeschen() {
    meldung_.clear();
    meldung_.hide();
}

void Rundentafel::feld_ablehnen(QLineEdit& feld, const QString& grund) {
    // The rejected text stays in the field and is selected below, so the next digit replaces it.
    meldung_.setText(grund);
    felder_platzieren();
    feld.setFocus(Qt::OtherFocusReason);
    feld.selectAll();
}

// The focus returns to the field from which the report was sent, or to B if none has been noted.
void Rundentafel::ablehnen(const QString& grund) { feld_ablehnen(meldendes_ ? *meldendes_ : feld_b_, grund); }

void Rundentafel::melden() {
    if (aktuell_ < 0) return;
    const int t = aktuell_ + 1;
    const QString a_text = feld_a_.text().trimmed(), b_text = feld_b_.text().trimmed();
    if (a_text.isEmpty() && b_text.isEmpty()) {
        emit gemeldet(t, kein_resultat, kein_resultat);  // clears the result
        return;
    }
    const auto a = zahl_lesen(a_text.toStdString());
    // A is checked before B, so if both are unreadable the reason names A.
    if (!a) {
        meldendes_ = &feld_a_;
        return feld_ablehnen(feld_a_, QStringLiteral("Tisch %1: „%2“ ist keine Zahl (Punkte von Team A).").arg(t).arg(a_text));
    }
    const auto b = zahl_lesen(b_text.toStdString());
    if (!b) {
        meldendes_ = &feld_b_;
        return feld_ablehnen(feld_b_, QStringLiteral("Tisch %1: „%2“ ist keine Zahl (Punkte von Team B).").arg(t).arg(b_text));
    }
    // Only that both texts are numbers is settled here; whether the points are accepted is up to
    // the receiver.
    emit gemeldet(t, *a, *b);
}

bool Rundentafel::eventFilter(QObject* o, QEvent* e) {
    // Comes before the key handling and for every type of event: where it returns true, neither
    // taste nor the field sees the event.
    if ((o == &feld_a_ || o == &feld_b_) && menuekuerzel_vorlassen(*static_cast<QWidget*>(o), *e)) return true;
    if ((o == &feld_a_ || o == &feld_b_) && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // True swallows the key, false leaves it to the field, as with digits.
        return taste(*static_cast<QLineEdit*>(o), k->key(), k->modifiers());
    }
    return QTableView::eventFilter(o, e);
}

bool Rundentafel::taste(QLineEdit& feld, int key, Qt::KeyboardModifiers mod) {
    // Shift+Tab can arrive as either key; from here on it is one case.
    if (key == Qt::Key_Tab && (mod & Qt::ShiftModifier)) key = Qt::Key_Backtab;
    const bool a = &feld == &feld_a_;
    const bool unveraendert = !tippt();
    switch (key) {
    case Qt::Key_Escape:
        // This also accepts an offer, because the model already holds the newer result; unlike the
        // button, it leaves the focus in the same field.
        felder_fuellen();
        meldung_loeschen();
        vorschlag_.setText({});
        felder_platzieren();
        feld.selectAll();
        return true;
    case Qt::Key_Backtab:
        // Back to field A: of the table before from A, of this table from B.
        if (a && aktuell_ > 0) gehe_zu(aktuell_ - 1);
        else if (!a) gehe_zu(aktuell_);
        return true;
    case Qt::Key_Tab:
        if (mod & (Qt::ControlModifier | Qt::AltModifier)) return false;
        if (a) {
            feld_b_.setFocus(Qt::TabFocusReason);
            feld_b_.selectAll();
        } else if (unveraendert) {
            // On the last table the bound keeps the row, and gehe_zu leads back to its field A.
            gehe_zu(std::min(aktuell_ + 1, modell_.rowCount() - 1));
        } else {
            // Noted before reporting: a directly connected receiver can call ablehnen before
            // melden returns.
            meldendes_ = &feld_b_;
            melden();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter in A reports only once B holds something, so a half-typed pair goes on to B. To
        // clear a result, both fields are emptied and Enter is pressed in B.
        if (a && feld_b_.text().trimmed().isEmpty()) {
            feld_b_.setFocus(Qt::TabFocusReason);
            feld_b_.selectAll();
        } else if (unveraendert) {
            const int n = naechste_offene(aktuell_);
            // Enter with nothing typed moves on only from a table that has a result; an open table
            // keeps the focus, and so does the last one entered when none is left.
            if (modell_.zeile(aktuell_).ergebnis && n >= 0) gehe_zu(n);
        } else {
            meldendes_ = &feld;
            melden();
        }
        return true;
    case Qt::Key_Down:
        // The arrow keys leave the table without reporting: the typed text is lost when gehe_zu
        // refills the fields.
        gehe_zu(std::min(aktuell_ + 1, modell_.rowCount() - 1));
        return true;
    case Qt::Key_Up:
        gehe_zu(std::max(aktuell_ - 1, 0));
        return true;
    default:
        // Typing on dismisses the note, while Ctrl combinations leave it readable.
        if (!meldung_.text().isEmpty() && !(mod & Qt::ControlModifier)) meldung_loeschen();
        return false;
    }
}

void Rundentafel::suchen(const QString& text) {
    // Every row is set either way, so a shorter text shows rows again that a longer one had
    // hidden. The current row isn't moved; placing afterwards hides or shows its fields.
    for (int z = 0; z < modell_.rowCount(); ++z) setRowHidden(z, !modell_.passt(z, text));
    felder_platzieren();
}

}  // namespace vemdo
