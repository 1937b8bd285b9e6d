/*
 * Drives the date and distance fields and the popups they open. A click hands the popup the
 * field's current value and a callback; the popup answers through that callback, and the field
 * then stores the answer, rebuilds its label and signals the change. An empty answer means
 * "cancelled" from the calendar but "unlimited" from the distance popup. The calendar drops its
 * callback when it hides, while the distance popup keeps its own until the next activation. A pair
 * of date fields is kept in order by moving the other end along.
 */
#include "review/pickers/RangePickers.h"

#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"

#include <QLocale>

namespace {

// Built anew on each call, so a change of language shows the next time a title or label is
// computed.
QLocale ShownLocale()
{
    return QLocale(Runtime::Current().Text().Language());
}

} // namespace

void DatePopupController::Activate(const QDateTime& initDate, Callback callback)
{
    // A fresh picker each time.
    initDate_ = initDate;
    callback_ = std::move(callback);
    shown_ = true;
    emit shownChanged();
    selection_ = {QDate::currentDate()};
    ResetToInit();
}

void DatePopupController::ResetToInit()
{
    selection_ = {initDate_.date()};
    // The month is held as its first day, which exists in each month: stepping on from 31 January
    // would clip to the end of February and stay clipped.
    shownMonth_ = QDate(initDate_.date().year(), initDate_.date().month(), 1);
    emit pickerChanged();
}

void DatePopupController::Select(const QDate& date)
{
    if (!date.isValid())
        return;
    selection_ = {date};
    shownMonth_ = QDate(date.year(), date.month(), 1);
    emit pickerChanged();
}

void DatePopupController::ShowMonth(int offset)
{
    // A negative offset goes back. The selection stays as it is, so confirming after browsing
    // still answers with the day picked earlier.
    shownMonth_ = shownMonth_.addMonths(offset);
    emit pickerChanged();
}

QString DatePopupController::MonthTitle() const
{
    return ShownLocale().toString(shownMonth_, QStringLiteral("MMMM yyyy"));
}

void DatePopupController::ConfirmPick()
{
    // Copied out because Hide clears the stored callback. Calling it after hiding also lets the
    // receiver open the popup again without its new callback being wiped.
    const Callback callback = callback_;
    const QDate picked = SelectedDate();
    Hide();
    // The day is answered as its midnight in local time.
    if (callback)
        callback(picked.isValid() ? std::optional(QDateTime(picked, QTime(0, 0))) : std::nullopt);
}

void DatePopupController::CancelPick()
{
    const Callback callback = callback_;
    Hide();
    if (callback)
        callback(std::nullopt);
}

void DatePopupController::Hide()
{
    callback_ = nullptr;
    shown_ = false;
    emit shownChanged();
}

void DateButton::SetSelectedDate(const QDateTime& date)
{
    // Stored before anything is signalled, since listeners such as DateButtonRange read the date
    // back from the button. Writing an equal date still signals.
    _selectedDate = date;
    Refresh();
    emit onDateChanged(date);
}

void DateButton::SelectDay(const QDateTime& time)
{
    // The conversion comes before the date is taken: 22:30 UTC on 3 May is 00:30 on 4 May at
    // UTC+2, so 4 May is selected.
    SetSelectedDate(QDateTime(time.toLocalTime().date(), QTime(0, 0)));
}

void DateButton::Refresh()
{
    const QLocale locale = ShownLocale();
    label_ = labelFormat.isEmpty() ? locale.toString(_selectedDate.date(), QLocale::ShortFormat)
                                   : locale.toString(_selectedDate, labelFormat);
    emit labelChanged();
}

void DateButton::OnClick()
{
    if (!pickerController)
        return;
    // The popup can outlive this button while holding the callback, so the button is watched and
    // not captured directly.
    QPointer<DateButton> self(this);
    pickerController->Activate(_selectedDate, [self](std::optional<QDateTime> picked) {
        if (self && picked)
            self->SetSelectedDate(*picked);
    });
}

void DateButtonRange::OnEnable()
{
    // The connections are kept so that OnDisable can cut exactly these. A button assigned after
    // enabling is not watched until the next enable.
    if (startButton)
        startWatch_ = connect(startButton, &DateButton::onDateChanged, this, &DateButtonRange::OnStartChange);
    if (endButton)
        endWatch_ = connect(endButton, &DateButton::onDateChanged, this, &DateButtonRange::OnEndChange);
}

void DateButtonRange::OnDisable()
{
    disconnect(startWatch_);
    disconnect(endWatch_);
}

void DateButtonRange::setStartDate(const QDateTime& d)
{
    if (startButton)
        startButton->SetSelectedDate(d);
}

void DateButtonRange::setEndDate(const QDateTime& d)
{
    if (endButton)
        endButton->SetSelectedDate(d);
}

QDateTime DateButtonRange::endDateAtEndOfDay() const
{
    // Adds 82800 + 3540 + 59 = 86399 seconds, which takes 4 May 00:00:00 to 23:59:59. This counts
    // on the end date being stored at midnight.
    return endDate().addSecs(23 * 3600 + 59 * 60 + 59);
}

void DateButtonRange::OnStartChange(const QDateTime& newStart)
{
    // With 1 to 5 May and a new start of 8 May, the end is set to 8 May. That runs OnEndChange,
    // where 8 is not later than 8, so the range is reported there, once.
    if (endDate() < newStart)
        setEndDate(newStart); // the end's change reports the range
    else
        InvokeRangeChange();
}

void DateButtonRange::OnEndChange(const QDateTime& newEnd)
{
    // The mirror case: the start is pulled down to the new end, and OnStartChange reports.
    if (startDate() > newEnd)
        setStartDate(newEnd);
    else
        InvokeRangeChange();
}

void DateButtonRange::InvokeRangeChange()
{
    emit onRangeChange(startDate(), endDateAtEndOfDay());
}

RangePopupController::RangePopupController(QObject* parent) : QObject(parent)
{
    options = {{true, {}}, {false, {0, 10}}, {false, {11, 20}}, {false, {21, 40}}, {false, {41, 100}}};
}

QStringList RangePopupController::OptionLabels() const
{
    QStringList labels;
    for (const RangeOption& o : options)
        labels << (o.isInfinite ? Localisation::Text(infiniteString)
                                : Localisation::Format(QStringLiteral("{0} - {1}"),
                                                       {QString::number(o.bounds.x()), QString::number(o.bounds.y())}));
    return labels;
}

void RangePopupController::Activate(const std::optional<QPoint>& initValue, Callback callback)
{
    // Dropped first, so that a toggle reacting to the signals below by calling Choose cannot
    // answer the field that opened the popup before.
    rangeCallback_ = nullptr;
    int chosen = -1;
    for (size_t i = 0; i < options.size() && chosen < 0; ++i) {
        // With the default options, (11, 20) gives index 2 and no value gives index 0. A range
        // that is not listed, such as (5, 15), falls back to index 0 below.
        if (initValue ? (!options[i].isInfinite && options[i].bounds == *initValue) : options[i].isInfinite)
            chosen = int(i);
    }
    if (chosen < 0 && !options.empty())
        chosen = 0;
    shown_ = true;
    emit shownChanged();
    current_ = chosen; // nothing is reported: no callback is stored yet
    emit currentChanged();
    rangeCallback_ = std::move(callback);
}

void RangePopupController::Choose(int index)
{
    if (index < 0 || index >= int(options.size()) || index == current_)
        return;
    // The popup stays open with its callback, so a further choice answers the same field again.
    current_ = index;
    emit currentChanged();
    TriggerCallback(options[size_t(index)]);
}

void RangePopupController::TriggerCallback(const RangeOption& option)
{
    if (!rangeCallback_)
        return;
    rangeCallback_(option.isInfinite ? std::nullopt : std::optional(option.bounds));
}

void RangePopupController::Close()
{
    shown_ = false;
    emit shownChanged();
}

void RangeButton::SetInfinite(bool infinite)
{
    if (infinite == _isInfinite)
        return;
    _isInfinite = infinite;
    Refresh();
}

void RangeButton::SetRange(QPoint range)
{
    if (range == _range)
        return;
    _range = range;
    Refresh();
}

void RangeButton::Clear()
{
    if (_isInfinite)
        return;
    _isInfinite = true;
    Refresh();
}

void RangeButton::Refresh()
{
    // Refresh reports as well as relabels: Start calls it, so listeners also receive the initial
    // state.
    if (_isInfinite) {
        label_ = Localisation::Text(infiniteString);
        emit labelChanged();
        emit onRangeCleared();
    } else {
        label_ = Localisation::Format(QStringLiteral("{0} - {1}"),
                                      {QString::number(_range.x()), QString::number(_range.y())});
        emit labelChanged();
        emit onRangeChanged(_range.x(), _range.y());
    }
}

void RangeButton::OnClick()
{
    if (!popupController)
        return;
    QPointer<RangeButton> self(this);
    popupController->Activate(_isInfinite ? std::nullopt : std::optional(_range), [self](std::optional<QPoint> picked) {
        if (!self)
            return;
        if (!picked) {
            self->Clear();
            return;
        }
        if (!self->_isInfinite && self->_range == *picked)
            return;
        // Both fields are written before the one Refresh. Going through SetInfinite and then
        // SetRange could report the old range first.
        self->_isInfinite = false;
        self->_range = *picked;
        self->Refresh();
    });
}
