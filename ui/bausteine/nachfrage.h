// SPDX-License-Identifier: GPL-3.0-or-later
// The questions and messages of the running tournament behind a seam: the window asks the user
// through message boxes, tests answer in their place.
#pragma once

#include "leitung/turnier/rueckfrage.h"

#include <QString>

class QWidget;

namespace vemdo {

class Nachfrage {
public:
    enum class Antwort { speichern, verwerfen, abbrechen };
    enum class Wahl { ja, nein, spaeter };
    // The file changed on disk since the window last read or wrote it.
    using Dateikonflikt = vemdo::Dateikonflikt;

    virtual ~Nachfrage() = default;
    // "Änderungen speichern?" with Speichern / Verwerfen / Abbrechen; text says what is unsaved.
    virtual Antwort aenderungen_speichern(const QString& text) = 0;
    // A yes-or-no question; true for yes.
    virtual bool bestaetigen(const QString& titel, const QString& text) = 0;
    // Ja (Enter), Nein or Später (Esc): a question that may wait for another time.
    virtual Wahl waehlen(const QString& titel, const QString& text) = 0;
    // Überschreiben / Neu laden / Abbrechen; text says which file changed.
    virtual Dateikonflikt datei_geaendert(const QString& text) = 0;
    // A yes-or-no question before a step that is hard to undo: Enter and Esc answer "Nein".
    virtual bool bestaetigen_sonst_nein(const QString& titel, const QString& text) { return bestaetigen(titel, text); }
    // A refused step or a file that cannot be read or written.
    virtual void melden(const QString& titel, const QString& text) = 0;
};

class NachfrageBox final : public Nachfrage {
public:
    explicit NachfrageBox(QWidget* eltern) : eltern_(eltern) {}
    Antwort aenderungen_speichern(const QString& text) override;
    bool bestaetigen(const QString& titel, const QString& text) override;
    Wahl waehlen(const QString& titel, const QString& text) override;
    Dateikonflikt datei_geaendert(const QString& text) override;
    bool bestaetigen_sonst_nein(const QString& titel, const QString& text) override;
    void melden(const QString& titel, const QString& text) override;

private:
    bool fragen(const QString& titel, const QString& text, bool ja_vorgabe);
    QWidget* eltern_;
};

}  // namespace vemdo
