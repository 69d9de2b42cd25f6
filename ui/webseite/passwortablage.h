// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window keeps the password of a club's web space: the system's keyring, never the
// tournament file or a page. Behind a seam, so that tests keep it in memory.
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vemdo {

class Passwortablage {
public:
    virtual ~Passwortablage() = default;
    // antwort(passwort, fehler) later, on the window's thread; an empty password when none is kept.
    virtual void lesen(const QString& adresse, std::function<void(const QString&, const QString&)> antwort) = 0;
    // fertig(fehler), empty when it is kept.
    virtual void schreiben(const QString& adresse, const QString& passwort, std::function<void(const QString&)> fertig) = 0;
};

// The system's keyring (Secret Service, KWallet), under the program's name.
std::unique_ptr<Passwortablage> schluesselbund();

}  // namespace vemdo
