// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a page of a web browser (toolkit/page.h): the page's script
// (resources/web/index.html) gives the program's module the functions named here.
#include "toolkit/page.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <emscripten/val.h>

namespace toolkit {

namespace {

// Calls a function the page gave the module, if it gave it.
void callPage(const char* name, const emscripten::val& argument = emscripten::val::undefined())
{
    const emscripten::val function = emscripten::val::module_property(name);
    if (function.typeOf().as<std::string>() == "function")
        function(argument);
}

} // namespace

void showFrame(QWidget* frame)
{
    // The page's title is the active window's, as a desktop's task bar shows it: the
    // frame's (with its maximized child's caption), or a help dialog's over it.
    const auto showTitle = [frame] {
        const QWindow* active = QGuiApplication::focusWindow();
        const QString title = active && active != frame->windowHandle() ? active->title() : frame->windowTitle();
        callPage("citandroTitle", emscripten::val(title.toStdString()));
    };
    QObject::connect(frame, &QWidget::windowTitleChanged, frame, showTitle);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, frame, showTitle);
    // Full screen on the page's one screen: no frame of Qt's own around it, and Qt
    // resizes it with the page.
    frame->showFullScreen();
    showTitle();
}

void programEnded() { callPage("citandroEnded"); }

bool clipboardClearedFirst() { return false; }

} // namespace toolkit
