/*
 * Saves pictures into album folders and lets the user pick one, answering both through futures. A
 * save does its file work at once and only its answer waits for the event loop. A pick stays open
 * in pick_ from PickImage until Picked takes it out, and pickChanged tells the window to show or
 * hide the dialog.
 */
#include "platform/desktop/DesktopGallery.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Gives a future that is still unfinished on return and gets its answer on the next pass of the
// event loop. The promise is shared because QPromise cannot be copied and has to outlive this
// function.
QFuture<std::optional<QString>> AnswerLater(QObject* context, std::optional<QString> answer)
{
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    QTimer::singleShot(0, context, [promise, answer] {
        promise->addResult(answer);
        promise->finish();
    });
    return promise->future();
}

} // namespace

DesktopGallery::DesktopGallery(QObject* parent)
    : Gallery(parent),
      picturesFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
{
}

DesktopGallery::~DesktopGallery()
{
    // Answers an open pick directly, as a timer bound to this object would no longer fire. An
    // unfinished promise would cancel its future, and continuations expecting a result would not
    // run.
    if (pick_) {
        pick_->addResult(std::nullopt);
        pick_->finish();
    }
}

QFuture<std::optional<QString>> DesktopGallery::SaveImage(const QByteArray& bytes, const QString& album,
                                                          const QString& fileName)
{
    if (!IsPlainName(album) || !IsPlainName(fileName) || picturesFolder.isEmpty()) {
        qWarning().noquote() << "A gallery name must stay inside its album:" << album << fileName;
        return AnswerLater(this, std::nullopt);
    }
    QDir folder(picturesFolder);
    if (!folder.mkpath(album)) {
        qWarning().noquote() << "Could not make the album" << folder.filePath(album);
        return AnswerLater(this, std::nullopt);
    }
    const QString path = QDir(folder.filePath(album)).filePath(fileName);
    QFile file(path);
    // Flushing here brings out a write error, such as a full disk, while it can still be answered
    // with nothing.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        qWarning().noquote() << "Could not save the picture to" << path << file.errorString();
        file.close();
        file.remove();
        return AnswerLater(this, std::nullopt);
    }
    file.close();
    return AnswerLater(this, path);
}

QFuture<std::optional<QString>> DesktopGallery::PickImage(const QString& mimeType, const QString& title)
{
    // One dialog at a time: a new pick answers the one still open with nothing.
    Picked(QUrl());
    // Picked has already moved the former promise out, so replacing pick_ does not disturb the
    // answer on its way to the former caller.
    pick_ = std::make_shared<QPromise<std::optional<QString>>>();
    pick_->start();
    pickTitle_ = title;
    QStringList patterns;
    const QMimeDatabase mimes;
    for (const QMimeType& type : mimes.allMimeTypes()) {
        if (type.inherits(mimeType) ||
            (mimeType.endsWith(QLatin1String("/*")) && type.name().startsWith(mimeType.chopped(1)))) {
            for (const QString& glob : type.globPatterns())
                if (!patterns.contains(glob))
                    patterns << glob;
        }
    }
    // Globs *.png and *.jpg become the single filter "(*.png *.jpg)"; a type without any globs
    // leaves the list empty.
    pickFilters_ = patterns.isEmpty() ? QStringList{} : QStringList{QStringLiteral("(%1)").arg(patterns.join(' '))};
    auto future = pick_->future();
    emit pickChanged();
    return future;
}

QUrl DesktopGallery::Folder() const
{
    return QUrl::fromLocalFile(picturesFolder);
}

void DesktopGallery::Picked(const QUrl& file)
{
    if (!pick_)
        return;
    // Emptied before the signal, so that pickOpen already reads false when the window hears of it,
    // and a second answer finds nothing to do.
    auto promise = std::exchange(pick_, nullptr);
    const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    QTimer::singleShot(0, this, [promise, path] {
        promise->addResult(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
        promise->finish();
    });
    emit pickChanged();
}
