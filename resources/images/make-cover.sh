#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the cover picture (571 x 1061, JPEG): a stack of books under an open one,
# on a dusk gradient. Kept so the picture can be remade or changed. Then scales it
# to the 121 x 241 the cover page shows, and to twice that for high-DPI screens
# (cover.png, cover@2x.png), with the system's Qt (scale_cover.cpp, built here with
# qt6-base-dev and pkg-config): the same pixels the cover page would draw itself.
# The build takes the committed pictures as they are, so a cross-build for Windows
# runs nothing it has built.
set -e
cd "$(dirname "$0")"
convert -size 571x1061 gradient:'#1d3557'-'#e9c46a' \
  -fill '#f1faee' -draw 'circle 420,170 420,230' \
  -fill '#264653' -draw 'rectangle 60,960 511,1061' \
  -fill '#e63946' -draw 'roundrectangle 90,860 480,950 8,8' \
  -fill '#f4a261' -draw 'roundrectangle 120,770 460,860 8,8' \
  -fill '#2a9d8f' -draw 'roundrectangle 70,680 470,770 8,8' \
  -fill '#457b9d' -draw 'roundrectangle 110,590 500,680 8,8' \
  -fill '#8d5524' -draw 'roundrectangle 140,500 440,590 8,8' \
  -stroke '#f1faee' -strokewidth 4 \
  -draw 'line 110,905 460,905' -draw 'line 140,815 440,815' -draw 'line 90,725 450,725' \
  -draw 'line 130,635 480,635' -draw 'line 160,545 420,545' \
  -stroke none -fill '#fefae0' \
  -draw 'polygon 285,470 90,420 90,300 285,350' \
  -draw 'polygon 285,470 480,420 480,300 285,350' \
  -stroke '#bc6c25' -strokewidth 3 -fill none \
  -draw 'line 285,350 285,470' \
  -draw 'line 120,340 260,375' -draw 'line 120,365 260,400' -draw 'line 120,390 260,425' \
  -draw 'line 310,375 450,340' -draw 'line 310,400 450,365' -draw 'line 310,425 450,390' \
  -quality 88 cover.jpg

tool=$(mktemp -d)
trap 'rm -rf "$tool"' EXIT
# shellcheck disable=SC2046 # pkg-config's flags are separate words
c++ -std=c++20 -fPIC -O2 scale_cover.cpp -o "$tool/scale_cover" $(pkg-config --cflags --libs Qt6Gui)
"$tool/scale_cover" cover.jpg cover.png 121 241
"$tool/scale_cover" cover.jpg cover@2x.png 242 482
