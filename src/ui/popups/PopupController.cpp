/*
 * Shows and hides a popup's panel and turns activation input into texts and callbacks. The shown_
 * flag ties ShowPanel, Hide and OnDisable together: whichever closing comes first clears it, drops
 * the callbacks and signals, and a later one does neither.
 */
#include "ui/popups/PopupController.h"

#include "platform/text/Localisation.h"

#include <QQuickItem>

void PopupController::Awake()
{
    if (Item())
        Item()->setVisible(false);
}

void PopupController::ShowPanel()
{
    if (QQuickItem* panel = Item()) {
        panel->setVisible(true);
        panel->forceActiveFocus();
    }
    // Activating an open popup again swaps its texts and callbacks but sends no second
    // shownChanged.
    if (!shown_) {
        shown_ = true;
        emit shownChanged();
    }
}

void PopupController::Hide()
{
    if (QQuickItem* panel = Item())
        panel->setVisible(false);
    if (shown_) {
        shown_ = false;
        // Dropped before the signal, so a handler that activates the popup again keeps its new
        // callbacks.
        DropCallbacks();
        emit shownChanged();
    }
}

void PopupController::OnDisable()
{
    // Hidden with its screen: the same as being closed.
    if (shown_) {
        shown_ = false;
        DropCallbacks();
        emit shownChanged();
    }
}

void PopupController::Fill(QString& label, const std::optional<QString>& text)
{
    if (text)
        label = *text;
}

std::optional<QString> PopupController::Resolve(const std::optional<QString>& term)
{
    if (!term || term->isEmpty())
        return std::nullopt;
    return Localisation::Lookup(term->toUtf8().constData());
}

PopupController::Callback PopupController::Wrap(const QJSValue& callback)
{
    // Anything but a function, such as undefined, gives an empty callback, which the controllers
    // test for before calling.
    if (!callback.isCallable())
        return {};
    return [callback]() mutable { callback.call(); };
}

std::optional<QString> PopupController::Text(const QVariantMap& config, const char* key)
{
    auto it = config.find(QLatin1String(key));
    if (it == config.end() || it->isNull())
        return std::nullopt;
    // Other types are converted: the number 5 becomes "5".
    return it->toString();
}
