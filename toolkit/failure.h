// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What happens when a window operation fails: the user is told, the program goes on.
#pragma once

#include <QString>

#include <exception>
#include <new>

class QWidget;

namespace toolkit {

void reportFailure(QWidget* parent, const QString& what);

// Runs a handler; a failure inside it becomes a message instead of the end of the
// program, and every text the user typed stays where it was.
template <typename Handler>
void guarded(QWidget* parent, Handler&& handler)
{
    try {
        handler();
    } catch (const std::bad_alloc&) {
        reportFailure(parent, QStringLiteral("No hay memoria suficiente para completar la operación."));
    } catch (const std::exception& e) {
        reportFailure(parent, QString::fromLocal8Bit(e.what()));
    }
}

} // namespace toolkit
