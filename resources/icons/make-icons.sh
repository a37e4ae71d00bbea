#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's icons: a closed book (the frame, 48/32/16 in 16 colours;
# 64/128/256 rendered from its scalable drawing citandro.svg with rsvg-convert, from
# librsvg2-bin, for launchers, software centres and high-DPI screens; citandro.ico for
# the Windows build holds 16/32/48 and the 256, which ImageMagick stores as a PNG image,
# for Explorer and the Start menu), the cover page's open book, a card with quotation
# marks for the citation guide, the pictures of the About (an "i") and Warnings (a "!"
# in a triangle) dialogs, and one page for each reference kind.
set -e
cd "$(dirname "$0")"
book() { # size, output
  convert -size 48x48 xc:none \
    -fill '#1d3557' -draw 'roundrectangle 8,4 40,44 3,3' \
    -fill '#f1faee' -draw 'rectangle 12,8 36,40' \
    -fill '#e63946' -draw 'rectangle 8,4 14,44' \
    -fill '#1d3557' -draw 'rectangle 18,14 32,16' -draw 'rectangle 18,20 32,22' \
    -resize "$1x$1" -colors 16 "PNG32:$2"
}
book 48 citandro-48.png
book 32 citandro-32.png
book 16 citandro-16.png
for size in 64 128 256; do
  rsvg-convert -w "$size" -h "$size" citandro.svg -o "citandro-$size.png"
done
# The page's icons, which its web app manifest names (192 and 512, as browsers ask).
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" citandro.svg -o "../web/citandro-$size.png"
done
convert citandro-16.png citandro-32.png citandro-48.png citandro-256.png citandro.ico

convert -size 32x32 xc:none \
  -fill '#fefae0' -stroke '#bc6c25' -strokewidth 1 \
  -draw 'polygon 16,28 2,24 2,6 16,10' -draw 'polygon 16,28 30,24 30,6 16,10' \
  -draw 'line 16,10 16,28' -colors 16 PNG32:splash.png
convert -size 32x32 xc:none \
  -fill white -stroke '#457b9d' -strokewidth 1 -draw 'rectangle 3,4 28,27' \
  -stroke none -fill '#e63946' \
  -draw 'circle 10,12 10,15' -draw 'polygon 7,12 10,12 8,19' \
  -draw 'circle 17,12 17,15' -draw 'polygon 14,12 17,12 15,19' \
  -stroke '#457b9d' -draw 'line 7,22 24,22' -draw 'line 21,10 24,10' -draw 'line 21,15 24,15' \
  -colors 16 PNG32:guide.png
convert -size 32x32 xc:none \
  -fill '#1d3557' -draw 'circle 16,16 16,1' \
  -fill white -draw 'circle 16,9 16,11' -draw 'rectangle 14,14 18,25' \
  -colors 16 PNG32:about.png
convert -size 32x32 xc:none \
  -fill '#ffd166' -stroke '#6b4f00' -strokewidth 1 -draw 'polygon 16,2 30,28 2,28' \
  -stroke none -fill black -draw 'rectangle 15,10 17,20' -draw 'rectangle 15,23 17,25' \
  -colors 16 PNG32:advert.png

# Each entry window's own icon: a page with its menu's colour and the kind's mark.
mkdir -p kinds
while read -r window colour mark; do
  convert -size 32x32 xc:none \
    -fill white -stroke "$colour" -strokewidth 1 -draw 'rectangle 5,1 27,30' \
    -stroke none -fill "$colour" -draw 'rectangle 5,1 27,8' \
    -font Liberation-Sans-Bold -pointsize 12 -fill "$colour" \
    -gravity center -annotate +0+5 "$mark" \
    -colors 16 "PNG32:kinds/$window.png"
done <<'KINDS'
frmTipica #1d3557 1
frmVarios #1d3557 V
frmCorporativa #1d3557 In
frmAnonimo #1d3557 ?
frmItem #1d3557 An
frmReimpreso #1d3557 Re
frmVolumenes #1d3557 Vo
frmEditor #1d3557 Ed
frmEdicion #1d3557 2a
frmTraducido #1d3557 Tr
frmRevpagcon #2a9d8f Pc
frmRevpagdis #2a9d8f Pd
frmRevmen #2a9d8f Me
frmRevsem #2a9d8f Se
frmPerfir #2a9d8f Pf
frmPernofir #2a9d8f P?
frmComputacion #c0392b Sw
frmDoconline #c0392b W
frmRevonline #c0392b RW
frmTesis #6a4c93 Te
frmEntrevistas #6a4c93 En
frmPeliculas #6a4c93 Fi
KINDS
