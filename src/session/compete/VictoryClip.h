#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The victory clip as a file the media player can open: it is bundled with the app and copied
// out once a run, since the player reads files, not the bundle.
class VictoryClip : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ Source CONSTANT)
    QML_ELEMENT

public:
    using QObject::QObject;
    // Empty when the clip cannot be written out; the victory then shows without it.
    QUrl Source() const;
};
