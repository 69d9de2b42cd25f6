// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/netzserver_inhalt.h"

#include <QList>

#include <zlib.h>

namespace vemdo {

namespace {

// Keeps one response body and hands it out plain or gzip-compressed. The constructor settles from
// type and size whether compression is tried at all; form() packs through gzip_gepackt on first
// demand and keeps the outcome, even a useless one. nimmt_gzip turns a request header into the yes
// or no that form() takes.
constexpr qsizetype packen_ab = 512;  // smaller bodies gain less than gzip's own bytes cost
constexpr int gzip_fenster = 15 + 16;  // zlib's largest window, with a gzip head and trailer
constexpr int speicherstufe = 8;        // zlib's default memory level

bool ist_text(const QByteArray& typ) {
    return typ.startsWith("text/") || typ.contains("javascript") || typ.contains("json") || typ.contains("svg");
}

}  // namespace

// packbar_ reads the members, since the parameters are already moved from; this needs typ_ and
// roh_ declared before it.
Inhalt::Inhalt(QByteArray typ, QByteArray roh, QByteArray etag)
    : typ_(std::move(typ)), roh_(std::move(roh)), etag_(std::move(etag)), packbar_(ist_text(typ_) && roh_.size() >= packen_ab) {}

// The returned Form only refers to bytes held here, so this object must outlive it.
Inhalt::Form Inhalt::form(bool gzip) const {
    if (!gzip || !packbar_) return {roh_, etag_, false};
    if (!gepackt_) {
        QByteArray z = gzip_gepackt(roh_);
        // "abc" becomes "abc-gz": a cache never takes one form for the other.
        QByteArray etag = etag_.endsWith('"') ? etag_.first(etag_.size() - 1) + "-gz\"" : etag_ + "-gz";
        // An empty rumpf records that packing failed or saved nothing, so later requests do not
        // compress again.
        gepackt_ = std::make_shared<const Gepackt>(Gepackt{z.isEmpty() || z.size() >= roh_.size() ? QByteArray() : std::move(z), std::move(etag)});
    }
    if (gepackt_->rumpf.isEmpty()) return {roh_, etag_, false};
    return {gepackt_->rumpf, gepackt_->etag, true};
}

QByteArray gzip_gepackt(const QByteArray& roh) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, gzip_fenster, speicherstufe, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // deflateBound gives the worst-case size, so one deflate call with Z_FINISH can complete the
    // stream.
    QByteArray aus(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(roh.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(roh.constData()));
    z.avail_in = static_cast<uInt>(roh.size());
    z.next_out = reinterpret_cast<Bytef*>(aus.data());
    z.avail_out = static_cast<uInt>(aus.size());
    const int e = deflate(&z, Z_FINISH);
    const auto n = static_cast<qsizetype>(z.total_out);
    deflateEnd(&z);
    if (e != Z_STREAM_END) return {};
    aus.truncate(n);
    return aus;
}

bool nimmt_gzip(const QByteArray& accept_encoding) {
    std::optional<bool> gzip, stern;
    for (const QByteArray& teil : accept_encoding.split(',')) {
        const QList<QByteArray> stuecke = teil.split(';');
        const QByteArray name = stuecke.front().trimmed().toLower();
        bool an = true;
        for (qsizetype i = 1; i < stuecke.size(); ++i) {
            const QByteArray p = stuecke[i].trimmed().toLower();
            if (p.startsWith("q=")) {
                bool zahl = false;
                const double q = p.mid(2).toDouble(&zahl);
                an = zahl && q > 0;
            }
        }
        if (name == "gzip" || name == "x-gzip") gzip = an;
        if (name == "*") stern = an;
    }
    // An entry for gzip itself outranks the star: "gzip;q=0, *" gives false, "*" alone true, an
    // empty header false.
    return gzip.value_or(stern.value_or(false));
}

}  // namespace vemdo
