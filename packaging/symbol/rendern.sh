#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG sizes of the program icon from its SVG; run after changing the SVG.
set -eu
cd "$(dirname "$0")"
for g in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$g" -h "$g" vemdo-turnier.svg -o "vemdo-turnier-$g.png"
done
