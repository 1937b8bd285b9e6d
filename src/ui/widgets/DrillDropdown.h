#pragma once

#include "platform/runtime/Component.h"
#include "ui/popups/StringPopupController.h"
#include "ui/widgets/DropdownControl.h"

#include <QColor>
#include <QPointer>
#include <QVariantMap>

#include <optional>

// The drill of a template: a first entry for no drill, the built-in drills, the user's own drills
// kept in the local preferences under "drill0", "drill1", ..., and a last entry that adds one
// through the text-entry popup. At most `limit` own drills are read back, so the add entry is
// disabled once there are that many: another would be lost at the next start.
class DrillDropdown : public Component {
    Q_OBJECT
    Q_PROPERTY(DropdownControl* drillDropdown READ Dropdown CONSTANT)
    Q_PROPERTY(QString unselectedText MEMBER unselectedText)
    Q_PROPERTY(QColor unselectedColor MEMBER unselectedColor)
    Q_PROPERTY(QString addText MEMBER addText)
    Q_PROPERTY(StringPopupController* stringPopup MEMBER stringPopup)
    // The popup's terms: {title, placeholder, confirm}.
    Q_PROPERTY(QVariantMap addDrillConfig READ AddDrillConfig WRITE SetAddDrillConfig)
    Q_PROPERTY(QVariant value READ ValueVariant WRITE SetValueVariant NOTIFY selectionChanged)
    Q_PROPERTY(QStringList customDrills READ CustomDrills NOTIFY selectionChanged)
    QML_ELEMENT

public:
    explicit DrillDropdown(QObject* parent = nullptr);

    QString unselectedText = QStringLiteral("WIDGET.DRILL_NONE");
    QColor unselectedColor = Qt::white;
    QString addText = QStringLiteral("WIDGET.DRILL_ADD");
    QPointer<StringPopupController> stringPopup;
    StringPopupController::LocalizedConfig addDrillConfig{QStringLiteral("WIDGET.DRILL_ADD_TITLE"),
                                                          QStringLiteral("WIDGET.DRILL_ADD_PLACEHOLDER"),
                                                          QStringLiteral("WIDGET.ADD")};

    static constexpr int limit = 20;
    static QString NoLoad() { return QStringLiteral("%^2"); }

    DropdownControl* Dropdown() const { return dropdown_; }
    const QStringList& CustomDrills() const { return customDrills_; }
    const QStringList& AllDrills() const { return allDrills_; }
    int Loaded() const { return loaded_; }
    int AddIndex() const { return addIndex_; }

    // None for the first entry and the add entry, else the drill's name.
    std::optional<QString> Value() const;
    void SetValue(const std::optional<QString>& name);
    void SetValueWithoutNotify(const std::optional<QString>& name);
    Q_INVOKABLE void AddAndSelectDrill(const QString& name);

    QVariantMap AddDrillConfig() const;
    void SetAddDrillConfig(const QVariantMap& config);
    QVariant ValueVariant() const;
    void SetValueVariant(const QVariant& value);

signals:
    void selectionChanged();
    // The chosen drill's name, or null for none.
    void valueChanged(const QVariant& value);

protected:
    void Awake() override;

private:
    void LoadCustomDrills();
    void HandleDrills();
    void HandleValueChanged(int index);
    void Raise();

    DropdownControl* dropdown_;
    QMetaObject::Connection choice_;
    QStringList customDrills_;
    QStringList allDrills_;
    int loaded_ = 0;
    int addIndex_ = 0;
};
