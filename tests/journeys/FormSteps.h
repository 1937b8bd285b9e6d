#pragma once

#include "Journey.h"

#include <QQuickItem>
#include <gtest/gtest.h>

// Opens a dropdown and picks its last option, the one that adds an entry, then names the entry.
inline void AddThroughDropdown(Journey& j, const QString& dropdown, const QString& name)
{
    j.Tap(dropdown);
    j.Wait(0.5); // the list grows open
    const QQuickItem* list = j.Find(dropdown);
    if (!list) {
        ADD_FAILURE() << "no dropdown " << dropdown.toStdString();
        return;
    }
    const int count = list->property("count").toInt();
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
