/*
 * Keeps the current step and moves the progress bar towards it: ShowStep restarts the glide and
 * turns frame updates on, and Update turns them off again when the bar has arrived.
 */
#include "accounts/signup/WizardSteps.h"

#include "platform/text/Localisation.h"

#include <QDebug>

#include <algorithm>

WizardSteps::WizardSteps(int stepCount, QObject* parent) : Component(parent), stepCount_(stepCount) {}

QString WizardSteps::ProgressText() const
{
    return QString::number(currentStep + 1) + Localisation::Text("PROGRESSBAR.OF") + QString::number(stepCount_);
}

void WizardSteps::ShowStep(int step)
{
    // Steps outside the range stay on the first or last one.
    step = std::clamp(step, 0, stepCount_ - 1);
    progressBarLerpTimer = 0;
    previousStep = currentStep;
    currentStep = step;
    qInfo().noquote() << QStringLiteral("currentStep: ") + QString::number(currentStep);
    SetReceivesUpdates(true);
    emit stepChanged();
}

void WizardSteps::Update(double deltaTime)
{
    // A duration of zero or less jumps straight to the end, which also avoids the division below.
    if (progressBarLerpDuration <= 0 || progressBarLerpTimer > progressBarLerpDuration || previousStep == currentStep) {
        SetProgress(currentStep + 1);
        SetReceivesUpdates(false);
        return;
    }
    const double t = std::clamp(progressBarLerpTimer / progressBarLerpDuration, 0.0, 1.0);
    // Halfway from step 1 to step 2 this gives 1 + 1 + 0.5 = 2.5.
    SetProgress(1 + previousStep + (currentStep - previousStep) * t);
    progressBarLerpTimer += deltaTime;
}

void WizardSteps::SetProgress(double value)
{
    if (qFuzzyCompare(progressValue_, value))
        return;
    progressValue_ = value;
    emit progressChanged();
}
