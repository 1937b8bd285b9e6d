#pragma once

#include "platform/device/Gallery.h"

#include <QPromise>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The desktop's gallery is the Pictures folder, an album a folder in it. A pick opens a file
// dialog that the window draws while `pickOpen` is set.
class DesktopGallery : public Gallery {
    Q_OBJECT
    Q_PROPERTY(bool pickOpen READ PickOpen NOTIFY pickChanged)
    Q_PROPERTY(QString pickTitle READ PickTitle NOTIFY pickChanged)
    Q_PROPERTY(QStringList pickFilters READ PickFilters NOTIFY pickChanged)
    Q_PROPERTY(QUrl folder READ Folder NOTIFY pickChanged)
    QML_ANONYMOUS

public:
    explicit DesktopGallery(QObject* parent = nullptr);
    ~DesktopGallery() override;

    // The user's Pictures folder by default.
    QString picturesFolder;

    QFuture<std::optional<QString>> SaveImage(const QByteArray& bytes, const QString& album,
                                              const QString& fileName) override;
    QFuture<std::optional<QString>> PickImage(const QString& mimeType, const QString& title) override;

    bool PickOpen() const { return pick_ != nullptr; }
    QString PickTitle() const { return pickTitle_; }
    QStringList PickFilters() const { return pickFilters_; }
    QUrl Folder() const;
    // The dialog's answer: a chosen file, or an empty address when it was cancelled.
    Q_INVOKABLE void Picked(const QUrl& file);

signals:
    void pickChanged();

private:
    std::shared_ptr<QPromise<std::optional<QString>>> pick_;
    QString pickTitle_;
    QStringList pickFilters_;
};
