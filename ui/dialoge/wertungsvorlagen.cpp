// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/wertungsvorlagen.h"

#include "leitung/turnier/wertungsvorlage.h"

#include <QSettings>

#include <array>

namespace vemdo {

namespace {

// Two separate groups, so that the scoring used last does not turn up as a preset when namen()
// lists the subgroups.
const QString gruppe_zuletzt = QStringLiteral("wertung_zuletzt");
const QString gruppe_vorlagen = QStringLiteral("wertungsvorlagen");

// Pairs a settings key with the member it fills, so that lesen and schreiben walk the same table
// and cannot disagree on a key.
struct Feld {
    const char* name;
    std::int32_t FesteEinstellungen::*wert;
};
// These names are the stored keys. After renaming one, groups already saved lack the new key and
// lesen counts them as absent. The exchange flag stands apart below because it is a bool.
constexpr std::array<Feld, 6> felder{{{"sieg", &FesteEinstellungen::v_sieg},
                                      {"sieg_1000", &FesteEinstellungen::v_sieg_1000},
                                      {"unentschieden", &FesteEinstellungen::v_unentschieden},
                                      {"freilos", &FesteEinstellungen::v_freilos},
                                      {"spielp_freilos", &FesteEinstellungen::v_spielp_freilos},
                                      {"siegpdiff", &FesteEinstellungen::v_siegpdiff}}};
const QString tausch = QStringLiteral("tausch_summenoptimiert");

// A group written by another version may miss a key or hold text: then it counts as absent.
std::optional<FesteEinstellungen> lesen(QSettings& s, const QString& gruppe) {
    s.beginGroup(gruppe);
    std::optional<FesteEinstellungen> w = FesteEinstellungen{};
    for (const Feld& f : felder) {
        // toInt reports failure for a missing key as well as for text. One bad key discards the
        // whole result, and the loop then runs on without touching the empty optional.
        bool zahl = false;
        const int x = s.value(QString::fromLatin1(f.name)).toInt(&zahl);
        if (!zahl) w.reset();
        else if (w) (*w).*f.wert = x;
    }
    // toBool has no failure flag and reads a missing key as false, so the key's presence is
    // checked first.
    if (w && !s.contains(tausch)) w.reset();
    if (w) w->v_tausch_summenoptimiert = s.value(tausch).toBool();
    // Reached on every path, which is why a bad key above does not return early: the group opened
    // at the start must be closed again.
    s.endGroup();
    return w;
}

void schreiben(QSettings& s, const QString& gruppe, const FesteEinstellungen& w) {
    s.beginGroup(gruppe);
    for (const Feld& f : felder) s.setValue(QString::fromLatin1(f.name), w.*f.wert);
    s.setValue(tausch, w.v_tausch_summenoptimiert);
    s.endGroup();
}

// "Pokal" becomes wertungsvorlagen/506f6b616c; namen() decodes it again.
QString vorlage_gruppe(const QString& name) {
    // The name as one key whatever it holds ("/" would open a subgroup).
    return gruppe_vorlagen + u'/' + QString::fromLatin1(name.toUtf8().toHex());
}

}  // namespace

std::optional<FesteEinstellungen> Wertungsvorlagen::zuletzt() const {
    QSettings s;
    return lesen(s, gruppe_zuletzt);
}

void Wertungsvorlagen::zuletzt_merken(const FesteEinstellungen& w) {
    QSettings s;
    schreiben(s, gruppe_zuletzt, w);
}

QStringList Wertungsvorlagen::namen() const {
    QSettings s;
    s.beginGroup(gruppe_vorlagen);
    QStringList namen;
    for (const QString& k : s.childGroups()) namen << QString::fromUtf8(QByteArray::fromHex(k.toLatin1()));
    s.endGroup();
    // A subgroup whose name holds no hex digits decodes to an empty name and is dropped.
    namen.removeAll(QString());
    namen.sort(Qt::CaseInsensitive);
    return namen;
}

// A name in both lists appears once, at the place of the program's own preset. The comparison
// respects case, so "pokal" and "Pokal" are two entries.
QStringList Wertungsvorlagen::alle_namen() const {
    QStringList alle;
    for (const Wertungsvorlage& v : eingebaute_wertungen()) alle << QString::fromStdString(v.name);
    for (const QString& n : namen())
        if (!alle.contains(n)) alle << n;
    return alle;
}

// A user's group that lesen rejects falls through to the program's preset of that name, if there
// is one.
std::optional<FesteEinstellungen> Wertungsvorlagen::vorlage(const QString& name) const {
    QSettings s;
    if (auto w = lesen(s, vorlage_gruppe(name))) return w;
    for (const Wertungsvorlage& v : eingebaute_wertungen())
        if (QString::fromStdString(v.name) == name) return v.wertung;
    return std::nullopt;
}

// Values are fetched through vorlage(), so a program preset that the user has replaced is compared
// with the user's values.
std::optional<QString> Wertungsvorlagen::name_von(const FesteEinstellungen& w) const {
    for (const QString& n : alle_namen())
        if (const auto v = vorlage(n); v && gleiche_wertung(*v, w)) return n;
    return std::nullopt;
}

void Wertungsvorlagen::speichern(const QString& name, const FesteEinstellungen& w) {
    QSettings s;
    schreiben(s, vorlage_gruppe(name), w);
}

// Removes the group with all its keys. If the program has a preset of that name, vorlage() finds
// that one again.
void Wertungsvorlagen::entfernen(const QString& name) { QSettings().remove(vorlage_gruppe(name)); }

}  // namespace vemdo
