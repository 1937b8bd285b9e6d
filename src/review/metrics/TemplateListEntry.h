/*
 * Declares the card and the run-list entry as objects that QML can read but not create. The card
 * gets its chart data through Callbacks and passes it on to child objects that live as long as it
 * does. One signal, stateChanged, serves all the changing properties, so code that changes a flag
 * has to emit it. Configure should come before the view binds: `templateID` and `date` are
 * declared constant, so a binding that has read them isn't told of a new value.
 */
#pragma once

#include "data/metrics/MetricsTables.h"
#include "review/charts/LineChartController.h"
#include "review/metrics/ShotGroupingArea.h"
#include "session/summary/MedalElement.h"
#include "setup/library/DisplayTemplateDetails.h"

#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One template's card: its settings, opened on demand, and its charts: average score and average
// shot time per result, the shot grouping drawn as the target, and the personal records.
class TemplateListEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(DisplayTemplateDetails* labelsDisplay READ LabelsDisplay CONSTANT)
    Q_PROPERTY(bool labelsActive READ LabelsActive NOTIFY stateChanged)
    Q_PROPERTY(bool graphsActive READ GraphsActive NOTIFY stateChanged)
    Q_PROPERTY(double width READ Width NOTIFY stateChanged)
    Q_PROPERTY(double openedWidth MEMBER openedWidth CONSTANT)
    Q_PROPERTY(QString templateID READ TemplateID CONSTANT)
    Q_PROPERTY(QString graphHeader READ GraphHeader CONSTANT)
    Q_PROPERTY(LineChartController* scoreChart READ ScoreChart CONSTANT)
    Q_PROPERTY(LineChartController* timeChart READ TimeChart CONSTANT)
    Q_PROPERTY(LineChartData* scoreData READ ScoreData CONSTANT)
    Q_PROPERTY(LineChartData* timeData READ TimeData CONSTANT)
    Q_PROPERTY(bool humanoid READ Humanoid NOTIFY stateChanged)
    Q_PROPERTY(bool roundGroupingShown READ RoundShown NOTIFY stateChanged)
    Q_PROPERTY(bool humanoidGroupingShown READ HumanoidShown NOTIFY stateChanged)
    Q_PROPERTY(QQmlListProperty<ShotGroupingArea> roundGroupingAreas READ RoundAreas CONSTANT)
    Q_PROPERTY(QQmlListProperty<ShotGroupingArea> humanoidGroupingAreas READ HumanoidAreas CONSTANT)
    Q_PROPERTY(QQmlListProperty<ShotGroupingArea> humanoidGroupingAltAreas READ HumanoidAltAreas CONSTANT)
    Q_PROPERTY(bool personalRecordsShown READ RecordsShown NOTIFY stateChanged)
    Q_PROPERTY(MedalElement* lowestShotTimeMedal MEMBER lowestShotTimeMedal)
    Q_PROPERTY(MedalElement* consecBullsMedal MEMBER consecBullsMedal)
    Q_PROPERTY(MedalElement* avgShotScoreMedal MEMBER avgShotScoreMedal)
    Q_PROPERTY(MedalElement* avgShotTimeMedal MEMBER avgShotTimeMedal)
    QML_ELEMENT
    QML_UNCREATABLE("Made by the metrics screen")

public:
    // Any of these may be left empty, since the card tests each one before calling it: a tap then
    // does nothing, and a data request counts as null. Those that take a string are given the
    // template's ID.
    struct Callbacks {
        std::function<void(const QString&)> viewSessions;
        // The result of this and of getAvgTimes goes straight into the chart's Configure, null
        // included.
        DataManagement::ChartDataCallback getAvgScores;
        DataManagement::ChartDataCallback getAvgTimes;
        // A null result leaves the zones as they are.
        DataManagement::ShotGroupingCallback getShotGrouping;
        std::function<void()> showShotGroupingHelp;
    };
    // The humanoid board's head zones exist for these scores only; the other alternate slots are empty.
    static constexpr int firstHeadZoneScore = 7;

    explicit TemplateListEntry(QObject* parent = nullptr);

    double closedWidth = 940;
    double openedWidth = 960;
    // QPointer turns null when a medal is destroyed with its view, and SetMedals then skips that
    // medal.
    QPointer<MedalElement> lowestShotTimeMedal, consecBullsMedal, avgShotScoreMedal, avgShotTimeMedal;

    // Leaves both sections closed, whatever their state before, and fetches no chart data yet. The
    // callbacks are taken by value and moved in, replacing the earlier set as a whole.
    void Configure(const TemplatePointer& templ, Callbacks callbacks);
    // Changes this section alone; the coupling of the two is in the Toggle methods.
    void SetLabelsActive(bool active);
    // Passing true while the charts are already open fetches and fills everything anew.
    void SetGraphsActive(bool active);
    Q_INVOKABLE void ToggleLabels();
    Q_INVOKABLE void ToggleGraphs();
    Q_INVOKABLE void View();
    Q_INVOKABLE void ShowShotGroupingHelp();
    // SetGraphsActive picks this or the humanoid one by Humanoid(). Each raises its own flag and
    // lowers the other, so exactly one grouping is marked as shown.
    void PopulateRoundShotGrouping();
    void PopulateHumanoidShotGrouping();
    // Fills the medals the card's view gave; safe to call again when the view is remade.
    Q_INVOKABLE void SetMedals();

    DisplayTemplateDetails* LabelsDisplay() const { return labelsDisplay_; }
    bool LabelsActive() const { return labelsActive_; }
    bool GraphsActive() const { return graphsActive_; }
    // One open section is enough: with the default sizes this is 960 when either or both are open
    // and 940 when both are closed.
    double Width() const { return labelsActive_ || graphsActive_ ? openedWidth : closedWidth; }
    // Empty without a template, and the callbacks then receive that empty ID.
    QString TemplateID() const { return template_ ? template_->ID() : QString(); }
    QString GraphHeader() const;
    LineChartController* ScoreChart() const { return scoreChart_; }
    LineChartController* TimeChart() const { return timeChart_; }
    LineChartData* ScoreData() const { return scoreData_; }
    LineChartData* TimeData() const { return timeData_; }
    bool Humanoid() const;
    bool RoundShown() const { return roundShown_; }
    bool HumanoidShown() const { return humanoidShown_; }
    bool RecordsShown() const { return recordsShown_; }
    // The index is the score minus 4, here and in the two humanoid lists: score 9 is at index 5.
    const QList<ShotGroupingArea*>& RoundCells() const { return round_; }
    const QList<ShotGroupingArea*>& HumanoidCells() const { return humanoid_; }
    // A slot without a head zone is none.
    const QList<ShotGroupingArea*>& HumanoidAltCells() const { return humanoidAlt_; }
    // The property points at the member list instead of a copy, so QML sees the card's own
    // entries. For the alternate list that includes the null slots, which a view has to expect.
    QQmlListProperty<ShotGroupingArea> RoundAreas() { return {this, &round_}; }
    QQmlListProperty<ShotGroupingArea> HumanoidAreas() { return {this, &humanoid_}; }
    QQmlListProperty<ShotGroupingArea> HumanoidAltAreas() { return {this, &humanoidAlt_}; }
    const TemplatePointer& Template() const { return template_; }

signals:
    void stateChanged();

private:
    // These are plain pointers because the constructor makes each object with the card as its
    // parent, and Qt deletes them with it. They aren't replaced later, which is what lets their
    // properties be CONSTANT.
    DisplayTemplateDetails* labelsDisplay_;
    LineChartController* scoreChart_;
    LineChartController* timeChart_;
    LineChartData* scoreData_;
    LineChartData* timeData_;
    QList<ShotGroupingArea*> round_, humanoid_, humanoidAlt_;
    TemplatePointer template_;
    Callbacks callbacks_;
    bool labelsActive_ = false, graphsActive_ = false;
    // Until the charts are first opened the round grouping counts as the shown one, whatever the
    // template's target.
    bool roundShown_ = true, humanoidShown_ = false, recordsShown_ = false;
};

// One run of a template's run list: its date, and a tap that opens its result pages.
class SessionListEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString date READ Date CONSTANT)
    QML_ELEMENT
    QML_UNCREATABLE("Made by the metrics screen")

public:
    using QObject::QObject;

    // Sets the record and its date text together. A null session gives an empty date, and Click
    // then passes that null on to the callback.
    void Configure(const TemplatePointer& session, std::function<void(const TemplatePointer&)> clickCallback);
    Q_INVOKABLE void Click();
    QString Date() const { return date_; }
    const TemplatePointer& Session() const { return session_; }

private:
    TemplatePointer session_;
    std::function<void(const TemplatePointer&)> clickCallback_;
    QString date_;
};
