/*
 * Reads a JSON file into a flat set of text settings, checking in turn that it opens, parses,
 * holds an object and has only text values. The first fault throws, so a caller gets either a
 * fully checked Settings or none.
 */
#include "platform/config/Settings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <stdexcept>

Settings Settings::FromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the settings file " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // Checked before isObject, since a failed parse also yields a document without an object and
    // the offset would be lost.
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("the settings file " + path.toStdString() + " is not valid JSON at offset " +
                                 std::to_string(error.offset) + ": " + error.errorString().toStdString());
    if (!doc.isObject())
        throw std::runtime_error("the settings file " + path.toStdString() + " must hold one JSON object");
    Settings settings;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Value() turns a non-text into an empty one, so a number such as 8080 would look like a
        // missing setting if it were let in.
        if (!it.value().isString())
            throw std::runtime_error("the setting \"" + it.key().toStdString() + "\" must be a text");
        settings.values_.insert(it.key(), it.value());
    }
    return settings;
}
