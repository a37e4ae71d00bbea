// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windowtable.h"

#include "guide/guide.h"
#include "references/catalogue.h"
#include "references/entrywindow.h"
#include "shell/about.h"
#include "shell/advertencias.h"
#include "shell/creditos.h"
#include "shell/novedades.h"
#include "shell/splash.h"
#include "toolkit/registry.h"

using namespace Qt::StringLiterals;

namespace shell {

// `norm` is called each time a factory runs, not when the window is registered, so every window is
// built in the norm in force when it opens. MainWindow passes a lambda that reads its current
// norm.
void registerWindows(toolkit::WindowRegistry& registry, std::function<references::Norm()> norm)
{
    using toolkit::Placement;
    registry.add({u"frmSplash"_s, Placement::ChildMaximized, [] { return new Splash; }});

    for (const references::Kind& kind : references::catalogue())
        registry.add({kind.window, kind.maximized ? Placement::ChildMaximized : Placement::ChildNormal,
                      [window = kind.window, norm] {
                          // The factory keeps only the window's name and looks the kind up again
                          // in the current norm's catalogue. Because the result is dereferenced,
                          // each window named in the default catalogue must also be found in every
                          // norm.
                          return new references::EntryWindow(*references::findKind(window, norm()));
                      }});

    registry.add({u"frmCuerpo"_s, Placement::ChildNormal, [norm] { return new guide::Guide(norm()); }});

    // These four help windows are registered as dialogs rather than as children of the area.
    registry.add({u"frmAbout"_s, Placement::Dialog, [] { return new About; }});
    registry.add({u"frmAdvert"_s, Placement::Dialog, [] { return new Advertencias; }});
    registry.add({u"frmCreditos"_s, Placement::Dialog, [] { return new Creditos; }});
    registry.add({u"frmNovedades"_s, Placement::Dialog, [] { return new Novedades; }});
}

} // namespace shell
