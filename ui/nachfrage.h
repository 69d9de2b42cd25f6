// SPDX-License-Identifier: GPL-3.0-or-later
// The questions and messages of the running tournament behind a seam: the window asks the user
// through message boxes, tests answer in their place.
#pragma once

#include <QString>

class QWidget;

namespace vemdo {

class Nachfrage {
public:
    enum class Antwort { speichern, verwerfen, abbrechen };

    virtual ~Nachfrage() = default;
    // "Änderungen speichern?" with Speichern / Verwerfen / Abbrechen; text says what is unsaved.
    virtual Antwort aenderungen_speichern(const QString& text) = 0;
    enum class Vorgabe { ja, nein };
    // A yes-or-no question; true for yes. Enter answers with the default.
    virtual bool bestaetigen(const QString& titel, const QString& text, Vorgabe vorgabe = Vorgabe::ja) = 0;
    // A refused step or a file that cannot be read or written.
    virtual void melden(const QString& titel, const QString& text) = 0;
};

class NachfrageBox final : public Nachfrage {
public:
    explicit NachfrageBox(QWidget* eltern) : eltern_(eltern) {}
    Antwort aenderungen_speichern(const QString& text) override;
    bool bestaetigen(const QString& titel, const QString& text, Vorgabe vorgabe = Vorgabe::ja) override;
    void melden(const QString& titel, const QString& text) override;

private:
    QWidget* eltern_;
};

}  // namespace vemdo
