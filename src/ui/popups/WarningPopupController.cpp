/*
 * Decides whether the warning stays up when it is enabled, and records the user's agreement.
 * OnEnable weighs three stored preferences; Agree writes the hour and, if asked, the lasting
 * opt-out, and removes the new-login mark. Agree does nothing until SetConfirmed has set the
 * confirmation.
 */
#include "ui/popups/WarningPopupController.h"

#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"

#include <QQuickItem>

namespace {
const QString kLastHour = QStringLiteral("lastWarningTimeHour");
// This key and the next are flags by presence: OnEnable tests HasKey and does not read a value.
const QString kDontShow = QStringLiteral("dontShowWarningAgain");
const QString kNewLogin = QStringLiteral("newLoginWarning");
} // namespace

void WarningPopupController::OnEnable()
{
    PreferenceStore& prefs = Runtime::Current().Preferences();
    const bool dontShow = prefs.HasKey(kDontShow);
    // Never agreed on this device: nothing was shown recently, whatever the hour.
    const bool everAgreed = prefs.HasKey(kLastHour);
    // Without everAgreed the default 0 could pass for an agreement: at 01:00 the difference is 1,
    // below the default frequency of 2.
    const int storedHour = prefs.GetInt(kLastHour, 0);
    // With a frequency of 2 and a stored 14, 15:00 differs by 1 and counts as recent, while 16:00
    // differs by 2 and does not.
    const bool recentlyShown = everAgreed && std::abs(storedHour - now().time().hour()) < hourlyFrequency;
    const bool newLogin = prefs.HasKey(kNewLogin);
    qInfo().noquote() << "Warning recently shown:" << (recentlyShown ? "True" : "False");
    qInfo().noquote() << "Warning new login:" << (newLogin ? "True" : "False");
    // The opt-out wins even over a new login; a new login overrides only the recent agreement.
    if (dontShow || (recentlyShown && !newLogin)) {
        // Hidden on the next turn of the event loop: hiding an item inside its own show is not allowed.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Queued with this object as context, so Qt discards the call if the object is
                // destroyed first.
                if (Item())
                    Item()->setVisible(false);
            },
            Qt::QueuedConnection);
        return;
    }
    emit shownChanged();
}

void WarningPopupController::SetConfirmed(bool confirmed)
{
    if (confirmed_ == confirmed)
        return;
    confirmed_ = confirmed;
    // Taking back the confirmation takes back the opt-out too, and one stateChanged covers both.
    if (!confirmed_)
        dontShowAgain = false;
    emit stateChanged();
}

void WarningPopupController::Agree()
{
    if (!confirmed_)
        return;
    PreferenceStore& prefs = Runtime::Current().Preferences();
    lastWarningTime = now();
    prefs.SetInt(kLastHour, lastWarningTime.time().hour());
    // Ends the new-login exception, so the hour test can hide the warning again.
    prefs.DeleteKey(kNewLogin);
    // Must be read before the reset below clears it.
    if (dontShowAgain)
        prefs.SetInt(kDontShow, 1);
    confirmed_ = false;
    dontShowAgain = false;
    emit stateChanged();
    if (Item())
        Item()->setVisible(false);
    qInfo().noquote() << "lastWarningTimeHour:" << prefs.GetInt(kLastHour);
}
