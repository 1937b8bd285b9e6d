#include "session/compete/VictoryClip.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QUrl VictoryClip::Source() const
{
    static const QString bundled = QStringLiteral(":/clips/victory.mp4");
    const QFileInfo inBundle(bundled);
    // Named by its size, so that a new clip of another build is written out again.
    const QString path = QDir::temp().filePath(QStringLiteral("quorvalen-victory-%1.mp4").arg(inBundle.size()));
    if (!QFileInfo::exists(path)) {
        QFile::remove(path);
        if (!QFile::copy(bundled, path)) {
            qWarning().noquote() << QStringLiteral("The victory clip could not be written to %1").arg(path);
            return {};
        }
    }
    return QUrl::fromLocalFile(path);
}
