/*
 * Shows the remaining time as a clock inside a translatable label and signals once the countdown
 * has run out.
 */
#include "accounts/signup/TimeoutCountdown.h"

#include "platform/text/Localisation.h"

namespace UI::UserAuth {

TimeoutCountdown::TimeoutCountdown(QObject* parent) : CountdownCore(parent)
{
    initBeepValue = 0;
    silencesAudio = false;
    // Zero is shown before countdownEnd goes out, so listeners find the label at "00:00".
    connect(this, &CountdownCore::endCountown, this, [this] {
        ShowValue(0);
        emit countdownEnd();
    });
}

QString TimeoutCountdown::Clock(int seconds)
{
    // Negative values count as zero. Minutes do not roll over into hours: 125 gives "02:05", 3600
    // gives "60:00".
    seconds = std::max(seconds, 0);
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void TimeoutCountdown::ShowValue(int seconds)
{
    const QString format =
        countdownLabelFormat.isEmpty() ? QStringLiteral("{0}") : Localisation::Text(countdownLabelFormat);
    const QString text = Localisation::Format(format, {Clock(seconds)});
    if (text == label_)
        return;
    label_ = text;
    emit countdownLabelChanged();
}

} // namespace UI::UserAuth
