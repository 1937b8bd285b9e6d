#pragma once

#include "platform/runtime/Component.h"

#include <QDateTime>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

// A calendar popup serving one date field at a time: the field that opened it last gets the answer.
class DatePopupController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ Shown NOTIFY shownChanged)
    Q_PROPERTY(QDate selectedDate READ SelectedDate NOTIFY pickerChanged)
    Q_PROPERTY(int month READ Month NOTIFY pickerChanged)
    Q_PROPERTY(int year READ Year NOTIFY pickerChanged)
    Q_PROPERTY(QString monthTitle READ MonthTitle NOTIFY pickerChanged)
    QML_ELEMENT

public:
    using Callback = std::function<void(std::optional<QDateTime>)>;
    using QObject::QObject;

    void Activate(const QDateTime& initDate, Callback callback);
    Q_INVOKABLE void ResetToInit();
    Q_INVOKABLE void ConfirmPick();
    Q_INVOKABLE void CancelPick();
    // The picker's own controls.
    Q_INVOKABLE void Select(const QDate& date);
    Q_INVOKABLE void ShowMonth(int offset);

    bool Shown() const { return shown_; }
    QDate SelectedDate() const { return selection_.isEmpty() ? QDate() : selection_.front(); }
    int Month() const { return shownMonth_.month(); }
    int Year() const { return shownMonth_.year(); }
    QString MonthTitle() const;

signals:
    void shownChanged();
    void pickerChanged();

private:
    void Hide();
    QDateTime initDate_;
    Callback callback_;
    QList<QDate> selection_;
    QDate shownMonth_ = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    bool shown_ = false;
};

// A date field: shows its date and opens the calendar; every date written is reported.
class DateButton : public Component {
    Q_OBJECT
    Q_PROPERTY(DatePopupController* pickerController MEMBER pickerController)
    Q_PROPERTY(QString label READ Label NOTIFY labelChanged)
    Q_PROPERTY(QDateTime selectedDate READ SelectedDate WRITE SetSelectedDate NOTIFY onDateChanged)
    QML_ELEMENT

public:
    using Component::Component;
    QPointer<DatePopupController> pickerController;
    // The culture's short date when empty.
    QString labelFormat;

    QDateTime SelectedDate() const { return _selectedDate; }
    void SetSelectedDate(const QDateTime& date);
    // The day of `time`, at its midnight in local time.
    Q_INVOKABLE void SelectDay(const QDateTime& time);
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void OnClick();
    QString Label() const { return label_; }

signals:
    void onDateChanged(const QDateTime& date);
    void labelChanged();

protected:
    void Start() override { Refresh(); }

private:
    QDateTime _selectedDate = QDateTime(QDate::currentDate(), QTime(0, 0));
    QString label_;
};

// Two date fields that always form an ordered range; each change reports the range once, the
// end at the last second of its day.
class DateButtonRange : public Component {
    Q_OBJECT
    Q_PROPERTY(DateButton* startButton MEMBER startButton)
    Q_PROPERTY(DateButton* endButton MEMBER endButton)
    QML_ELEMENT

public:
    using Component::Component;
    QPointer<DateButton> startButton, endButton;

    QDateTime startDate() const { return startButton ? startButton->SelectedDate() : QDateTime(); }
    QDateTime endDate() const { return endButton ? endButton->SelectedDate() : QDateTime(); }
    void setStartDate(const QDateTime& d);
    void setEndDate(const QDateTime& d);
    QDateTime endDateAtEndOfDay() const;
    Q_INVOKABLE void Clear() {}
    void OnStartChange(const QDateTime& newStart);
    void OnEndChange(const QDateTime& newEnd);
    void InvokeRangeChange();

signals:
    void onRangeChange(const QDateTime& start, const QDateTime& end);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QMetaObject::Connection startWatch_, endWatch_;
};

// A popup of fixed distance options, one of them unlimited; picking an option answers at once.
class RangePopupController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ Shown NOTIFY shownChanged)
    Q_PROPERTY(QStringList optionLabels READ OptionLabels CONSTANT)
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY currentChanged)
    QML_ELEMENT

public:
    struct RangeOption {
        bool isInfinite = false;
        QPoint bounds;
        bool operator==(const RangeOption&) const = default;
    };
    using Callback = std::function<void(std::optional<QPoint>)>;

    explicit RangePopupController(QObject* parent = nullptr);

    std::vector<RangeOption> options;
    // The unlimited option's text, a term.
    QString infiniteString = QStringLiteral("PROGRESS.ANY_DISTANCE");

    void Activate(const std::optional<QPoint>& initValue, Callback callback);
    void TriggerCallback(const RangeOption& option);
    // An option's toggle turned on; one already on reports nothing.
    Q_INVOKABLE void Choose(int index);
    Q_INVOKABLE void Close();

    bool Shown() const { return shown_; }
    QStringList OptionLabels() const;
    int CurrentIndex() const { return current_; }

signals:
    void shownChanged();
    void currentChanged();

private:
    Callback rangeCallback_;
    int current_ = -1;
    bool shown_ = false;
};

// A distance field: unlimited or a range, shown as "{0} - {1}", with a popup of options.
class RangeButton : public Component {
    Q_OBJECT
    Q_PROPERTY(RangePopupController* popupController MEMBER popupController)
    Q_PROPERTY(QString label READ Label NOTIFY labelChanged)
    Q_PROPERTY(bool isInfinite READ IsInfinite NOTIFY labelChanged)
    Q_PROPERTY(QString infiniteString MEMBER infiniteString)
    QML_ELEMENT

public:
    using Component::Component;
    QPointer<RangePopupController> popupController;
    QString infiniteString = QStringLiteral("PROGRESS.ANY_DISTANCE"); // a term

    bool IsInfinite() const { return _isInfinite; }
    void SetInfinite(bool infinite);
    QPoint Range() const { return _range; }
    void SetRange(QPoint range);
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void OnClick();
    QString Label() const { return label_; }

signals:
    void onRangeChanged(int lower, int upper);
    void onRangeCleared();
    void labelChanged();

protected:
    void Start() override { Refresh(); }

private:
    bool _isInfinite = true;
    QPoint _range;
    QString label_;
};
