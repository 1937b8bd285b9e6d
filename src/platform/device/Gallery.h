#pragma once

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The phone's photo gallery: saves a picture into an album and lets the user pick one. Answers
// come later on the main thread, never inside the call.
class Gallery : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;
    // Writes the bytes as `fileName` into the album; the answer is the saved file's path, or none
    // when it could not be saved. A name or album that is not a plain name is refused.
    virtual QFuture<std::optional<QString>> SaveImage(const QByteArray& bytes, const QString& album,
                                                      const QString& fileName) = 0;
    // Asks the user for a picture of this type ("image/*"); the answer is its path, or none.
    virtual QFuture<std::optional<QString>> PickImage(const QString& mimeType, const QString& title) = 0;

    // Whether a text can name a file or album without reaching outside it.
    static bool IsPlainName(const QString& name);
};
