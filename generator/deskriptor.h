// SPDX-License-Identifier: GPL-3.0-or-later
// An open file descriptor that is closed on every way out; schliessen() reports the close for
// those who must check it (a written file whose close fails may not be complete).
#pragma once

#include <unistd.h>

namespace vemdo {

class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() { schliessen(); }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd() const { return fd_; }
    bool offen() const { return fd_ >= 0; }
    bool schliessen() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

}  // namespace vemdo
