// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "references/layout.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace references {

namespace {

// A zero in a kind's departures means the scheme's value, so no departure can itself be set to 0.
int orDefault(int value, int fallback) { return value ? value : fallback; }

// Lays a 7th-edition window out downward with a running `top` that moves past each row's lowest
// edge, so a tall label pushes everything below it down. Shift, fieldTops, noteTops, buttonTop and
// per-field sizes are not read.
KindLayout grownLayout(const Kind& kind, const TextHeight& measure)
{
    using namespace scheme;
    const int left = margin;
    const int right = left + contentWidth;
    const int fieldWidth = contentWidth - fieldOffset;
    // One line's height at the field font; each label's measured height is compared with it.
    const int oneLine = measure(u"Ág"_s, contentWidth, toolkit::design::textPoints);
    KindLayout out;

    out.heading = QRect(left, headingTop, contentWidth,
                        std::max(headingHeight, measure(kind.heading, contentWidth, headingPoints)));
    // Keeps the scheme's heading-to-first-box distance: the default heading ends at 764, giving
    // 765 + 1080 - 360 - 405 = 1080.
    int top = out.heading.bottom() + 1 + firstFieldTop - headingTop - headingHeight;
    int lowest = top;
    int lastBoxTop = top;
    out.sections.resize(kind.sections.size());
    for (qsizetype i = 0; i < kind.fields.size(); ++i) {
        const Field& f = kind.fields[i];
        // A section naming this field gets its caption here, above the row; a section naming none
        // keeps an empty rectangle.
        for (qsizetype s = 0; s < kind.sections.size(); ++s) {
            if (kind.sections[s].firstField != f.name)
                continue;
            const int height = std::max(labelHeight, measure(kind.sections[s].text, contentWidth, toolkit::design::textPoints));
            out.sections[s] = QRect(left, top, contentWidth, height);
            top += height + aboveGap;
        }
        const int boxH = i == 0 ? firstBoxHeight : boxHeight;
        const int besideHeight = measure(f.label, labelWidth, toolkit::design::textPoints);
        KindLayout::FieldPlaces places;
        // One line stands 120 lower beside the box, two lines level with its top, more above the
        // box, with the box then spanning the content.
        if (besideHeight <= oneLine) {
            places.box = QRect(right - fieldWidth, top, fieldWidth, boxH);
            places.label = QRect(left, top + labelDrop, labelWidth, std::max(labelHeight, besideHeight));
        } else if (besideHeight <= 2 * oneLine) {
            places.box = QRect(right - fieldWidth, top, fieldWidth, boxH);
            places.label = QRect(left, top, labelWidth, besideHeight);
        } else {
            const int aboveHeight = measure(f.label, contentWidth, toolkit::design::textPoints);
            places.label = QRect(left, top, contentWidth, aboveHeight);
            places.box = QRect(left, top + aboveHeight + aboveGap, contentWidth, boxH);
        }
        out.fields.append(places);
        lastBoxTop = places.box.top();
        lowest = std::max(places.label.bottom(), places.box.bottom());
        // The next row starts rowGap below this box's top, or 105 under the row's lowest edge if
        // further: box 1080-1439 and label 1200-1454 give max(1680, 1560) = 1680.
        top = std::max(lastBoxTop + rowGap, lowest + 1 + rowClearance);
    }

    const int resultTop = std::max(lastBoxTop + resultGap, lowest + 1 + 2 * rowClearance);
    out.resultButton = QRect(left, resultTop, resultButtonWidth, resultHeight);
    out.resultBox = QRect(left + resultOffset, resultTop, resultWidth, grownResultHeight);

    int below = out.resultBox.bottom() + 1 + rowClearance;
    for (const Note& n : kind.notes) {
        const QRect note(left, below, contentWidth, std::max(noteHeight, measure(n.text, contentWidth, notePoints)));
        out.notes.append(note);
        below = note.bottom() + 1 + rowClearance;
    }
    // The buttons keep the scheme's gap below the result box's grown bottom, resultTop + 1680,
    // unless the notes reach lower.
    const int buttonsTop = std::max(resultTop + grownResultHeight + buttonGap - resultHeight, below);
    out.clearButton = QRect(left, buttonsTop, buttonWidth, buttonHeight);
    out.copyButton = QRect(left + copyOffset, buttonsTop, copyWidth, buttonHeight);
    out.exitButton = QRect(left + exitOffset, buttonsTop, buttonWidth, buttonHeight);
    // Height ends a margin below the buttons; kind.width and kind.height are not read here.
    out.client = QSize(toolkit::design::entryWindowSize.width(), out.exitButton.bottom() + 1 + margin);
    return out;
}

} // namespace

int estimatedHeight(const QString& text, int width, qreal points)
{
    const double em = points * 20; // twips
    const double lineWidth = std::max(1.0, width / (0.55 * em));
    const int lines = std::max(1, int(std::ceil(text.size() / lineWidth)));
    return int(std::ceil(lines * 1.15 * em));
}

KindLayout layoutOf(const Kind& kind, const TextHeight& textHeight)
{
    // All below places a 5th-edition window from the scheme and the kind's departures.
    if (kind.norm == Norm::Apa7)
        return grownLayout(kind, textHeight ? textHeight : TextHeight(estimatedHeight));

    using namespace scheme;
    const int left = margin + kind.shift;
    const int right = left + contentWidth;
    KindLayout out;

    out.heading = QRect(left, orDefault(kind.headingTop, headingTop), contentWidth,
                        orDefault(kind.headingHeight, headingHeight));

    // Stated fieldTops come first; each further row is rowGap below the one before, the first at
    // firstFieldTop, so by default 1080, 1680, 2280.
    QList<int> tops = kind.fieldTops;
    const int first = orDefault(kind.firstFieldTop, firstFieldTop);
    for (qsizetype i = tops.size(); i < kind.fields.size(); ++i)
        tops.append(i == 0 ? first : tops[i - 1] + orDefault(kind.rowGap, rowGap));

    for (qsizetype i = 0; i < kind.fields.size(); ++i) {
        const Field& f = kind.fields[i];
        const int boxWidth = orDefault(f.boxWidth,
                                       f.labelPlace == LabelPlace::Above ? contentWidth
                                                                         : contentWidth - fieldOffset);
        const int boxH = orDefault(f.boxHeight, i == 0 ? firstBoxHeight : boxHeight);
        const QRect box(right - boxWidth, tops[i], boxWidth, boxH);

        const int labelW = orDefault(f.labelWidth, f.labelPlace == LabelPlace::Above ? contentWidth
                                                                                    : scheme::labelWidth);
        const int labelH = orDefault(f.labelHeight, scheme::labelHeight);
        int labelTop = box.top() + labelDrop;
        if (f.labelPlace == LabelPlace::BesideLevel)
            labelTop = box.top();
        else if (f.labelPlace == LabelPlace::Above)
            labelTop = box.top() - aboveGap - labelH;
        out.fields.append({QRect(left, labelTop, labelW, labelH), box});
    }

    // A caption stands sectionRise above its first box; an unmatched name leaves it at top 0, and
    // a name matched twice takes the last match.
    for (const Section& s : kind.sections) {
        int top = 0;
        for (qsizetype i = 0; i < kind.fields.size(); ++i)
            if (kind.fields[i].name == s.firstField)
                top = out.fields[i].box.top() - sectionRise;
        out.sections.append(QRect(left, top, contentWidth, labelHeight));
    }

    const int lastTop = tops.isEmpty() ? first : tops.last();
    const int resultTop = lastTop + orDefault(kind.resultGap, resultGap);
    out.resultButton = QRect(left, resultTop, resultButtonWidth, resultHeight);
    out.resultBox = QRect(left + resultOffset, resultTop, resultWidth, resultHeight);

    int buttonsTop = resultTop + buttonGap;
    for (qsizetype i = 0; i < kind.notes.size(); ++i) {
        // Unstated note tops step 360 from 960 below the result row: with resultTop 3120 a first
        // note 4080-4334 leaves buttons at 4440, a second, 4440-4694, pushes them to 4800.
        const int top = i < kind.noteTops.size() ? kind.noteTops[i] : resultTop + noteGap + noteStep * int(i);
        const Note& n = kind.notes[i];
        const QRect note(left, top, orDefault(n.width, contentWidth), orDefault(n.height, noteHeight));
        out.notes.append(note);
        buttonsTop = std::max(buttonsTop, note.bottom() + 1 + buttonClearance);
    }
    // A stated buttonTop wins even over notes reaching lower.
    if (kind.buttonTop)
        buttonsTop = kind.buttonTop;

    const int copyW = orDefault(kind.copyWidth, scheme::copyWidth);
    out.clearButton = QRect(left, buttonsTop, buttonWidth, buttonHeight);
    // A narrower copy button moves right by what it loses, keeping its right edge.
    out.copyButton = QRect(left + copyOffset + scheme::copyWidth - copyW, buttonsTop, copyW, buttonHeight);
    out.exitButton = QRect(left + exitOffset, buttonsTop, buttonWidth, buttonHeight);
    out.client = QSize(kind.width, kind.height);
    return out;
}

QList<Place> KindLayout::places(const Kind& kind) const
{
    // Fields and notes are named from `kind` by index, so it must be the kind this layout was
    // computed from.
    QList<Place> all{{QStringLiteral("lblHeading"), heading}};
    for (qsizetype i = 0; i < sections.size(); ++i)
        all.append({sectionName(i + 1), sections[i]});
    for (qsizetype i = 0; i < fields.size(); ++i) {
        all.append({labelName(kind.fields[i].name), fields[i].label});
        all.append({kind.fields[i].name, fields[i].box});
    }
    all.append({QStringLiteral("cmdResultado"), resultButton});
    all.append({QStringLiteral("txtResultado"), resultBox});
    for (qsizetype i = 0; i < notes.size(); ++i)
        all.append({kind.notes[i].name, notes[i]});
    all.append({QStringLiteral("cmdBorrar"), clearButton});
    all.append({QStringLiteral("cmdCopiar"), copyButton});
    all.append({QStringLiteral("cmdSalir"), exitButton});
    return all;
}

QString labelName(const QString& fieldName)
{
    // Drops the first three characters, whatever they are; a name shorter than that gives just
    // lbl.
    return QStringLiteral("lbl") + fieldName.mid(3);
}

QString sectionName(qsizetype index)
{
    return QStringLiteral("lblSeccion") + QString::number(index);
}

} // namespace references
