// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page (CITANDRO_WEB_PAGE, as scripts/web.sh builds it) in a headless browser
// (CITANDRO_BROWSER, an engine of pagedriver.py), on the browser as its display.
#include "browserdisplay.h"

using namespace Qt::StringLiterals;

namespace {

class BrowserLauncher : public Launcher {
public:
    // The browser is the page's window manager: no other can be asked for.
    std::unique_ptr<DisplayServer> display(const QStringList&) const override
    {
        return std::make_unique<BrowserDisplay>();
    }

    // The program is the page: its process opens it in a browser of its own and ends
    // when the page says that the program ended, with what the page's console warned of
    // on its standard error. A page gets no command line.
    void start(QProcess& program, const QStringList&, ArgumentVector) const override
    {
        BrowserDisplay::startPage(program);
    }

    // A browser starts, then loads and starts a 10 MB program drawn in software WebGL,
    // on a busy machine.
    int firstWindowMs() const override { return 180000; }

    QString noEmptyArgumentVector() const override { return u"A page is opened by its address: it has no argument vector"_s; }
    QString noMinimizedDialog() const override
    {
        return u"In the page the dialogs are drawn over the frame: there is nothing to minimize them with"_s;
    }
    // WebKit writes the page's HTML to the clipboard as it serializes a selection for
    // pasting elsewhere, whitespace that might collapse made safe: a space that begins or
    // ends a run of text, as the ones beside the italics do, becomes a no-break space.
    QString copiedHtmlRewritten() const override
    {
        if (BrowserDisplay::engine() == u"webkit"_s)
            return u"WebKit rewrites the copied HTML on the clipboard: the space beside each italic run "
                   "becomes a no-break space (<span class=\"Apple-converted-space\">)"_s;
        return {};
    }
};

} // namespace

Launcher& programLauncher()
{
    static BrowserLauncher launcher;
    return launcher;
}
