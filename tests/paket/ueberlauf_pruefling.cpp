// SPDX-License-Identifier: GPL-3.0-or-later
// Copies its argument into eight bytes. Built with the project's flags, a copy that does not fit
// is stopped by the fortified memcpy before it writes; the package test relies on that.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    char puffer[8] = {};
    std::memcpy(puffer, argv[1], std::strlen(argv[1]) + 1);
    std::puts(puffer);
    return 0;
}
