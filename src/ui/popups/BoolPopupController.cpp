/*
 * Opens a two-button popup and carries the answer back to the caller. The config overloads and the
 * QML entry narrow down to the first Activate, which fills the labels, stores both callbacks and
 * shows the panel. Accept or Reject then runs its callback and closes through Hide.
 */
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
    // Both callbacks are stored before the panel shows, so a shownChanged handler that answers at
    // once reaches the new ones.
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

namespace {
// Plain texts and terms come from QML in the same shape.
template <typename Config>
Config FromMap(const QVariantMap& map)
{
    Config config;
    config.title = PopupController::Text(map, "title");
    config.message = PopupController::Text(map, "message");
    // An absent or null member keeps the config's default, so a map with only a title still gets
    // both button labels.
    if (auto yes = PopupController::Text(map, "yes"))
        config.yes = yes;
    if (auto no = PopupController::Text(map, "no"))
        config.no = no;
    return config;
}
} // namespace

void BoolPopupController::activate(const QVariantMap& c, const QJSValue& accept, const QJSValue& reject)
{
    if (c.value(QStringLiteral("localized")).toBool())
        Activate(FromMap<LocalizedConfig>(c), Wrap(accept), Wrap(reject));
    else
        Activate(FromMap<Config>(c), Wrap(accept), Wrap(reject));
}

void BoolPopupController::Accept()
{
    // Runs a copy, since a callback that hides the popup clears accept_ through DropCallbacks
    // while it is still running.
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
