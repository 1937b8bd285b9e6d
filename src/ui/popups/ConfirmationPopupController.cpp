/*
 * Opens a one-button popup and runs one callback when it is accepted. The config overloads end in
 * the Activate that fills the labels and shows the panel. The activator builds its config from
 * maps held as properties and turns the answer into its confirm signal.
 */
#include "ui/popups/ConfirmationPopupController.h"

void ConfirmationPopupController::Activate(Callback accept, const std::optional<QString>& t,
                                           const std::optional<QString>& m, const std::optional<QString>& c)
{
    Fill(title, t);
    Fill(message, m);
    Fill(confirmText, c);
    emit textsChanged();
    accept_ = std::move(accept);
    ShowPanel();
}

void ConfirmationPopupController::Activate(const Config& c, Callback accept)
{
    Activate(std::move(accept), c.title, c.message, c.confirm);
}

void ConfirmationPopupController::Activate(const LocalizedConfig& c, Callback accept)
{
    // Terms become texts here, once, so a later change of language does not alter labels already
    // filled.
    Activate(std::move(accept), Resolve(c.title), Resolve(c.message), Resolve(c.confirm));
}

namespace {
// Plain texts and terms come from QML in the same shape; a missing confirm keeps the default.
template <typename Config>
Config FromMap(const QVariantMap& map)
{
    // Only title and message are given, so confirm starts from its default member value, "Yes" or
    // "COMMON.YES".
    Config config{PopupController::Text(map, "title"), PopupController::Text(map, "message")};
    if (auto confirm = PopupController::Text(map, "confirm"))
        config.confirm = confirm;
    return config;
}
} // namespace

void ConfirmationPopupController::activate(const QVariantMap& c, const QJSValue& accept)
{
    if (c.value(QStringLiteral("localized")).toBool())
        Activate(FromMap<LocalizedConfig>(c), Wrap(accept));
    else
        Activate(FromMap<Config>(c), Wrap(accept));
}

void ConfirmationPopupController::Accept()
{
    if (auto accept = accept_)
        accept();
    Hide();
}

void ConfirmationPopupActivator::Activate()
{
    if (!popup)
        return;
    // The popup may outlive the activator, so the callback holds a guarded pointer and does
    // nothing once the activator is destroyed.
    QPointer<ConfirmationPopupActivator> self(this);
    auto raise = [self] {
        if (self)
            emit self->confirm();
    };
    using Popup = ConfirmationPopupController;
    // useFallback alone picks the kind of config; a "localized" member in either map is not read
    // here.
    if (useFallback)
        popup->Activate(FromMap<Popup::Config>(fallbackConfig), raise);
    else
        popup->Activate(FromMap<Popup::LocalizedConfig>(localizedConfig), raise);
}
