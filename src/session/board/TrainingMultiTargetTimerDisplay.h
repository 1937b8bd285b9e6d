#pragma once

#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

// The panel of a board run that shows what the game mode asks for: READY with the call-out, FIRE,
// and the points of the last shot. It holds what is shown; the screen draws it.
class TrainingMultiTargetTimerDisplay : public Component {
    Q_OBJECT
    Q_PROPERTY(State state READ GetState NOTIFY changed)
    Q_PROPERTY(Panel panel READ Shown NOTIFY changed)
    Q_PROPERTY(QString tcoDisplay READ TcoDisplay NOTIFY changed)
    Q_PROPERTY(QString type READ Type NOTIFY changed)
    Q_PROPERTY(QString ctDisplay READ CtDisplay NOTIFY changed)
    Q_PROPERTY(QColor ctColor READ CtColor NOTIFY changed)
    Q_PROPERTY(QString ctColorName READ CtColorName NOTIFY changed)
    Q_PROPERTY(QString score READ Score NOTIFY changed)
    Q_PROPERTY(QString shotTime READ ShotTime NOTIFY changed)
    QML_ELEMENT

public:
    enum class State { Common = 0, RapidFire = 1, None = 2 };
    Q_ENUM(State)
    // The one panel shown at a time.
    enum class Panel { Nothing, Ready, FreeForAll, CallOut, CriticalThinking, Points };
    Q_ENUM(Panel)

    using Component::Component;

    void Setup(const TemplatePointer& session);
    void SetState(State value);
    void ShowReady();
    void ShowReady(const QString& targetText);
    // `colourTerm` names the colour in words: a colour is never the only cue.
    void ShowReady(const QString& typeText, const QString& targetText, const QColor& targetColor,
                   const QString& colourTerm);
    void ShowTCOUI();
    void ShowCTUI();
    void ShowFFAUI();
    void ShowPointsUI(int score, float shotTime);
    void ClearUI();

    State GetState() const { return state; }
    Panel Shown() const { return panel; }
    QString TcoDisplay() const { return tco; }
    QString Type() const { return typeText; }
    QString CtDisplay() const { return ct; }
    QColor CtColor() const { return ctColour; }
    QString CtColorName() const { return ctColourName; }
    QString Score() const { return scoreText; }
    QString ShotTime() const { return timeText; }

signals:
    void changed();

private:
    void Show(Panel value);

    TemplatePointer session;
    State state = State::Common;
    Panel panel = Panel::Nothing;
    QString tco, typeText, ct, ctColourName, scoreText, timeText;
    QColor ctColour;
};
