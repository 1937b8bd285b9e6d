/*
 * Declares a popup that collects one line of text, with the entry and its verdict open to QML as
 * properties. Each activation replaces the callback and starts the entry from initValue.
 * ConfirmEntry passes the entry on; closing with Hide drops the callback without a call.
 */
#pragma once

#include "ui/popups/PopupController.h"

#include <QtQml/qqmlregistration.h>

// The one-line text entry. Its apply button stays disabled on an empty or blank entry unless
// empty entries are allowed.
class StringPopupController : public PopupController {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title NOTIFY textsChanged)
    Q_PROPERTY(QString placeholder MEMBER placeholder NOTIFY textsChanged)
    Q_PROPERTY(QString buttonText MEMBER buttonText NOTIFY textsChanged)
    Q_PROPERTY(QString entry READ Entry WRITE SetEntry NOTIFY entryChanged)
    Q_PROPERTY(bool canApply READ CanApply NOTIFY canApplyChanged)
    QML_ELEMENT

public:
    using StringCallback = std::function<void(const QString&)>;
    struct Config {
        std::optional<QString> title, placeholder, confirm = QStringLiteral("Confirm");
    };
    struct LocalizedConfig {
        std::optional<QString> title, placeholder, confirm;
    };

    using PopupController::PopupController;

    void Activate(StringCallback callback, const std::optional<QString>& title, const QString& initValue,
                  const std::optional<QString>& placeholder, const std::optional<QString>& button, bool allowEmpty);
    void Activate(const Config& config, StringCallback callback, const QString& initValue, bool allowEmpty);
    void Activate(const LocalizedConfig& config, StringCallback callback, const QString& initValue, bool allowEmpty);
    Q_INVOKABLE void activate(const QVariantMap& config, const QJSValue& callback, const QString& initValue = {},
                              bool allowEmpty = false);

    Q_INVOKABLE void ConfirmEntry();
    // Judges the text it is given, not the stored entry, and signals only when the verdict
    // changes.
    void VerifyValue(const QString& value);

    QString Entry() const { return entry_; }
    // Stores a new text at any time but updates canApply only while the popup is shown; the next
    // Activate judges its own initValue.
    void SetEntry(const QString& entry);
    bool CanApply() const { return canApply_; }

    QString title, placeholder, buttonText;

signals:
    void textsChanged();
    void entryChanged();
    void canApplyChanged();

protected:
    void DropCallbacks() override { callback_ = nullptr; }

private:
    StringCallback callback_;
    QString entry_;
    // Set by each activation and kept until the next.
    bool allowEmpty_ = false;
    // Closing does not reset it, so it holds the last verdict until the next activation judges
    // again.
    bool canApply_ = false;
};
