// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/keyboard.h"

#include <QKeyEvent>

namespace toolkit {

bool typesText(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return !event->text().isEmpty() && modifiers != Qt::ControlModifier &&
           modifiers != (Qt::ControlModifier | Qt::ShiftModifier);
}

} // namespace toolkit
