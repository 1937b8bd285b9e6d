/*
 * Turns one firearm record into the texts and flags of a profile row. Setup stores the record and
 * the delete callback without notifying; UpdateVisuals then works out the texts and emits
 * visualsChanged, so it has to follow Setup and run again when the position, the row count or the
 * language changes.
 */
#include "accounts/profile/GunRowController.h"

#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"
#include "ui/navigation/UIManager.h"

#include <QLocale>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

namespace {

// The day as the culture writes an ordinal number: 1st, 2nd, 3rd in English.
QString OrdinalDay(int day)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(QLocale().name().toUtf8().constData());
    icu::RuleBasedNumberFormat format(icu::URBNF_ORDINAL, locale, status);
    // If ICU reports a failure, the bare number is used: 3 instead of 3rd.
    if (U_FAILURE(status))
        return QString::number(day);
    icu::UnicodeString text;
    format.format(int32_t(day), text);
    std::string utf8;
    text.toUTF8String(utf8);
    return QString::fromStdString(utf8);
}

} // namespace

QString GunRowController::SightedDate(const QDateTime& when)
{
    // The conversion comes first because it can move the day: 23:30 UTC on 2 March is already 3
    // March one hour further east.
    const QDate date = when.toLocalTime().date();
    return Localisation::Format(QStringLiteral("{0} {1}, {2}"), {QLocale().standaloneMonthName(date.month()),
                                                                 OrdinalDay(date.day()), QString::number(date.year())});
}

void GunRowController::Setup(const std::shared_ptr<Firearm>& firearm, Callback deleteCallback)
{
    // Null is accepted: the ID and the name are then empty, and the row shows the not-sighted
    // text.
    firearm_ = firearm;
    firearmID_ = firearm ? firearm->ID() : QString();
    deleteCallback_ = std::move(deleteCallback);
}

void GunRowController::UpdateVisuals(int position, int rowCount, bool lastRowDeletable)
{
    numberText_ = QString::number(position + 1);
    nameText_ = firearm_ ? firearm_->name : QString();
    sighted_ = firearm_ && firearm_->isCalibrated();
    lastSightedText_ = sighted_ ? Localisation::Format(Localisation::Text(lastSightedFormat),
                                                       {SightedDate(firearm_->lastCalibrated())})
                                : Localisation::Text(notSightedFormat);
    deletable_ = rowCount > 1 || lastRowDeletable;
    emit visualsChanged();
}

void GunRowController::NewSighting()
{
    DataManager::Instance()->NewSighting(firearmID_);
    UIManager::Instance()->LoadUIScreen(sightingScene, std::function<void()>(), true);
}

void GunRowController::DeleteSelf()
{
    // Checked here as well as on the row, since QML can call this at any time; deletable_ starts
    // false, so nothing is deleted before the first UpdateVisuals.
    if (deleteCallback_ && deletable_)
        deleteCallback_(this);
}
