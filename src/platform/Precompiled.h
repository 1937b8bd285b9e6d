// Qt and standard headers that nearly every file of the app reads; precompiled once per module.
#pragma once

#ifdef __cplusplus
#include <QtCore/QDebug>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#endif
