#pragma once

// The identity providers that the tests start (tests/tools/auth-mock.mjs), as the app's settings
// name them, and a browser that signs in with them.

#include "HttpBrowser.h"
#include "Journey.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

// The identity providers that the tests start (tests/tools/auth-mock.mjs): their addresses.
inline QJsonObject ProviderAddresses()
{
    QFile file(QDir(qEnvironmentVariable("QUORVALEN_AUTH_MOCK_DIR")).filePath("address.json"));
    if (qEnvironmentVariableIsEmpty("QUORVALEN_AUTH_MOCK_DIR") || !file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline QMap<QString, QString> ProviderSettings(const QJsonObject& at)
{
    QMap<QString, QString> settings;
    for (const char* provider : {"google", "facebook", "apple"}) {
        const QString name = QString::fromLatin1(provider);
        const QString issuer = at.value(name).toString();
        settings.insert(name + ".authorizeUrl", issuer + "/authorize");
        settings.insert(name + ".tokenUrl", issuer + "/token");
        settings.insert(name + ".clientId", "quorvalen-" + name);
        settings.insert(name + ".issuer", issuer);
    }
    settings.insert("facebook.graphUrl", at.value("graph").toString());
    return settings;
}

inline HttpBrowser* UseBrowser(HttpBrowser::Mode mode)
{
    Device& device = Runtime::Current().GetDevice();
    auto* browser = new HttpBrowser(&device);
    browser->mode = mode;
    device.browser = browser;
    return browser;
}
