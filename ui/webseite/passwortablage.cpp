// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/webseite/passwortablage.h"

#include <qt6keychain/keychain.h>

namespace vemdo {

namespace {

// Keeps one password per address in the system's keyring through QtKeychain, with the address as
// key under a fixed service name. Reading and writing each start a job and return at once; the
// outcome reaches the caller's function when the job finishes.
constexpr const char* dienst = "vemdo-turnier";

// An empty text means success, which is how callers tell the two apart.
QString fehlertext(QKeychain::Job* job) {
    return job->error() == QKeychain::NoError ? QString() : QStringLiteral("Schlüsselbund: %1").arg(job->errorString());
}

class Schluesselbund final : public Passwortablage {
public:
    void lesen(const QString& adresse, std::function<void(const QString&, const QString&)> antwort) override {
        // Nobody holds the job: QtKeychain jobs delete themselves after finishing unless told
        // otherwise. The handler is connected before start() so that no result is missed.
        auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(dienst));
        job->setKey(adresse);
        QObject::connect(job, &QKeychain::Job::finished, job, [antwort = std::move(antwort)](QKeychain::Job* j) {
            auto* r = static_cast<QKeychain::ReadPasswordJob*>(j);
            // Nothing kept under this address is no failure: ~/.netrc or a key may serve.
            if (r->error() == QKeychain::EntryNotFound) antwort({}, {});
            else antwort(r->textData(), fehlertext(r));
        });
        job->start();
    }
    void schreiben(const QString& adresse, const QString& passwort, std::function<void(const QString&)> fertig) override {
        auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(dienst));
        job->setKey(adresse);
        job->setTextData(passwort);
        QObject::connect(job, &QKeychain::Job::finished, job, [fertig = std::move(fertig)](QKeychain::Job* j) { fertig(fehlertext(j)); });
        job->start();
    }
};

}  // namespace

std::unique_ptr<Passwortablage> schluesselbund() { return std::make_unique<Schluesselbund>(); }

}  // namespace vemdo
