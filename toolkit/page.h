// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does differently when it runs as a page of a web browser, decided
// here once: page_desktop.cpp does what a desktop program does, page_browser.cpp what
// the page does (the build takes one of them). The browser window is the page's
// desktop; the clipboard is the browser's, which Qt's platform writes through.
#pragma once

class QString;
class QWidget;

namespace toolkit {

// Shows the program's frame. On a desktop at the size it chose; in a page it fills the
// page and follows its size, the page's title follows the frame's, the browser's
// modifier keys reach the widgets as a desktop's do (Alt alone gives the menu bar the
// keyboard), and a closed dialog gives the keyboard back to the frame.
void showFrame(QWidget* frame);

// The program has ended (Salir). On a desktop nothing is left to do; a page says that
// Citandro has ended and offers to open it again.
void programEnded();

// Whether the clipboard is emptied before a text is put on it. The desktop's is, so that
// no other format of an earlier copy stays; the browser's is written whole by each copy,
// and a second write could overtake the first.
bool clipboardClearedFirst();

// Puts a text and the same text as HTML on the clipboard, in one operation, where Qt's
// platform cannot put both; returns false where Qt's clipboard does it (the desktop's).
// Qt 6.4's WebAssembly platform writes each format as a clipboard item of its own, and
// the HTML under both types, which browsers refuse or lose the plain text by; the page
// writes one item with both types through the browser's Clipboard API.
bool pageCopies(const QString& text, const QString& html);

} // namespace toolkit
