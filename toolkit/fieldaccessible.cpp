// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/fieldaccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace toolkit {

// A function-local static is initialised only once, so however often this is called,
// QAccessible::installFactory runs only on the first call.
void installFieldAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(&FieldAccessible::factory);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessibleInterface* FieldAccessible::factory(const QString& className, QObject* object)
{
    // Only an object that is asked for as "QLineEdit" and really casts to QLineEdit gets this
    // interface. For anything else, nullptr lets Qt answer in its own way.
    auto* field = qobject_cast<QLineEdit*>(object);
    if (className == QLatin1String("QLineEdit") && field)
        return new FieldAccessible(field);
    return nullptr;
}

FieldAccessible::FieldAccessible(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

QLineEdit* FieldAccessible::field() const
{
    // widget() is the QLineEdit handed to the constructor, so the static_cast always holds.
    return static_cast<QLineEdit*>(widget());
}

int FieldAccessible::atCaret(int offset) const
{
    // The boundary queries below may receive -2 for the caret. It is turned into the real caret
    // position before Qt's default boundary search sees it: with the caret after three characters,
    // atCaret(-2) gives 3, and atCaret(5) stays 5.
    return offset == -2 ? cursorPosition() : offset;
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each pointer is cast to its interface base first, because with multiple inheritance each
    // base sits at its own address within the object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString FieldAccessible::text(QAccessible::Text t) const
{
    // The value is given only for a normal echo mode with some text. A password or empty field
    // answers as the base class does, so no hidden text is read out.
    if (t == QAccessible::Value && field()->echoMode() == QLineEdit::Normal && !field()->text().isEmpty())
        return field()->text();
    return QAccessibleWidget::text(t);
}

void FieldAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Value)
        field()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State FieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Read-only and editable are exclusive here. passwordEdit is set for every echo mode other
    // than Normal.
    if (field()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // A QLineEdit has at most one selection, index 0. Any other index, or no selected text, leaves
    // the 0..0 set above.
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int FieldAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void FieldAccessible::addSelection(int startOffset, int endOffset)
{
    // With only one selection possible, adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int FieldAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void FieldAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString FieldAccessible::text(int startOffset, int endOffset) const
{
    // A reversed range and the hidden text of a non-Normal echo mode both give an empty string.
    // mid() clips a range that runs past the end.
    if (startOffset > endOffset || field()->echoMode() != QLineEdit::Normal)
        return {};
    return field()->text().mid(startOffset, endOffset - startOffset);
}

QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const
{
    return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundaryType, startOffset, endOffset);
}

QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundaryType, startOffset, endOffset);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                      int* endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundaryType, startOffset, endOffset);
}

int FieldAccessible::characterCount() const
{
    // The count is of the real text, even when text(int, int) hides it.
    return int(field()->text().size());
}

// The field scrolls its text; the caret's rectangle is the one place Qt tells that
// scrolling, so a character's place is measured from the caret.
QRect FieldAccessible::characterRect(int offset) const
{
    // In a password field this is empty, so every offset gets an empty rectangle.
    const QString all = text(0, characterCount());
    if (offset < 0 || offset >= all.size())
        return {};
    const QFontMetrics metrics(field()->font());
    const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the caret's centre at x 40 after five characters 30 pixels wide, offset 2 (12 pixels
    // in) lands at x = 40 + 12 - 30 = 22, scrolling included.
    const int x = caret.center().x() + metrics.horizontalAdvance(all.left(offset))
                  - metrics.horizontalAdvance(all.left(field()->cursorPosition()));
    const QRect r(x, caret.top(), metrics.horizontalAdvance(all.mid(offset, 1)), caret.height());
    // The rectangle is measured in the field's coordinates and moved to screen coordinates.
    return r.translated(field()->mapToGlobal(QPoint(0, 0)));
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const
{
    // The point comes in screen coordinates.
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void FieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Moving the caret makes the field scroll it into view: first the end, then the start. The
    // caret is left at startIndex.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

// No attributes of its own: one run over the whole text.
QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int count = characterCount();
    // An offset equal to the count is accepted, as the place after the last character.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    // For "Garcia", any offset from 0 to 6 gets the run 0..6 with no attributes.
    return {};
}

void FieldAccessible::deleteText(int startOffset, int endOffset)
{
    // Deleting is replacing the range with nothing.
    replaceText(startOffset, endOffset, {});
}

void FieldAccessible::insertText(int offset, const QString& text)
{
    // Inserting is replacing the empty range at offset.
    replaceText(offset, offset, text);
}

// As typed over a selection: the field keeps its text whole, however long.
void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (field()->isReadOnly())
        return;
    QString value = field()->text();
    // Offsets are clamped into the text, and end is never before start. For "abc", replaceText(5,
    // 1, "x") gives start 3 and end 3, which yields "abcx".
    const int start = std::clamp(startOffset, 0, int(value.size()));
    const int end = std::clamp(endOffset, start, int(value.size()));
    // The whole edited text is set back in one call.
    field()->setText(value.replace(start, end - start, text));
}

} // namespace toolkit
