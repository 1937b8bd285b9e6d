#pragma once

#include "data/records/Firearm.h"
#include "platform/runtime/Component.h"
#include "vision/drivers/HitInfo.h"
#include "vision/sighting/SightingRows.h"

#include <QPointF>
#include <QPointer>
#include <QVector2D>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

class CameraDriver;

// What the two sighting-in screens share: the target is located first; then, for each distance
// in the rows' order, a quiet wait, a number of counted shots, and their mean offset from the
// target's centre, until every distance is done. A shot during the wait starts it again. Leaving
// before the end stores nothing, so the firearm keeps its earlier offsets.
class SightingRun : public Component {
    Q_OBJECT
    Q_PROPERTY(bool calibrationUI READ CalibrationUI NOTIFY stageChanged)
    Q_PROPERTY(bool sightingUI READ SightingUI NOTIFY stageChanged)
    Q_PROPERTY(int shownLabel READ ShownLabel NOTIFY labelChanged)
    Q_PROPERTY(QString labelText READ LabelText NOTIFY labelChanged)
    Q_PROPERTY(QString endSightingButtonLabel READ EndButtonLabel NOTIFY labelChanged)
    Q_PROPERTY(bool done READ IsDone NOTIFY labelChanged)
    Q_PROPERTY(int sightingIndex READ SightingIndex NOTIFY labelChanged)
    // A new list at each change, so that a view remakes its rows in the new order.
    Q_PROPERTY(QVariantList rows READ RowObjects NOTIFY rowsChanged)
    Q_PROPERTY(double preparationDelay MEMBER preparationDelay)
    Q_PROPERTY(int shotsPerDistance MEMBER shotsPerDistance)
    QML_ELEMENT
    QML_UNCREATABLE("the base of the two sighting-in screens")

public:
    enum Label { NoLabel = 0, PreparingLabel, InstructionLabel, SightedLabel, CompleteLabel };
    Q_ENUM(Label)

    explicit SightingRun(QObject* parent = nullptr);

    double preparationDelay = 1.0;
    int shotsPerDistance = 5;
    QString prepareText = QStringLiteral("SIGHTING.PREPARE");
    QString readyText = QStringLiteral("SIGHTING.READY");
    QString sightedText = QStringLiteral("SIGHTING.SIGHTED");
    QString completeText = QStringLiteral("SIGHTING.COMPLETE_TEXT");
    QString stopButtonText = QStringLiteral("SIGHTING.STOP");
    QString doneButtonText = QStringLiteral("SIGHTING.DONE");
    QString continueButtonText = QStringLiteral("SIGHTING.CONTINUE");

    Q_INVOKABLE void EndCalibration();
    Q_INVOKABLE virtual void StopSighting() = 0;
    void OnShotDetected(const HitPointer& hit);
    void ShowProgressText(int distance);
    bool IsDone() const { return sightingIndex_ >= int(rows_.size()); }

    // A pending row is dragged: it moves as it goes, and no shot counts while it holds the next place.
    Q_INVOKABLE void BeginDrag(int index);
    Q_INVOKABLE void MoveRow(int from, int to);
    Q_INVOKABLE void EndDrag();

    bool CalibrationUI() const { return calibrationUI_; }
    bool SightingUI() const { return sightingUI_; }
    int ShownLabel() const { return int(label_); }
    QString LabelText() const { return labelText_; }
    QString EndButtonLabel() const { return endButtonLabel_; }
    int SightingIndex() const { return sightingIndex_; }
    QVariantList RowObjects() const;
    const QList<SightingDistanceEntry*>& Rows() const { return rows_; }
    const std::optional<std::vector<QVector2D>>& HitOffsets() const { return hitOffsets_; }

signals:
    void stageChanged();
    void labelChanged();
    void rowsChanged();
    void onEndCalibration();

protected:
    void Start() override;
    void Update(double deltaTime) override;

    virtual CameraDriver* Driver() const = 0;
    // The centre a shot's offset is taken against, or none when the shot does not count.
    virtual std::optional<QPointF> CountingCentre(const HitInfo& hit) const = 0;
    virtual void Store(const CalibrationData& result) = 0;
    virtual QString FinishedButtonText() const = 0;
    virtual void OnLabelsHidden() {}
    virtual void OnComplete() {}

    std::shared_ptr<SightingSession> Sighting() const;
    Constants::DistanceType Unit() const;

private:
    void ShowLabel(Label label, const QString& text);
    void BeginPreparation();
    Routine Prepare();
    QString ReadyText(int distance) const;
    void FinishDistance(SightingDistanceEntry* entry);
    bool NextIsHeldByDrag() const;

    QList<SightingDistanceEntry*> rows_;
    std::optional<std::vector<QVector2D>> hitOffsets_;
    RoutineHandle preparation_;
    QMetaObject::Connection hits_;
    Label label_ = NoLabel;
    QString labelText_, endButtonLabel_;
    int sightingIndex_ = 0;
    int dragged_ = -1;
    bool calibrationUI_ = false;
    bool sightingUI_ = false;
    bool readyForSighting_ = false;
    bool showingReadyText_ = false;
};
