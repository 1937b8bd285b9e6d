#pragma once

#include "platform/runtime/Component.h"

#include <QtQml/qqmlregistration.h>

// The steps of a wizard: one panel shown at a time, and a progress bar that glides from the step
// left to the step reached over `progressBarLerpDuration` seconds of the frame clock.
class WizardSteps : public Component {
    Q_OBJECT
    Q_PROPERTY(int currentStep READ CurrentStep NOTIFY stepChanged)
    Q_PROPERTY(int stepCount READ StepCount CONSTANT)
    Q_PROPERTY(double progressValue READ ProgressValue NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ ProgressText NOTIFY stepChanged)
    Q_PROPERTY(double progressBarLerpDuration MEMBER progressBarLerpDuration)
    QML_ANONYMOUS

public:
    WizardSteps(int stepCount, QObject* parent);

    double progressBarLerpDuration = 1.0;

    int CurrentStep() const { return currentStep; }
    int StepCount() const { return stepCount_; }
    // From 1 (the first step) to the step count.
    double ProgressValue() const { return progressValue_; }
    // "2 of 5".
    QString ProgressText() const;

signals:
    void stepChanged();
    void progressChanged();

protected:
    void ShowStep(int step);
    void Update(double deltaTime) override;

    int currentStep = 0;
    int previousStep = 0;

private:
    void SetProgress(double value);

    const int stepCount_;
    double progressBarLerpTimer = 0;
    double progressValue_ = 1;
};
