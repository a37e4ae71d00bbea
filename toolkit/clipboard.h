// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system clipboard, written as plain text, and where asked as HTML beside it.
#pragma once

#include <QString>

namespace toolkit {

// Empties the clipboard, then puts `text` on it as plain text (nothing for an empty
// text). Returns false when the platform did not take it, e.g. another program holds
// the clipboard.
bool putClipboardText(const QString& text);

// The same, with `html` beside the plain text in one operation, so that a word
// processor pastes the text's italics (text/html; on Windows "HTML Format").
bool putClipboardText(const QString& text, const QString& html);

} // namespace toolkit
