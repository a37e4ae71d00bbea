// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/iconcache.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>

namespace toolkit {

namespace {

// Lives as long as the application, and hears of every change of the look: a new style
// or palette (sent to the application and its widgets) and a new theme (sent to windows).
class IconCache : public QObject {
public:
    explicit IconCache(QObject* application)
        : QObject(application)
    {
        application->installEventFilter(this);
    }

    QHash<QString, QIcon> icons;

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::StyleChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::ThemeChange:
            icons.clear();
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

QIcon iconMadeOnce(const QString& key, const std::function<QIcon()>& make)
{
    static QPointer<IconCache> cache;
    if (!cache)
        cache = new IconCache(qApp);
    auto icon = cache->icons.constFind(key);
    if (icon == cache->icons.cend())
        icon = cache->icons.insert(key, make());
    return *icon;
}

} // namespace toolkit
