// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/clipboard.h"

#include "toolkit/page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace toolkit {

bool putClipboardText(const QString& text)
{
    return putClipboardText(text, {});
}

bool putClipboardText(const QString& text, const QString& html)
{
    if (!text.isEmpty() && !html.isEmpty() && pageCopies(text, html))
        return true;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (text.isEmpty() || clipboardClearedFirst())
        clipboard->clear();
    if (text.isEmpty())
        return true;
    auto* data = new QMimeData; // text/plain, and text/html when given
    data->setText(text);
    if (!html.isEmpty())
        data->setHtml(html);
    clipboard->setMimeData(data);
    // Where the platform keeps an owner, a refused selection shows here.
    return clipboard->text() == text;
}

} // namespace toolkit
