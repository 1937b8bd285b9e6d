/*
 * Declares a notice with a single answer and a helper that opens it from QML properties. The
 * controller keeps its callback from activation until the popup closes. The helper points at a
 * controller it does not own and chooses between plain texts and terms.
 */
#pragma once

#include "ui/popups/PopupController.h"

#include <QtQml/qqmlregistration.h>

// The one-button notice.
class ConfirmationPopupController : public PopupController {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title NOTIFY textsChanged)
    Q_PROPERTY(QString message MEMBER message NOTIFY textsChanged)
    Q_PROPERTY(QString confirmText MEMBER confirmText NOTIFY textsChanged)
    QML_ELEMENT

public:
    struct Config {
        std::optional<QString> title, message, confirm = QStringLiteral("Yes");
    };
    // Holds terms, not texts; Resolve looks each one up on activation, and an empty term leaves
    // its label alone.
    struct LocalizedConfig {
        std::optional<QString> title, message, confirm = QStringLiteral("COMMON.YES");
    };

    using PopupController::PopupController;

    void Activate(Callback accept, const std::optional<QString>& title, const std::optional<QString>& message,
                  const std::optional<QString>& confirmText);
    void Activate(const Config& config, Callback accept);
    void Activate(const LocalizedConfig& config, Callback accept);
    Q_INVOKABLE void activate(const QVariantMap& config, const QJSValue& accept = {});
    Q_INVOKABLE void Accept();

    QString title, message, confirmText;

signals:
    void textsChanged();

protected:
    // Closing without Accept comes through here too, and discards the callback without running it.
    void DropCallbacks() override { accept_ = nullptr; }

private:
    Callback accept_;
};

// Opens a one-button popup from a binding in a screen, and raises `confirm` when it is answered.
class ConfirmationPopupActivator : public QObject {
    Q_OBJECT
    Q_PROPERTY(ConfirmationPopupController* popup MEMBER popup)
    Q_PROPERTY(QVariantMap fallbackConfig MEMBER fallbackConfig)
    Q_PROPERTY(QVariantMap localizedConfig MEMBER localizedConfig)
    Q_PROPERTY(bool useFallback MEMBER useFallback)
    QML_ELEMENT

public:
    using QObject::QObject;
    Q_INVOKABLE void Activate();

    // Turns null when the popup is destroyed, and Activate then does nothing.
    QPointer<ConfirmationPopupController> popup;
    QVariantMap fallbackConfig, localizedConfig;
    // True opens the popup with fallbackConfig as plain texts, false with localizedConfig as
    // terms.
    bool useFallback = true;

signals:
    void confirm();
};
