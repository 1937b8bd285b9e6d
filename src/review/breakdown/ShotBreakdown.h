#pragma once

#include "data/records/HitInfo.h"
#include "platform/runtime/Component.h"
#include "session/engine/SessionEngine.h"
#include "ui/widgets/SpotlightController.h"
#include "ui/widgets/Toggle.h"

#include <QColor>
#include <QImage>
#include <QVector2D>

#include <QJSValue>
#include <QPointer>
#include <QQmlListProperty>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include <functional>

// One shot of a breakdown: its round, score and time, and a toggle that selects it. A row's
// toggle reports changes only while the row is shown.
class ShotBreakdownRow : public Component {
    Q_OBJECT
    Q_PROPERTY(QString round READ Round NOTIFY configured)
    Q_PROPERTY(QString score READ Score NOTIFY configured)
    Q_PROPERTY(QString time READ Time NOTIFY configured)
    Q_PROPERTY(QString timeFormat MEMBER timeFormat)
    Q_PROPERTY(Toggle* toggle READ GetToggle CONSTANT)
    Q_PROPERTY(QColor normalColor MEMBER normalColor)
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor)
    // The colour the labels are drawn in.
    Q_PROPERTY(QColor labelColor READ LabelColor NOTIFY visualsChanged)
    Q_PROPERTY(bool selected READ Selected NOTIFY visualsChanged)
    QML_ELEMENT

public:
    using SelectionCallback = std::function<void(const HitInfo&, Toggle*, bool)>;

    explicit ShotBreakdownRow(QObject* parent = nullptr);
    ~ShotBreakdownRow() override;

    QString timeFormat = QStringLiteral("{0} sec");
    QColor normalColor{0xF2, 0xF4, 0xF7};
    QColor selectedColor{0xE5, 0x38, 0x3B};

    void Configure(const HitInfo& info, int round, ToggleGroup* group, SelectionCallback selectionChangedCallback);
    // From a screen: the hit as {score, time, textureLocation: {x, y}}; the callback is called
    // with that hit, the toggle and the new state.
    Q_INVOKABLE void Configure(const QVariantMap& hit, int round, ToggleGroup* group, const QJSValue& callback);
    void ChangeSelected(bool selected);
    void SetVisuals(bool selected);

    QString Round() const { return round_; }
    QString Score() const { return score_; }
    QString Time() const { return time_; }
    Toggle* GetToggle() const { return toggle_; }
    QColor LabelColor() const { return selected_ ? selectedColor : normalColor; }
    bool Selected() const { return selected_; }
    const HitInfo& Info() const { return info; }

    HitInfo info;
    SelectionCallback selectionChangedCallback;
    QPointer<ToggleGroup> group;

signals:
    void configured();
    void visualsChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Toggle* toggle_;
    QMetaObject::Connection watch_;
    QString round_, score_, time_;
    bool selected_ = false;
};

// The shots of one result over its picture, with a spotlight on the chosen hit.
class ShotBreakdownScreen : public Component {
    Q_OBJECT
    Q_PROPERTY(QString header READ Header NOTIFY headerChanged)
    Q_PROPERTY(QString headerFormat MEMBER headerFormat)
    Q_PROPERTY(QVariant image READ ImageVariant NOTIFY imageChanged)
    Q_PROPERTY(double imageMinimumHeight READ ImageMinimumHeight NOTIFY imageChanged)
    Q_PROPERTY(double imageComponentWidth READ ImageComponentWidth WRITE SetImageComponentWidth NOTIFY imageChanged)
    Q_PROPERTY(double texWidth READ TexWidth NOTIFY imageChanged)
    Q_PROPERTY(ToggleGroup* toggleGroup READ Group CONSTANT)
    Q_PROPERTY(SpotlightController* spotlight MEMBER spotlight)
    Q_PROPERTY(QQmlListProperty<ShotBreakdownRow> rows READ RowList NOTIFY rowsChanged)
    Q_PROPERTY(QString timeFormat MEMBER timeFormat)
    QML_ELEMENT

public:
    explicit ShotBreakdownScreen(QObject* parent = nullptr);

    // A term with one placeholder.
    QString headerFormat = QStringLiteral("REVIEW.BREAKDOWN_HEADER");
    // The rows' time format, as text.
    QString timeFormat = QStringLiteral("{0} sec");
    QPointer<SpotlightController> spotlight;

    void Activate(const ResultPointer& details, int detailsIndex);
    Q_INVOKABLE void Activate(const QVariant& details, int detailsIndex);
    Q_INVOKABLE void Close();
    void HandleSelectionChanged(const HitInfo& info, Toggle* source, bool selected);

    QString Header() const { return header_; }
    QImage Image() const { return image_; }
    QVariant ImageVariant() const { return QVariant::fromValue(image_); }
    double ImageMinimumHeight() const { return minimumHeight_; }
    double ImageComponentWidth() const { return imageComponentWidth_; }
    // The displayed width; a measured width that differs is taken and reported.
    void SetImageComponentWidth(double width);
    double TexWidth() const { return texWidth; }
    ToggleGroup* Group() const { return toggleGroup_; }
    QList<ShotBreakdownRow*> Rows() const { return rows_; }
    QQmlListProperty<ShotBreakdownRow> RowList() { return {this, &rows_}; }

    double texWidth = 0;

signals:
    void headerChanged();
    void imageChanged();
    void rowsChanged();

private:
    void Spotlight(QVector2D textureLocation);
    ToggleGroup* toggleGroup_;
    QList<ShotBreakdownRow*> rows_;
    QString header_;
    QImage image_;
    double imageComponentWidth_ = 0;
    double minimumHeight_ = 0;
    int generation_ = 0;
    // The chosen hit, so that the spotlight follows the picture's width.
    std::optional<QVector2D> spotlit_;
};
