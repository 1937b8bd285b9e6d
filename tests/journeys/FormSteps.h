#pragma once

#include "Journey.h"

#include <QQuickItem>

// Opens a dropdown and picks its last option, the one that adds an entry, then names the entry.
inline void AddThroughDropdown(Journey& j, const QString& dropdown, const QString& name)
{
    j.Tap(dropdown);
    j.Wait(0.5); // the list grows open
    const int count = j.Find(dropdown)->property("count").toInt();
    j.Tap(QStringLiteral("option_%1").arg(count - 1));
    j.Type("popupEntry", name);
    j.Tap("popupApply");
}

// Opens a dropdown and picks the option at `index`.
inline void Choose(Journey& j, const QString& dropdown, int index)
{
    j.Tap(dropdown);
    j.Wait(0.5);
    j.Tap(QStringLiteral("option_%1").arg(index));
    j.Wait(0.5); // and closes
}
