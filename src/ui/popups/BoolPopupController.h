/*
 * Declares a popup with two answers, each with its own callback. Plain and localised configs both
 * end in the Activate that takes separate texts. Accept and Reject are the ways to answer; closing
 * with Hide runs neither callback.
 */
#pragma once

#include "ui/popups/PopupController.h"

#include <QtQml/qqmlregistration.h>

// The yes/no popup.
class BoolPopupController : public PopupController {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title NOTIFY textsChanged)
    Q_PROPERTY(QString message MEMBER message NOTIFY textsChanged)
    Q_PROPERTY(QString trueText MEMBER trueText NOTIFY textsChanged)
    Q_PROPERTY(QString falseText MEMBER falseText NOTIFY textsChanged)
    QML_ELEMENT

public:
    struct Config {
        std::optional<QString> title, message, yes = QStringLiteral("Yes"), no = QStringLiteral("No");
    };
    // Localisation terms, resolved when the popup opens.
    struct LocalizedConfig {
        std::optional<QString> title, message, yes = QStringLiteral("COMMON.YES"), no = QStringLiteral("COMMON.NO");
    };

    using PopupController::PopupController;

    // A text given as none leaves its label unchanged, so it keeps whatever an earlier activation
    // put there.
    void Activate(const std::optional<QString>& title, Callback accept, Callback reject,
                  const std::optional<QString>& message, const std::optional<QString>& trueText,
                  const std::optional<QString>& falseText);
    void Activate(const Config& config, Callback accept, Callback reject);
    void Activate(const LocalizedConfig& config, Callback accept, Callback reject);
    // From QML: a config object of texts, or of terms with `localized`.
    Q_INVOKABLE void activate(const QVariantMap& config, const QJSValue& accept = {}, const QJSValue& reject = {});

    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Reject();

    QString title, message, trueText, falseText;

signals:
    void textsChanged();

protected:
    // Runs on closing, also when the popup goes with its screen, so a later Accept finds nothing
    // to call.
    void DropCallbacks() override { accept_ = nullptr; }

private:
    Callback accept_, reject_; // the reject callback lasts until the next activation
};
