// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a page of a web browser (toolkit/page.h): the page's script
// (resources/web/index.html) gives the program's module the functions named here.
#include "toolkit/page.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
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

// What a desktop does for the program's windows that a browser does not.
class PageWindows : public QObject {
public:
    explicit PageWindows(QWidget* frame) : QObject(frame), m_frame(frame) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::ShortcutOverride:
            desktopModifiers(static_cast<QKeyEvent*>(event));
            break;
        case QEvent::WindowTitleChange:
            // A dialog may take its title after it took the keyboard.
            if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow())
                showTitle();
            break;
        case QEvent::Show:
            if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow())
                m_openedFromMenu = widget->windowType() == Qt::Popup ? nullptr : widget;
            break;
        case QEvent::Hide:
            // A desktop gives the keyboard to the window that is left on top when the
            // active one hides: the frame when a dialog closes, the dialog a menu's entry
            // opened when the menu closes. Qt's WebAssembly platform leaves the hidden
            // window the focus window, and the keys go nowhere.
            if (auto* widget = qobject_cast<QWidget*>(object); widget && widget != m_frame && widget->isWindow()
                && widget->windowHandle() && widget->windowHandle() == QGuiApplication::focusWindow()) {
                QWidget* next = widget->windowType() == Qt::Popup && m_openedFromMenu && m_openedFromMenu->isVisible()
                                    ? m_openedFromMenu.data()
                                    : m_frame;
                QMetaObject::invokeMethod(next, [next] { next->activateWindow(); }, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

public:
    // The page's title is the active window's, as a desktop's task bar shows it: the
    // frame's (with its maximized child's caption), or a help dialog's over it.
    void showTitle() const
    {
        // The widget's title: the window Qt 6.8 activates may not have taken it yet.
        const QWidget* active = QApplication::activeWindow();
        const QString title = active && active != m_frame ? active->windowTitle() : m_frame->windowTitle();
        callPage("citandroTitle", emscripten::val(title.toStdString()));
    }

private:
    // The modifiers of a modifier key's own press and release as Qt's widgets expect
    // them. A desktop reports the modifiers held before the event (Alt's press without
    // Alt, its release with it), and QKeyEvent::modifiers() toggles the key's own flag to
    // give those after it. The browser reports the state after the event (its keydown of
    // Alt has altKey set), and Qt 6.4's WebAssembly platform passes that on unchanged:
    // toggled once more, Alt's press reads as having no Alt, and the menu bar, which takes
    // the keyboard when Alt is pressed and released alone, never sees Alt alone. Each such
    // event is put back to the desktop's form once, before any widget sees it: a press
    // without its own flag, a release with it (so it is left alone when the event climbs
    // to the next parent).
    static void desktopModifiers(QKeyEvent* key)
    {
        Qt::KeyboardModifier own = Qt::NoModifier;
        switch (key->key()) {
        case Qt::Key_Shift: own = Qt::ShiftModifier; break;
        case Qt::Key_Control: own = Qt::ControlModifier; break;
        case Qt::Key_Alt: own = Qt::AltModifier; break;
        case Qt::Key_Meta: own = Qt::MetaModifier; break;
        default: return;
        }
        const Qt::KeyboardModifiers raw = key->QInputEvent::modifiers();
        if (key->type() == QEvent::KeyRelease ? !(raw & own) : bool(raw & own))
            key->setModifiers(raw ^ own);
    }

    QWidget* m_frame;
    QPointer<QWidget> m_openedFromMenu; // a window shown since the last menu opened
};

} // namespace

void showFrame(QWidget* frame)
{
    auto* windows = new PageWindows(frame);
    qApp->installEventFilter(windows);
    // A window with no icon of its own (the help dialogs) takes the program's in its
    // title bar, which the page draws itself: not the style's Qt logo.
    QGuiApplication::setWindowIcon(frame->windowIcon());
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, windows, &PageWindows::showTitle);
    // Full screen on the page's one screen: no frame of Qt's own around it, and Qt
    // resizes it with the page.
    frame->showFullScreen();
    windows->showTitle();
}

void programEnded() { callPage("citandroEnded"); }

bool clipboardClearedFirst() { return false; }

bool pageCopies(const QString& text, const QString& html)
{
    using emscripten::val;
    const val clipboard = val::global("navigator")["clipboard"];
    if (clipboard.isUndefined() || val::global("ClipboardItem").isUndefined())
        return false; // no Clipboard API: Qt's copy event does what it can
    const auto blob = [](const QString& data, const char* type) {
        val parts = val::array();
        parts.call<void>("push", val(data.toStdString()));
        val options = val::object();
        options.set("type", val(type));
        return val::global("Blob").new_(parts, options);
    };
    val formats = val::object();
    formats.set("text/plain", blob(text, "text/plain"));
    formats.set("text/html", blob(html, "text/html"));
    val items = val::array();
    items.call<void>("push", val::global("ClipboardItem").new_(formats));
    // The browser answers later; a refusal is said in its console, as Qt's own copy's is.
    clipboard.call<val>("write", items).call<val>("catch", val::module_property("qtClipboardPromiseException"));
    return true;
}

} // namespace toolkit
