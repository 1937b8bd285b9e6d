/*
 * Asks for one line of text and hands it to a callback on confirmation. Activate sets the labels,
 * callback and starting entry, shows the panel and judges the entry; later edits through SetEntry
 * are judged again while the popup is open. ConfirmEntry obeys that verdict, then runs the
 * callback and hides the popup.
 */
#include "ui/popups/StringPopupController.h"

void StringPopupController::Activate(StringCallback callback, const std::optional<QString>& t, const QString& initValue,
                                     const std::optional<QString>& p, const std::optional<QString>& button,
                                     bool allowEmpty)
{
    Fill(title, t);
    Fill(placeholder, p);
    Fill(buttonText, button);
    emit textsChanged();
    callback_ = std::move(callback);
    // Must be set before VerifyValue below, which reads it.
    allowEmpty_ = allowEmpty;
    // Written directly, not through SetEntry, so entryChanged goes out even when the text equals
    // the last entry.
    entry_ = initValue;
    emit entryChanged();
    ShowPanel();
    VerifyValue(initValue);
}

void StringPopupController::Activate(const Config& c, StringCallback callback, const QString& initValue,
                                     bool allowEmpty)
{
    Activate(std::move(callback), c.title, initValue, c.placeholder, c.confirm, allowEmpty);
}

void StringPopupController::Activate(const LocalizedConfig& c, StringCallback callback, const QString& initValue,
                                     bool allowEmpty)
{
    Activate(std::move(callback), Resolve(c.title), initValue, Resolve(c.placeholder), Resolve(c.confirm), allowEmpty);
}

void StringPopupController::activate(const QVariantMap& c, const QJSValue& callback, const QString& initValue,
                                     bool allowEmpty)
{
    StringCallback call;
    if (callback.isCallable())
        call = [callback](const QString& text) mutable { callback.call({text}); };
    if (c.value(QStringLiteral("localized")).toBool()) {
        // This config has no default for confirm, so a missing one keeps the button's present
        // text; the plain config below falls back to "Confirm".
        Activate(LocalizedConfig{Text(c, "title"), Text(c, "placeholder"), Text(c, "confirm")}, std::move(call),
                 initValue, allowEmpty);
        return;
    }
    Config config{Text(c, "title"), Text(c, "placeholder")};
    if (auto confirm = Text(c, "confirm"))
        config.confirm = confirm;
    Activate(config, std::move(call), initValue, allowEmpty);
}

void StringPopupController::SetEntry(const QString& entry)
{
    // An equal text stops here, which ends the loop when a field is bound both ways.
    if (entry_ == entry)
        return;
    entry_ = entry;
    emit entryChanged();
    if (IsShown())
        VerifyValue(entry_);
}

void StringPopupController::VerifyValue(const QString& value)
{
    // Without allowEmpty_, a text of two spaces trims to nothing and is refused, while " a "
    // passes.
    const bool can = allowEmpty_ || !value.trimmed().isEmpty();
    if (can != canApply_) {
        canApply_ = can;
        emit canApplyChanged();
    }
}

void StringPopupController::ConfirmEntry()
{
    // Checked here as well, because QML can call this whatever state the button is in.
    if (!canApply_)
        return;
    // Runs a copy, since a callback that hides the popup clears callback_.
    if (auto callback = callback_)
        callback(entry_); // as typed, not trimmed
    Hide();
}
