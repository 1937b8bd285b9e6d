#pragma once

#include "platform/runtime/Component.h"
#include "vision/paper/SingleTargetSelectionPopupController.h"
#include "vision/targets/SingleTargetType.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The button that shows the chosen paper and opens the popup to choose it; the choice is kept on the
// device. Each time the button is shown it raises the stored choice again, or asks for one.
class SingleTargetSelectionButton : public Component {
    Q_OBJECT
    Q_PROPERTY(SingleTargetSelectionPopupController* popup MEMBER popup NOTIFY changed)
    Q_PROPERTY(QString label READ Label NOTIFY changed)
    Q_PROPERTY(QString unsetText MEMBER unsetText NOTIFY changed)
    Q_PROPERTY(QString whiteText MEMBER whiteText NOTIFY changed)
    Q_PROPERTY(QString greyText MEMBER greyText NOTIFY changed)
    Q_PROPERTY(int type READ Type NOTIFY changed) // -1 while unset
    QML_ELEMENT

public:
    static constexpr const char* targetTypePlayerPref = "Targets.SingleTargetType";

    explicit SingleTargetSelectionButton(QObject* parent = nullptr);

    QPointer<SingleTargetSelectionPopupController> popup;
    QString unsetText, whiteText, greyText;

    Q_INVOKABLE void HandleClick();
    void SetTargetType(SingleTargetType targetType);
    void UpdateUI();

    QString Label() const { return label_; }
    int Type() const { return type ? int(*type) : -1; }

signals:
    void targetSelected(int type);
    void changed();

protected:
    void OnEnable() override;

private:
    std::optional<SingleTargetType> type;
    QString label_;
};
