#pragma once

#include "review/charts/LineChartData.h"
#include "review/history/DetailsPageController.h"
#include "ui/dataview/AbstractListDataProcessor.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// "Showing Statistics Date: {0}" with the run's date.
class DisplaySessionDate : public QObject, public SessionConfigurable {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(QString message MEMBER message)
    QML_ELEMENT

public:
    using QObject::QObject;
    QString message = QStringLiteral("PROGRESS.SHOWING_DATE"); // a term
    void Configure(const TemplatePointer& session) override;
    QString Text() const { return text_; }

signals:
    void textChanged();

private:
    QString text_;
};

// Whether the run was limited by shots or by time, with its icon.
class DisplaySessionType : public QObject, public SessionConfigurable {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY shown)
    Q_PROPERTY(QString icon READ Icon NOTIFY shown)
    Q_PROPERTY(QString shotsMsg MEMBER shotsMsg)
    Q_PROPERTY(QString shotsSprite MEMBER shotsSprite)
    Q_PROPERTY(QString timerMsg MEMBER timerMsg)
    Q_PROPERTY(QString timerSprite MEMBER timerSprite)
    QML_ELEMENT

public:
    using QObject::QObject;
    QString shotsMsg = QStringLiteral("PROGRESS.SHOTS_BASED"); // terms
    QString shotsSprite = QStringLiteral("my_location");
    QString timerMsg = QStringLiteral("PROGRESS.TIME_BASED");
    QString timerSprite = QStringLiteral("timer");
    void Configure(const TemplatePointer& session) override;
    QString Text() const { return text_; }
    QString Icon() const { return icon_; }

signals:
    void shown();

private:
    QString text_, icon_;
};

// One figure of the current result.
class DisplaySessionMetric : public QObject, public SessionConfigurable, public DetailsConfigurable {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(StatisticType statType MEMBER statType)
    QML_ELEMENT

public:
    enum StatisticType { Unset = 0, AverageScore, TotalShots, Range, SessionTime, ShotsTakenVsTarget, TotalScore };
    Q_ENUM(StatisticType)

    using QObject::QObject;
    StatisticType statType = Unset;
    void Configure(const TemplatePointer& session) override;
    void Configure(const ResultPointer& details) override;
    QString Text() const { return text_; }

signals:
    void textChanged();

private:
    void Redraw();
    TemplatePointer session_;
    ResultPointer detail_;
    QString text_;
};

// One figure over everything stored, worked out each time it is shown.
class DisplayOverallMetric : public Component {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(StatisticType statType MEMBER statType)
    Q_PROPERTY(QString preloadText MEMBER preloadText)
    QML_ELEMENT

public:
    enum StatisticType { AverageScore = 0, AverageRange, TotalShots, TotalSessions };
    Q_ENUM(StatisticType)

    using Component::Component;
    StatisticType statType = AverageScore;
    QString preloadText;
    QString Text() const { return text_; }
    // The figure over these lists; none when either is empty.
    static std::optional<QString> Compute(StatisticType type, const Json::List<UserSession>& runs,
                                          const Json::List<MatchPlayerDetails>& results);

signals:
    void textChanged();

protected:
    void OnEnable() override;

private:
    Routine DisplayMetric();
    void SetText(const QString& text);
    QString text_;
};

// The average score of every result over time, one point a result, under its date.
class DisplayAvgScoreOverTime : public AbstractListDataProcessor<MatchPlayerDetails> {
    Q_OBJECT
    Q_PROPERTY(LineChartData* chartObj MEMBER chartObj)
    Q_PROPERTY(QString dateFormat MEMBER dateFormat)
    Q_PROPERTY(int pointCount READ PointCount NOTIFY drawn)
    QML_ELEMENT

public:
    explicit DisplayAvgScoreOverTime(QObject* parent = nullptr);
    QPointer<LineChartData> chartObj;
    QString dateFormat = QStringLiteral("dd-MMM"); // of a day: each point is labelled with its date
    LineDataSet* AvgScoreData() const { return avgScoreData_; }
    int PointCount() const { return int(avgScoreData_->Points().size()); }

    Q_INVOKABLE void setDateRange(const QDateTime& start, const QDateTime& end) { SetDateRange(start, end); }
    Q_INVOKABLE void setDistanceRange(int lower, int upper) { SetDistanceRange({lower, upper}); }
    Q_INVOKABLE void clearDistanceRange() { ClearDistanceRange(); }

signals:
    void drawn();

protected:
    List GetData() override;
    bool HandleFilteredData(List filtered) override;

private:
    LineDataSet* avgScoreData_;
};

// The score distribution as pie slices: one slice a score that was hit, lowest score first, in
// colours blended from `initColor` to `finalColor`. The pie turns by `startAngle`.
class PieChartShotPercentageController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList slices READ Slices NOTIFY changed)
    Q_PROPERTY(double startAngle READ StartAngle NOTIFY changed)
    Q_PROPERTY(int total READ Total NOTIFY changed)
    Q_PROPERTY(QColor initColor MEMBER initColor)
    Q_PROPERTY(QColor finalColor MEMBER finalColor)
    QML_ELEMENT

public:
    struct Slice {
        int value;
        QString label;
        QColor color;
    };
    using QObject::QObject;
    QColor initColor{0xE5, 0x38, 0x3B};
    QColor finalColor{0x3B, 0x82, 0xF6};

    Q_INVOKABLE void Configure(const QList<int>& scoreCounts);
    const std::vector<Slice>& SliceList() const { return slices_; }
    // Each slice with its start and sweep in degrees, clockwise from the top.
    QVariantList Slices() const;
    double StartAngle() const { return startAngle_; }
    void SetStartAngle(double angle);
    int Total() const;

signals:
    void changed();

private:
    std::vector<Slice> slices_;
    double startAngle_ = 0;
};

// The distribution of every stored hit.
class GetOverallShotScores : public AbstractDataProcessor {
    Q_OBJECT
    Q_PROPERTY(PieChartShotPercentageController* scoreReciever MEMBER scoreReciever)
    QML_ELEMENT

public:
    using AbstractDataProcessor::AbstractDataProcessor;
    QPointer<PieChartShotPercentageController> scoreReciever;

protected:
    bool TryOperation() override;
};

// The distribution of the current result's hits.
class GetSessionShotScores : public QObject, public DetailsConfigurable {
    Q_OBJECT
    Q_PROPERTY(PieChartShotPercentageController* scoreReciever MEMBER scoreReciever)
    QML_ELEMENT

public:
    using QObject::QObject;
    QPointer<PieChartShotPercentageController> scoreReciever;
    void Configure(const ResultPointer& details) override;
};

// Turns the pie under a finger: the slices follow the angle the finger swept around the centre.
class PieChartRotator : public Component {
    Q_OBJECT
    Q_PROPERTY(PieChartShotPercentageController* chartObj MEMBER chartObj)
    Q_PROPERTY(bool pointerDown READ PointerDown NOTIFY pointerChanged)
    QML_ELEMENT

public:
    using Component::Component;
    QPointer<PieChartShotPercentageController> chartObj;
    double deltaAngle = 0;

    // Pointer positions in the pie's own coordinates, y down as the screen has it.
    Q_INVOKABLE void OnPointerDown(QPointF position);
    Q_INVOKABLE void OnPointerMove(QPointF position) { pointer_ = position; }
    Q_INVOKABLE void OnPointerUp();
    bool PointerDown() const { return pointerDown_; }
    // The signed angle from a to b in degrees, counter-clockwise positive, with y up.
    static double SignedAngle(QPointF a, QPointF b);

signals:
    void pointerDownEvent();
    void pointerUpEvent();
    void pointerChanged();

protected:
    void Update(double deltaTime) override;

private:
    QPointF Centre() const;
    bool pointerDown_ = false;
    QPointF pointerDownStartPos_, pointer_;
    double pointerDownStartAngle_ = 0;
};
