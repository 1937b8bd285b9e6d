#pragma once

#include "platform/runtime/Component.h"

#include <QJSValue>

#include <functional>
#include <optional>

// What the three popups share: a panel that is hidden until activated and hides itself when
// answered, and labels that keep their authored text where an activation gives none.
class PopupController : public Component {
    Q_OBJECT
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)

public:
    using Component::Component;
    using Callback = std::function<void()>;

    bool IsShown() const { return shown_; }
    Q_INVOKABLE void Hide();

signals:
    void shownChanged();

protected:
    void Awake() override;
    void OnDisable() override;
    void ShowPanel();
    // Called whenever the panel goes, however it goes.
    virtual void DropCallbacks() = 0;

    // A text that is none leaves the label as it is.
    static void Fill(QString& label, const std::optional<QString>& text);
    static std::optional<QString> Resolve(const std::optional<QString>& term);
    static Callback Wrap(const QJSValue& callback);

public:
    // A member of a config object from QML; none when it is absent or null.
    static std::optional<QString> Text(const QVariantMap& config, const char* key);

private:
    bool shown_ = false;
};
