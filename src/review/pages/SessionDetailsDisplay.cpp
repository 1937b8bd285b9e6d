/*
 * Fills one result page: the texts at once, the user's picture and the result's picture when they
 * arrive. The page counts as loading until both requests have answered, in whichever order. Every
 * Configure raises a generation number that the callbacks carry along, so that an answer meant for
 * an earlier result is ignored. The result's picture also sets the minimum height, which is
 * reported as a change so that the surrounding pager can make room.
 */
#include "review/pages/SessionDetailsDisplay.h"

#include "data/hub/DataManager.h"
#include "data/hub/Lookups.h"
#include "data/records/MatchPlayerDetails.h"
#include "data/records/UserProfile.h"
#include "data/records/UserSession.h"
#include "data/storage/StorageManager.h"
#include "data/text/StringConversions.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"

#include <QLocale>

#include <cmath>
#include <limits>

// Rounds to one decimal and drops a zero one: 26 points in 3 shots give "8.7", 90 in 10 give "9".
// Without shots the result is "0", which also avoids a division by zero.
QString SessionDetailsDisplay::AverageScore(const MatchPlayerDetails& details)
{
    if (details.noOfShots <= 0)
        return QStringLiteral("0");
    const double average = double(details.score) / double(details.noOfShots);
    QString text = QString::number(std::round(average * 10) / 10, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

void SessionDetailsDisplay::Configure(const TemplatePointer& session, const ResultPointer& record, int index,
                                      const QString& name, ClickCallback callback)
{
    // The callbacks below compare this copy with the member; once another Configure has run, the
    // two differ and the late answer is dropped.
    const int generation = ++generation_;
    details = record;
    clickCallback = std::move(callback);
    detailsIndex = index;
    // The loading state and both flags are reset before the requests go out, so an answer that
    // comes during this call isn't wiped afterwards.
    SetLoading(true);
    loadedUser = false;
    loadedPost = false;
    // A page given another result never keeps the picture of the one before.
    sessionImage_ = QImage();
    ratio_ = 0;
    // Height changes are measured from this value, so a new result starts again from zero.
    minimumHeight_ = 0;
    emit pictureChanged();

    sessionName_ = name;
    if (session) {
        const QString firearm = FirearmName(session->firearmID).value_or(Localisation::Text(firearmMissingText));
        details_ =
            Localisation::Format(QStringLiteral("{0}, {1},\n{2}"), {firearm, session->drill.value_or(QString()),
                                                                    StringConversions::ToString(session->gameMode)});
        distanceValue_ = QString::number(session->distanceUpperBound);
        distanceUnit_ = StringConversions::ToString(session->distanceUnit, false);
    } else {
        details_.clear();
        distanceValue_.clear();
        distanceUnit_.clear();
    }
    const QLocale locale(Runtime::Current().Text().Language());
    date_ = record ? locale.toString(record->CreatedAt().toLocalTime(), Localisation::Text(dateFormat)) : QString();
    score_ = record ? AverageScore(*record) : QStringLiteral("0");
    emit detailsChanged();

    DataManager::Instance()->UserData->AddOneTimeListener(this, [this, generation](const auto& profile) {
        if (generation != generation_)
            return;
        userName_ = profile ? profile->name : QString();
        emit userChanged();
        StorageManager::Instance()->GetPicture(profile ? profile->imageUrl.value_or(QString()) : QString(), this,
                                               [this, generation](const QImage& picture) {
                                                   if (generation != generation_)
                                                       return;
                                                   // A missing picture leaves the user image as it was,
                                                   // but still counts as an answer; otherwise the page
                                                   // would stay in its loading state.
                                                   if (!picture.isNull()) {
                                                       userImage_ = picture;
                                                       emit userChanged();
                                                   }
                                                   loadedUser = true;
                                                   FinishLoading();
                                               });
    });

    StorageManager::Instance()->GetPicture(record ? record->imageURL.value_or(QString()) : QString(), this,
                                           [this, generation](const QImage& picture) {
                                               if (generation != generation_)
                                                   return;
                                               // The height depends on the width of the image area,
                                               // which an active page may not have yet, so it waits
                                               // for one. An inactive page goes on with the width
                                               // last stored.
                                               if (IsActive())
                                                   StartRoutine(WaitForWidth(picture, generation));
                                               else
                                                   ShowPicture(picture);
                                           });
}

// The picture is taken by value, so that the coroutine keeps its own copy while it is suspended.
Routine SessionDetailsDisplay::WaitForWidth(QImage picture, int generation)
{
    // The float minimum is the smallest normal positive value, so this waits for a width above
    // zero. Each check also stores the width that ShowPicture divides by the ratio.
    co_await WaitUntil{[this] { return CheckWidth() > std::numeric_limits<float>::min(); }};
    // Checked again, since the page may have been given another result during the wait.
    if (generation == generation_)
        ShowPicture(picture);
}

void SessionDetailsDisplay::ShowPicture(const QImage& picture)
{
    if (!picture.isNull()) {
        sessionImage_ = picture;
        // A picture that isn't null has a height above zero, so the division holds. At 800 by 600
        // the ratio is about 1.33; a width of 400 then gives a height of 300, and after a fresh
        // Configure the reported change is 300.
        ratio_ = double(picture.width()) / double(picture.height());
        const double old = minimumHeight_;
        minimumHeight_ = sessionImageContainerRTWidth / ratio_;
        emit pictureChanged();
        emit heightChanged(minimumHeight_ - old);
    }
    // Set even without a picture, so that a result that has none can finish loading.
    loadedPost = true;
    FinishLoading();
}

double SessionDetailsDisplay::CheckWidth()
{
    const double width = imageAreaWidth;
    // A width of zero doesn't overwrite the last usable one, but it is still returned, so that the
    // wait goes on.
    if (std::abs(width) > 1e-6)
        sessionImageContainerRTWidth = width;
    qInfo().noquote() << QStringLiteral("Got width of %1").arg(width);
    return width;
}

void SessionDetailsDisplay::FinishLoading()
{
    // Called after each of the two answers; only the second one finds both flags set and ends the
    // loading state.
    if (loadedUser && loadedPost)
        SetLoading(false);
}

void SessionDetailsDisplay::SetLoading(bool loading)
{
    if (loading_ == loading)
        return;
    loading_ = loading;
    emit loadingChanged();
}

void SessionDetailsDisplay::HandleClick()
{
    if (clickCallback)
        clickCallback(details, detailsIndex);
}
