// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/zeichenzahl.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace vemdo {

namespace {

// One per thread: a break iterator holds the text it walks.
icu::BreakIterator* zeichengrenzen() {
    // Made on a thread's first call and kept for its later ones. A failed creation is kept as
    // well, as a null pointer, and is not tried again in that thread.
    thread_local std::unique_ptr<icu::BreakIterator> b = [] {
        UErrorCode fehler = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> neu(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), fehler));
        if (U_FAILURE(fehler)) neu.reset();
        return neu;
    }();
    return b.get();
}

}  // namespace

std::size_t zeichenzahl(std::string_view utf8) {
    // Bytes that are no UTF-8 become U+FFFD, one for each byte.
    icu::UnicodeString u;
    for (std::size_t i = 0; i < utf8.size();) {
        std::int32_t laenge = 0;
        const auto* p = reinterpret_cast<const std::uint8_t*>(utf8.data() + i);
        UChar32 c = 0;
        // Four bytes are the longest UTF-8 sequence; the limit also keeps the length within 32
        // bits.
        U8_NEXT(p, laenge, static_cast<std::int32_t>(std::min<std::size_t>(utf8.size() - i, 4)), c);
        if (c < 0) {
            u.append(UChar32{0xFFFD});
            // One byte is passed, however many U8_NEXT looked at, so the next one is tried as a
            // new start: a cut-off E2 82 gives two U+FFFD.
            i += 1;
        } else {
            u.append(c);
            i += static_cast<std::size_t>(laenge);
        }
    }
    icu::BreakIterator* b = zeichengrenzen();
    // Without an iterator code points are counted: "e" with a combining accent then gives 2, not
    // 1.
    if (!b) return static_cast<std::size_t>(u.countChar32());
    b->setText(u);
    std::size_t n = 0;
    for (std::int32_t p = b->next(); p != icu::BreakIterator::DONE; p = b->next()) ++n;
    return n;
}

}  // namespace vemdo
