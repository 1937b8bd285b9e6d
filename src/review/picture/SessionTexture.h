#pragma once

#include "platform/runtime/Component.h"
#include "session/engine/SessionEngine.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

// A component that takes the picture its page shows: none while it is still coming.
class TextureConfigurable {
public:
    virtual ~TextureConfigurable() = default;
    virtual void ConfigureTexture(const QImage& picture) = 0;
};

// Downloads a result's picture and hands it to every picture-taking component of its item: first
// none, so that they show their loading state, then the picture. A new result stops the old
// download, so a late answer for an earlier page never arrives.
class SessionTextureFetch : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Configure(const ResultPointer& result);
    Q_INVOKABLE void Configure(const QVariant& result);
    void GetImage(const QString& url);

signals:
    void fetch(const QImage& picture);

protected:
    void Awake() override;

private:
    void ConnectListeners();

    std::vector<QPointer<QObject>> listeners_;
    bool connected_ = false;
    int generation_ = 0;
};

// Shows a picture at its aspect ratio, tinted while it loads.
class SessionTextureDisplay : public Component, public TextureConfigurable {
    Q_OBJECT
    Q_PROPERTY(int imageComponentWidth MEMBER imageComponentWidth)
    Q_PROPERTY(QColor loadingColor MEMBER loadingColor)
    Q_PROPERTY(QColor doneColor MEMBER doneColor)
    Q_PROPERTY(QVariant picture READ PictureVariant NOTIFY shown)
    Q_PROPERTY(QColor tint READ Tint NOTIFY shown)
    Q_PROPERTY(double minimumHeight READ MinimumHeight NOTIFY shown)
    QML_ELEMENT

public:
    using Component::Component;
    int imageComponentWidth = 0;
    QColor loadingColor = Qt::black;
    QColor doneColor = Qt::white;

    void ConfigureTexture(const QImage& picture) override;
    QImage Picture() const { return picture_; }
    QVariant PictureVariant() const { return QVariant::fromValue(picture_); }
    QColor Tint() const { return tint_; }
    double MinimumHeight() const { return minimumHeight_; }

signals:
    void shown();

private:
    QImage picture_;
    QColor tint_ = Qt::black;
    double minimumHeight_ = 0;
};

// Saves the shown picture into the phone's gallery, named by its result.
class SessionTextureSave : public Component, public TextureConfigurable {
    Q_OBJECT
    Q_PROPERTY(QString fileDestination MEMBER fileDestination)
    Q_PROPERTY(QString placeholderFilename MEMBER placeholderFilename)
    Q_PROPERTY(bool hasTexture READ HasTexture NOTIFY textureChanged)
    Q_PROPERTY(bool saving READ Saving NOTIFY savingChanged)
    QML_ELEMENT

public:
    using Component::Component;
    QString fileDestination = QStringLiteral("Quorvalen");
    QString placeholderFilename = QStringLiteral("sessionImage");

    void ConfigureTexture(const QImage& picture) override;
    void Configure(const ResultPointer& result);
    Q_INVOKABLE void Configure(const QVariant& result);
    Q_INVOKABLE void SaveTexture();
    // The gallery file's name: the result's id when it is a plain name, else the placeholder.
    QString FileName() const;

    bool HasTexture() const { return !tex.isNull(); }
    bool Saving() const { return saving_ > 0; }

    QImage tex;
    ResultPointer sessionDetail;

signals:
    void textureClear();
    void textureReady(const QImage& picture);
    void textureChanged();
    void saveStart();
    void saveFailure();
    // The saved file's name only: where the gallery keeps it is the phone's business.
    void saveSuccess(const QString& fileName);
    void savingChanged();

private:
    int saving_ = 0;
};

// Shares a result's picture: the picture itself as a file, with a subject and a text; the address
// alone when there is no picture to fetch.
class SessionTextureShare : public Component {
    Q_OBJECT
    Q_PROPERTY(QString subjectLine MEMBER subjectLine)
    Q_PROPERTY(QString descriptionText MEMBER descriptionText)
    Q_PROPERTY(QString imageUrl READ ImageUrl NOTIFY textureChanged)
    QML_ELEMENT

public:
    using Component::Component;
    // Terms.
    QString subjectLine = QStringLiteral("REVIEW.SHARE_SUBJECT");
    QString descriptionText = QStringLiteral("REVIEW.SHARE_DESCRIPTION");

    void Configure(const ResultPointer& result);
    Q_INVOKABLE void Configure(const QVariant& resultOrUrl);
    void Configure(const std::optional<QString>& url);
    Q_INVOKABLE void ShareImage();
    QString ImageUrl() const { return imageUrl_.value_or(QString()); }

signals:
    void textureClear();
    void textureReady();
    void textureChanged();

private:
    std::optional<QString> imageUrl_;
};

// A share button of its own for one picture address: pressable only when there is an address.
class ShareTextureButton : public Component {
    Q_OBJECT
    Q_PROPERTY(QString subjectLine MEMBER subjectLine)
    Q_PROPERTY(QString descriptionText MEMBER descriptionText)
    Q_PROPERTY(QString imageUrl READ ImageUrl NOTIFY imageUrlChanged)
    Q_PROPERTY(bool interactable READ Interactable NOTIFY imageUrlChanged)
    QML_ELEMENT

public:
    using Component::Component;
    QString subjectLine = QStringLiteral("REVIEW.SHARE_SUBJECT");
    QString descriptionText = QStringLiteral("REVIEW.SHARE_DESCRIPTION");

    Q_INVOKABLE void Configure(const QString& url);
    Q_INVOKABLE void ShareImage();
    QString ImageUrl() const { return imageUrl_; }
    bool Interactable() const { return !imageUrl_.trimmed().isEmpty(); }

signals:
    void imageUrlChanged();

private:
    QString imageUrl_;
};

// Opens the share sheet for a picture address, as a phone shares a picture: fetched and attached
// as "Image.png", or the address alone when there is no picture. Nothing opens when `owner` is
// gone or inactive by the time the picture arrives.
void ShareSessionPicture(Component* owner, const QString& url, const QString& subjectTerm,
                         const QString& descriptionTerm);
