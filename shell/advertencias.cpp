// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/advertencias.h"

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// Not stacked, so each label keeps its designed place. The empty Label2 still becomes a label at
// its rectangle.
DialogDesign design()
{
    // One path feeds both the picture box and the window icon, so the two always show the same
    // image.
    const QString warning = u":/icons/advert.png"_s;
    return {
        .caption = u"Advertencia"_s,
        .clientHeight = 3555,
        .picture = warning, // the same image as the window icon
        .windowIcon = QIcon(warning),
        .texts = {
            {u"Label1"_s,
             u"Este programa no tiene la pretensión de ser una guía oficial. Es, simplemente, la "
             u"adaptación del autor de las normas de la APA a la lengua española, según su entender. "
             u"Cualquier sugerencia, por favor enviarla a sugerencias@example.org."_s,
             {1560, 240, 3735, 1095}},
            {u"Label2"_s, u""_s, {1560, 1560, 3855, 855}},
            {u"lblDisclaimer"_s, u"Para más información, consultar la página https://apastyle.apa.org/"_s,
             {255, 2880, 3270, 465}},
        },
        .lines = etchedLine(2640, {105, 5654}, {90, 5654}),
        .okButton = {4080, 2880},
    };
}

} // namespace

// Everything comes from design(). There is no load step that changes texts afterwards.
Advertencias::Advertencias()
    : HelpDialog(design())
{
}

} // namespace shell
