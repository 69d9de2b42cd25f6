// SPDX-License-Identifier: GPL-3.0-or-later
// One body the phone pages' server hands out unchanged for a state of the tournament (a page, the
// style, the script): its bytes and ETag, and its gzip form with an ETag of its own, made once
// at the first request of a phone that accepts it and kept as long as the body.
#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

namespace vemdo {

class Inhalt {
public:
    Inhalt(QByteArray typ, QByteArray roh, QByteArray etag);

    struct Form {
        const QByteArray& rumpf;
        const QByteArray& etag;
        bool gepackt;
    };
    // What goes to a client that accepts gzip (or not): the gzip form when it is worth it.
    Form form(bool gzip) const;
    const QByteArray& typ() const { return typ_; }
    // Whether the answer depends on Accept-Encoding (text of some size).
    bool packbar() const { return packbar_; }

private:
    QByteArray typ_, roh_, etag_;
    bool packbar_;
    struct Gepackt {
        QByteArray rumpf, etag;
    };
    mutable std::shared_ptr<const Gepackt> gepackt_;  // made at the first request that takes it
};

// The gzip form of bytes (zlib, highest compression); empty if zlib fails.
QByteArray gzip_gepackt(const QByteArray& roh);

// Whether an Accept-Encoding header accepts gzip ("gzip", "x-gzip" or "*", not with q=0).
bool nimmt_gzip(const QByteArray& accept_encoding);

}  // namespace vemdo
