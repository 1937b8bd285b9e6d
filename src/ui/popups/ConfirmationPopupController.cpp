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
    Activate(std::move(accept), Resolve(c.title), Resolve(c.message), Resolve(c.confirm));
}

void ConfirmationPopupController::activate(const QVariantMap& c, const QJSValue& accept)
{
    if (c.value(QStringLiteral("localized")).toBool()) {
        LocalizedConfig config{Text(c, "title"), Text(c, "message")};
        if (auto confirm = Text(c, "confirm"))
            config.confirm = confirm;
        Activate(config, Wrap(accept));
        return;
    }
    Config config{Text(c, "title"), Text(c, "message")};
    if (auto confirm = Text(c, "confirm"))
        config.confirm = confirm;
    Activate(config, Wrap(accept));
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
    const QVariantMap& config = useFallback ? fallbackConfig : localizedConfig;
    using Popup = ConfirmationPopupController;
    QPointer<ConfirmationPopupActivator> self(this);
    auto raise = [self] {
        if (self)
            emit self->confirm();
    };
    if (useFallback)
        popup->Activate(Popup::Config{Popup::Text(config, "title"), Popup::Text(config, "message"),
                                      Popup::Text(config, "confirm").value_or(QStringLiteral("Yes"))},
                        raise);
    else
        popup->Activate(Popup::LocalizedConfig{Popup::Text(config, "title"), Popup::Text(config, "message"),
                                               Popup::Text(config, "confirm").value_or(QStringLiteral("COMMON.YES"))},
                        raise);
}
