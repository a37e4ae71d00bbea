// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/novedades.h"

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// One under the other across the dialog, below its picture; each grows to hold its words.
constexpr int firstTop = 960; // twips
// Tops of consecutive lines are 315 twips apart; each label is 255 high, so 60 twips lie between
// them, the same as `gap`.
constexpr int lineStep = 315;
constexpr int gap = 60;

// Lays out the dialog in twips: ten numbered lines, an etched line below the last one, and the OK
// button below that.
DialogDesign design()
{
    const QStringList lines = {
        u"1. Ya no se escribe la ciudad de la editorial: solo la editorial."_s,
        u"2. Si la editorial coincide con el autor institucional, no se repite."_s,
        u"3. El DOI se escribe como https://doi.org/…; la URL va sin «Recuperado de» y sin punto final."_s,
        u"4. La fecha de consulta solo se escribe para contenidos que cambian: «Recuperado el 4 de marzo de "
        u"2002, de URL»."_s,
        u"5. Con tres o más autores, «et al.» desde la primera cita en el texto."_s,
        u"6. En la lista de referencias se escriben hasta 20 autores; con 21 o más, los 19 primeros, «…» y el "
        u"último."_s,
        u"7. Revistas: volumen en cursiva y número entre paréntesis sin espacio: *8*(3)."_s,
        u"8. Revistas mensuales o semanales y periódicos: sin «p.» ni «pp.»; la fecha como (1998, 3 de junio)."_s,
        u"9. Traducciones y reimpresiones: «(C. Soto, Trad.)», «(Trabajo original publicado en 1924)» y en el "
        u"texto (Lind, 1924/1992)."_s,
        u"10. Programas, tesis y películas: título en cursiva y descripción entre corchetes; en las películas, "
        u"el director es el autor."_s,
    };
    DialogDesign d{
        .caption = u"Novedades de la 7.ª edición"_s,
        .picture = u":/icons/guide.png"_s,
        .windowIcon = QIcon(u":/icons/guide.png"_s),
        .stacked = true,
        .gap = gap,
    };
    int top = firstTop;
    for (qsizetype i = 0; i < lines.size(); ++i, top += lineStep)
        d.texts.append({u"Label"_s + QString::number(i + 1), lines[i], {255, top, 5220, 255},
                        lines[i].contains(u'*')});
    // After the loop `top` is 960 + 10 × 315 = 4110. One step back gives the last label's top,
    // 3795; adding its 255 height gives its bottom, 4050; and 240 more puts the rule at 4290.
    const int lineTop = top - lineStep + 255 + 240;
    d.lines = etchedLine(lineTop, {105, 5654}, {90, 5654});
    // The OK button sits 240 twips below the rule: at 4080, 4530.
    d.okButton = {4080, lineTop + 240};
    // The client height ends 330 twips below the OK button.
    d.clientHeight = d.okButton.y() + okButtonSize.height() + 330;
    return d;
}

} // namespace

Novedades::Novedades()
    : HelpDialog(design())
{
}

} // namespace shell
