// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "references/entrywindow.h"

#include "references/apa7.h"
#include "references/layout.h"
#include "references/resultbox.h"
#include "references/spoken.h"
#include "toolkit/captionaccessible.h"
#include "toolkit/clipboard.h"
#include "toolkit/contrast.h"
#include "toolkit/design.h"
#include "toolkit/designlabel.h"
#include "toolkit/failure.h"
#include "toolkit/fonts.h"
#include "toolkit/registry.h"
#include "toolkit/units.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

using namespace Qt::StringLiterals;

namespace references {

namespace {

constexpr qreal labelPoints = toolkit::design::textPoints;

// A label of the window: plain text, wrapped where its box has room for two lines.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& twips,
                  const QFont& font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    return toolkit::makeLabel(parent, {.name = name, .text = text, .twips = twips, .font = font,
                                       .alignment = alignment, .wrap = toolkit::Wrap::IfTwoLinesFit});
}

// The height of a text in Arial as this screen's fonts set it, for the windows whose
// rows grow to hold their texts.
int textHeight(const QString& text, int width, qreal points)
{
    const QFontMetrics metrics(toolkit::arial(points));
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, toolkit::pixels(width), QWIDGETSIZE_MAX),
                                               Qt::TextWordWrap, text);
    return wrapped.height() * toolkit::twipsPerPixel;
}

} // namespace

EntryWindow::EntryWindow(const Kind& kind, QWidget* parent)
    : QWidget(parent), m_kind(&kind)
{
    setObjectName(kind.window);
    setWindowIcon(QIcon(u":/icons/kinds/%1.png"_s.arg(kind.window))); // each kind its own
    build();
}

void EntryWindow::rebuild(const Kind& kind)
{
    QHash<QString, QString> texts = m_hidden;
    for (const QLineEdit* box : std::as_const(m_fields))
        texts.insert(box->objectName(), box->text());

    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls)
        delete control;
    m_fields.clear();
    m_tinted.clear();
    m_result = nullptr;
    m_kind = &kind;
    setMinimumSize(0, 0);
    build();
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->show(); // controls added to a shown window wait to be shown

    for (QLineEdit* box : std::as_const(m_fields))
        box->setText(texts.take(box->objectName()));
    m_hidden = texts;
}

void EntryWindow::build()
{
    const Kind& kind = *m_kind;
    setWindowTitle(captionIn(kind.norm, kind.caption));
    if (kind.buttonsInArial)
        setFont(toolkit::arial(labelPoints));
    else if (testAttribute(Qt::WA_SetFont)) // built before from a row that set it
        setFont(QFont());
    const KindLayout layout = layoutOf(kind, textHeight);
    // At least its design size, also when built again inside a holder that would fit it
    // to the room it had.
    setMinimumSize(toolkit::pixels(layout.client));
    resize(minimumSize());

    makeLabel(this, u"lblHeading"_s, kind.heading, layout.heading, toolkit::arial(18), Qt::AlignHCenter | Qt::AlignTop);

    QList<QLabel*> captions;
    for (qsizetype i = 0; i < kind.sections.size(); ++i) {
        captions.append(makeLabel(this, sectionName(i + 1), kind.sections[i].text, layout.sections[i],
                                  toolkit::arial(labelPoints)));
        m_tinted.append({captions.last(), toolkit::colours::darkBlue});
    }

    QWidget* previous = nullptr;
    for (qsizetype i = 0; i < kind.fields.size(); ++i) {
        const Field& f = kind.fields[i];
        QLabel* label = makeLabel(this, labelName(f.name), f.label, layout.fields[i].label,
                                  toolkit::arial(f.labelPoints ? f.labelPoints : labelPoints));
        auto* box = new QLineEdit(this);
        box->setObjectName(f.name);
        box->setMaxLength(std::numeric_limits<int>::max()); // no limit: a long paste stays whole
        box->setFont(toolkit::arial(labelPoints, false, f.italic));
        box->setGeometry(toolkit::pixels(layout.fields[i].box));
        toolkit::labelField(label, box, spokenName(kind, i)); // said with the field: its label, and its section
        if (f.italic)
            box->setAccessibleDescription(italicsDescription(kind)); // what the red note shows
        if (previous)
            setTabOrder(previous, box);
        previous = box;
        m_fields.append(box);
    }

    QList<QList<QWidget*>> groups(kind.sections.size());
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        if (const qsizetype s = sectionOf(kind, i); s >= 0)
            groups[s].append(m_fields[i]);
    for (qsizetype s = 0; s < captions.size(); ++s)
        toolkit::labelGroup(captions[s], groups[s]); // the blue caption labels its fields

    QPushButton* resultButton = makeButton(u"cmdResultado"_s, u"Resultado ->"_s, layout.resultButton);
    resultButton->setAccessibleName(u"Resultado"_s); // said without the arrow
    m_result = new ResultBox(this);
    m_result->setObjectName(u"txtResultado"_s);
    m_result->setAccessibleName(u"Resultado"_s);
    m_result->setFont(toolkit::arial(labelPoints));
    m_result->setGeometry(toolkit::pixels(layout.resultBox));

    const QFont noteFont = kind.notesInSystemFont ? toolkit::systemFont() : toolkit::arial(8.25);
    for (qsizetype i = 0; i < kind.notes.size(); ++i) {
        const Note& n = kind.notes[i];
        const Qt::Alignment align = (n.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
        m_tinted.append({makeLabel(this, n.name, n.text, layout.notes[i], noteFont, align), toolkit::colours::red});
    }
    applyColours();

    QPushButton* clear = makeButton(u"cmdBorrar"_s, u"Borrar"_s, layout.clearButton);
    // "resutlado", so spelt on purpose: the button has always read so, and users and
    // screen readers know it by these words. Not to be corrected.
    // The 7th edition's windows are new texts, spelt right.
    QPushButton* copy = makeButton(u"cmdCopiar"_s,
                                   kind.norm == Norm::Apa5 ? u"Copiar resutlado al portapapeles"_s
                                                           : u"Copiar resultado al portapapeles"_s,
                                   layout.copyButton);
    QPushButton* exit = makeButton(u"cmdSalir"_s, u"Salir"_s, layout.exitButton);

    if (previous)
        setTabOrder(previous, resultButton);
    setTabOrder(resultButton, m_result);
    setTabOrder(m_result, clear);
    setTabOrder(clear, copy);
    setTabOrder(copy, exit);

    connect(resultButton, &QPushButton::clicked, this, &EntryWindow::cmdResultado_Click);
    connect(clear, &QPushButton::clicked, this, &EntryWindow::cmdBorrar_Click);
    connect(copy, &QPushButton::clicked, this, &EntryWindow::cmdCopiar_Click);
    connect(exit, &QPushButton::clicked, this, &EntryWindow::cmdSalir_Click);
}

void EntryWindow::applyColours()
{
    const QColor background = palette().color(backgroundRole());
    for (const auto& [label, designColour] : std::as_const(m_tinted)) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, toolkit::readableOn(toolkit::colour(designColour), background));
        label->setPalette(p);
    }
}

void EntryWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) // the user's colours changed under the window
        applyColours();
}

QPushButton* EntryWindow::makeButton(const QString& name, const QString& caption, const QRect& twips)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false); // Enter in a field composes nothing
    button->setDefault(false);
    if (!m_kind->buttonsInArial)
        button->setFont(toolkit::systemFont());
    button->setGeometry(toolkit::pixels(twips));
    return button;
}

void EntryWindow::cmdResultado_Click()
{
    toolkit::guarded(this, [this] {
        QHash<QString, QString> values;
        for (const QLineEdit* box : std::as_const(m_fields))
            values.insert(box->objectName(), box->text());
        const Reference reference = composeReference(*m_kind, values);
        m_result->setReference(reference.text, reference.italics);
    });
}

void EntryWindow::cmdBorrar_Click()
{
    for (QLineEdit* box : std::as_const(m_fields))
        box->clear();
    m_result->setReference({});
}

void EntryWindow::cmdCopiar_Click()
{
    toolkit::guarded(this, [this] {
        // The 7th edition carries its italics to the word processor as HTML beside the
        // plain text; the 5th puts plain text alone, as it always has.
        const bool copied = m_kind->norm == Norm::Apa5 ? toolkit::putClipboardText(m_result->text())
                                                       : toolkit::putClipboardText(m_result->text(), m_result->html());
        if (!copied)
            toolkit::reportFailure(this, u"No se pudo poner el resultado en el portapapeles: "
                                         u"otro programa lo tiene ocupado. El texto sigue en la ventana; "
                                         u"vuelva a intentarlo."_s);
    });
}

void EntryWindow::cmdSalir_Click()
{
    toolkit::unload(this);
}

} // namespace references
