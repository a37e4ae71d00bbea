// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pixelratio.h"

#include <QEvent>

namespace toolkit {

bool pixelRatioMayHaveChanged(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::ScreenChangeInternal: // sent to every widget of a window that changed screens
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        return true;
    default:
        return false;
    }
}

} // namespace toolkit
