// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does differently when it runs as a page of a web browser, decided
// here once: page_desktop.cpp does what a desktop program does, page_browser.cpp what
// the page does (the build takes one of them). The browser window is the page's
// desktop; the clipboard is the browser's, which Qt's platform writes through.
#pragma once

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

} // namespace toolkit
