/*
 * Registers the cover page and one window per catalogue kind with a registry, each built only when
 * its factory runs; the cover and the kinds marked maximized open maximized.
 */
#include "shell/windows.h"

#include "references/catalogue.h"
#include "references/entrywindow.h"
#include "shell/splash.h"
#include "toolkit/registry.h"

using namespace Qt::StringLiterals;

namespace shell {

void registerWindows(toolkit::WindowRegistry& registry)
{
    using toolkit::Placement;
    registry.add({u"frmSplash"_s, Placement::ChildMaximized, [] { return new Splash; }});

    for (const references::Kind& kind : references::catalogue())
        registry.add({kind.window, kind.maximized ? Placement::ChildMaximized : Placement::ChildNormal,
                      [&kind] { return new references::EntryWindow(kind); }});
}

} // namespace shell
