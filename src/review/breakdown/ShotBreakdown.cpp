/*
 * Lists the hits of one result as rows and marks the selected hit on the result's picture.
 * Activate() clears what the previous result left, requests the picture and builds the rows. A
 * toggle's change passes through its row's ChangeSelected() to HandleSelectionChanged(), which
 * turns the other rows off and moves the spotlight. The picture may arrive after the rows, so
 * texWidth stays 0 until then and Spotlight() places nothing.
 */
#include "review/breakdown/ShotBreakdown.h"

#include "data/records/MatchPlayerDetails.h"
#include "data/storage/StorageManager.h"
#include "platform/text/Localisation.h"
#include "session/engine/SubSessionPicture.h"

#include <QJSEngine>
#include <QQuickItem>

ShotBreakdownRow::ShotBreakdownRow(QObject* parent) : Component(parent), toggle_(new Toggle(this)) {}

ShotBreakdownRow::~ShotBreakdownRow()
{
    if (group)
        toggle_->SetGroup(nullptr);
}

void ShotBreakdownRow::Configure(const HitInfo& hit, int round, ToggleGroup* toggleGroup, SelectionCallback callback)
{
    info = hit;
    group = toggleGroup;
    selectionChangedCallback = std::move(callback);
    toggle_->SetGroup(toggleGroup);
    round_ = QString::number(round);
    score_ = QString::number(hit.score);
    // Two decimals: 1.5 is shown as "1.50" where the format has "{0}".
    time_ = Localisation::Format(timeFormat, {QString::number(hit.time, 'f', 2)});
    emit configured();
    SetVisuals(false);
}

// Takes a hit as a script object. Missing keys read as 0, and a callback that is not callable is
// left out.
void ShotBreakdownRow::Configure(const QVariantMap& hit, int round, ToggleGroup* toggleGroup, const QJSValue& callback)
{
    HitInfo parsed;
    parsed.score = hit.value(QStringLiteral("score")).toInt();
    parsed.time = hit.value(QStringLiteral("time")).toFloat();
    const QVariantMap at = hit.value(QStringLiteral("textureLocation")).toMap();
    parsed.textureLocation =
        QVector2D(at.value(QStringLiteral("x")).toFloat(), at.value(QStringLiteral("y")).toFloat());
    SelectionCallback forward;
    if (callback.isCallable()) {
        // Hands the script its original map rather than the parsed hit, so fields not read here
        // are passed back too. Without an engine for this row the call is skipped.
        forward = [this, hit, callback](const HitInfo&, Toggle* toggle, bool selected) {
            QJSEngine* engine = qjsEngine(this);
            if (!engine)
                return;
            QJSValue function = callback;
            function.call({engine->toScriptValue(hit), engine->newQObject(toggle), QJSValue(selected)});
        };
    }
    Configure(parsed, round, toggleGroup, std::move(forward));
}

void ShotBreakdownRow::OnEnable()
{
    // Connected only while the row is enabled, so toggle changes made outside that time are not
    // reported.
    watch_ = connect(toggle_, &Toggle::isOnChanged, this, [this] { ChangeSelected(toggle_->IsOn()); });
}

void ShotBreakdownRow::OnDisable()
{
    disconnect(watch_);
}

void ShotBreakdownRow::ChangeSelected(bool selected)
{
    // Runs before the row's own visuals change, so the screen has already turned the other rows
    // off by then.
    if (selectionChangedCallback)
        selectionChangedCallback(info, toggle_, selected);
    SetVisuals(selected);
}

void ShotBreakdownRow::SetVisuals(bool selected)
{
    selected_ = selected;
    emit visualsChanged();
}

ShotBreakdownScreen::ShotBreakdownScreen(QObject* parent) : Component(parent), toggleGroup_(new ToggleGroup(this))
{
    toggleGroup_->SetAllowSwitchOff(true);
}

void ShotBreakdownScreen::Activate(const QVariant& details, int detailsIndex)
{
    Activate(details.value<ResultPointer>(), detailsIndex);
}

void ShotBreakdownScreen::Activate(const ResultPointer& details, int detailsIndex)
{
    // Marks this call's picture request. If result A is opened as 1 and then B as 2, A's late
    // picture still carries 1 and is dropped.
    const int generation = ++generation_;
    qInfo().noquote() << QStringLiteral("Showing ") + (details ? details->ID() : QString());
    header_ = Localisation::Format(Localisation::Text(headerFormat), {QString::number(detailsIndex + 1)});
    emit headerChanged();

    // Another result's picture is never shown under these shots, and no spotlight is placed on a
    // picture that has not arrived.
    image_ = QImage();
    texWidth = 0;
    minimumHeight_ = 0;
    emit imageChanged();
    spotlit_.reset();
    if (spotlight)
        spotlight->Deactivate();
    // Requested after the reset above, so even an immediate answer is not cleared again. Without
    // details the address is empty.
    StorageManager::Instance()->GetPicture(
        details ? details->imageURL.value_or(QString()) : QString(), this, [this, generation](const QImage& picture) {
            if (generation != generation_ || picture.isNull())
                return;
            texWidth = picture.width();
            image_ = picture;
            minimumHeight_ = ImageExtensions::GetDesiredHeight(QSizeF(picture.size()), 0, imageComponentWidth_);
            emit imageChanged();
        });

    // The list is emptied first, so a selection handler that runs while the old toggles leave the
    // group finds no outgoing rows.
    const QList<ShotBreakdownRow*> old = std::exchange(rows_, {});
    for (ShotBreakdownRow* row : old) {
        row->GetToggle()->SetGroup(nullptr);
        row->deleteLater();
    }
    if (details) {
        int round = 1;
        for (const auto& hit : details->sessionHits) {
            // An empty entry uses up no number: a hit, an empty entry and a hit give rounds 1 and
            // 2.
            if (!hit)
                continue;
            auto* row = new ShotBreakdownRow(this);
            // Must be set before Configure(), which formats the time at once.
            row->timeFormat = timeFormat;
            row->Configure(*hit, round++, toggleGroup_, [this](const HitInfo& info, Toggle* source, bool selected) {
                HandleSelectionChanged(info, source, selected);
            });
            // The rows listen to their toggles while this screen is shown.
            row->AttachTo(Item());
            rows_.append(row);
        }
    }
    emit rowsChanged();
    if (Item())
        Item()->setVisible(true);
}

void ShotBreakdownScreen::Close()
{
    if (Item())
        Item()->setVisible(false);
}

void ShotBreakdownScreen::SetImageComponentWidth(double width)
{
    // qFuzzyCompare() is relative and does not work near 0, so both sides are shifted by 1.
    if (qFuzzyCompare(width + 1, imageComponentWidth_ + 1))
        return;
    imageComponentWidth_ = width;
    if (!image_.isNull())
        minimumHeight_ = ImageExtensions::GetDesiredHeight(QSizeF(image_.size()), 0, width);
    emit imageChanged();
    // The spotlight sits in component units, so the remembered texture position is scaled again
    // for the new width.
    if (spotlit_)
        Spotlight(*spotlit_);
}

void ShotBreakdownScreen::Spotlight(QVector2D textureLocation)
{
    if (!spotlight)
        return;
    // A miss is not on the picture, and before the picture arrives there is no scale.
    if (texWidth <= 0 || IsOffPicture(textureLocation)) {
        spotlit_.reset();
        spotlight->Deactivate();
        return;
    }
    spotlit_ = textureLocation;
    // An 800 pixel wide picture in a 400 wide component gives 0.5, so the hit at (200, 100) is
    // marked at (100, 50). One factor serves both axes.
    const double scale = imageComponentWidth_ / texWidth;
    spotlight->Activate(QPointF(scale * textureLocation.x(), scale * textureLocation.y()));
}

void ShotBreakdownScreen::HandleSelectionChanged(const HitInfo& info, Toggle* source, bool selected)
{
    if (selected) {
        for (ShotBreakdownRow* row : rows_) {
            Toggle* toggle = row->GetToggle();
            // Turning another toggle off can bring its row back into this method with `selected`
            // false. The source is on by then, so that inner call leaves the spotlight alone.
            if (toggle != source && toggle->IsOn())
                toggle->SetIsOn(false);
        }
        Spotlight(info.textureLocation);
    } else if (!toggleGroup_->AnyTogglesOn() && spotlight) {
        spotlit_.reset();
        spotlight->Deactivate();
    }
}
