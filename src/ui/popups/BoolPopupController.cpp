#include "ui/popups/BoolPopupController.h"

void BoolPopupController::Activate(const std::optional<QString>& t, Callback accept, Callback reject,
                                   const std::optional<QString>& m, const std::optional<QString>& yes,
                                   const std::optional<QString>& no)
{
    Fill(title, t);
    Fill(message, m);
    Fill(trueText, yes);
    Fill(falseText, no);
    emit textsChanged();
    accept_ = std::move(accept);
    reject_ = std::move(reject);
    ShowPanel();
}

void BoolPopupController::Activate(const Config& c, Callback accept, Callback reject)
{
    Activate(c.title, std::move(accept), std::move(reject), c.message, c.yes, c.no);
}

void BoolPopupController::Activate(const LocalizedConfig& c, Callback accept, Callback reject)
{
    Activate(Resolve(c.title), std::move(accept), std::move(reject), Resolve(c.message), Resolve(c.yes), Resolve(c.no));
}

void BoolPopupController::activate(const QVariantMap& c, const QJSValue& accept, const QJSValue& reject)
{
    if (c.value(QStringLiteral("localized")).toBool()) {
        LocalizedConfig config;
        config.title = Text(c, "title");
        config.message = Text(c, "message");
        if (auto yes = Text(c, "yes"))
            config.yes = yes;
        if (auto no = Text(c, "no"))
            config.no = no;
        Activate(config, Wrap(accept), Wrap(reject));
        return;
    }
    Config config;
    config.title = Text(c, "title");
    config.message = Text(c, "message");
    if (auto yes = Text(c, "yes"))
        config.yes = yes;
    if (auto no = Text(c, "no"))
        config.no = no;
    Activate(config, Wrap(accept), Wrap(reject));
}

void BoolPopupController::Accept()
{
    if (auto accept = accept_)
        accept();
    Hide();
}

void BoolPopupController::Reject()
{
    if (auto reject = reject_)
        reject();
    Hide();
}
