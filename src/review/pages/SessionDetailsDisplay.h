#pragma once

#include "platform/runtime/Component.h"
#include "session/engine/SessionEngine.h"

#include <QImage>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One result page's content: who shot it, the run's settings, date, distance, average score and
// the sub-session picture, which grows the page once the picture area has its width. The page is
// loading until the profile and the picture have both answered.
class SessionDetailsDisplay : public Component {
    Q_OBJECT
    Q_PROPERTY(QString userName READ UserName NOTIFY userChanged)
    Q_PROPERTY(QVariant userImage READ UserImageVariant NOTIFY userChanged)
    Q_PROPERTY(bool hasUserImage READ HasUserImage NOTIFY userChanged)
    // The result shown, for the page's picture actions.
    Q_PROPERTY(QVariant record READ RecordVariant NOTIFY detailsChanged)
    Q_PROPERTY(QString sessionName READ SessionName NOTIFY detailsChanged)
    Q_PROPERTY(QString details READ Details NOTIFY detailsChanged)
    Q_PROPERTY(QString date READ Date NOTIFY detailsChanged)
    Q_PROPERTY(QString distanceValue READ DistanceValue NOTIFY detailsChanged)
    Q_PROPERTY(QString distanceUnit READ DistanceUnit NOTIFY detailsChanged)
    Q_PROPERTY(QString score READ Score NOTIFY detailsChanged)
    Q_PROPERTY(QVariant sessionImage READ SessionImageVariant NOTIFY pictureChanged)
    Q_PROPERTY(double pictureRatio READ PictureRatio NOTIFY pictureChanged)
    Q_PROPERTY(double pictureMinimumHeight READ PictureMinimumHeight NOTIFY pictureChanged)
    Q_PROPERTY(bool loading READ Loading NOTIFY loadingChanged)
    // The laid-out width of the picture area, bound by the page.
    Q_PROPERTY(double imageAreaWidth MEMBER imageAreaWidth)
    Q_PROPERTY(QString firearmMissingText MEMBER firearmMissingText)
    Q_PROPERTY(QString dateFormat MEMBER dateFormat)
    QML_ELEMENT
    QML_UNCREATABLE("Made by its page")

public:
    using ClickCallback = std::function<void(const ResultPointer&, int)>;

    using Component::Component;
    double imageAreaWidth = 0;
    // Terms.
    QString firearmMissingText = QStringLiteral("REVIEW.FIREARM_NA");
    QString dateFormat = QStringLiteral("REVIEW.DATE_FORMAT");

    void Configure(const TemplatePointer& session, const ResultPointer& details, int detailsIndex, const QString& name,
                   ClickCallback clickCallback);
    Q_INVOKABLE void HandleClick();
    // The picture area's width when it has been laid out, else the last one measured.
    double CheckWidth();

    QString UserName() const { return userName_; }
    QImage UserImage() const { return userImage_; }
    QString SessionName() const { return sessionName_; }
    QString Details() const { return details_; }
    QString Date() const { return date_; }
    QString DistanceValue() const { return distanceValue_; }
    QString DistanceUnit() const { return distanceUnit_; }
    QString Score() const { return score_; }
    QImage SessionImage() const { return sessionImage_; }
    QVariant SessionImageVariant() const { return QVariant::fromValue(sessionImage_); }
    QVariant UserImageVariant() const { return QVariant::fromValue(userImage_); }
    double PictureRatio() const { return ratio_; }
    double PictureMinimumHeight() const { return minimumHeight_; }
    bool Loading() const { return loading_; }
    ResultPointer Record() const { return details; }
    QVariant RecordVariant() const { return QVariant::fromValue(details); }
    bool HasUserImage() const { return !userImage_.isNull(); }

    // "0" without shots, else the score per shot with at most one decimal.
    static QString AverageScore(const MatchPlayerDetails& details);

    double sessionImageContainerRTWidth = 0;
    bool loadedUser = false;
    bool loadedPost = false;
    ResultPointer details;
    int detailsIndex = 0;
    ClickCallback clickCallback;

signals:
    // The growth of the picture area, in pixels.
    void heightChanged(double delta);
    void userChanged();
    void detailsChanged();
    void pictureChanged();
    void loadingChanged();

private:
    Routine WaitForWidth(QImage picture, int generation);
    void ShowPicture(const QImage& picture);
    void FinishLoading();
    void SetLoading(bool loading);

    QString userName_, sessionName_, details_, date_, distanceValue_, distanceUnit_, score_;
    QImage userImage_, sessionImage_;
    double ratio_ = 0;
    double minimumHeight_ = 0;
    bool loading_ = false;
    int generation_ = 0;
};
