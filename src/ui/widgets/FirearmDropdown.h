#pragma once

#include "data/json/Fields.h"
#include "data/records/Firearm.h"
#include "platform/runtime/Component.h"
#include "ui/popups/StringPopupController.h"
#include "ui/widgets/DropdownControl.h"

#include <QColor>
#include <QPointer>
#include <QVariantMap>

#include <memory>

// The firearm of a template: a first entry for none, the user's firearms as the data hub lists
// them, following that list for its whole life, and a last entry that adds a firearm through the
// text-entry popup. A rebuild keeps the chosen firearm, found again by its id.
class FirearmDropdown : public Component {
    Q_OBJECT
    Q_PROPERTY(DropdownControl* firearmDropdown READ Dropdown CONSTANT)
    Q_PROPERTY(QString unselectedText MEMBER unselectedText)
    Q_PROPERTY(QColor unselectedColor MEMBER unselectedColor)
    Q_PROPERTY(QString addFirearmText MEMBER addFirearmText)
    Q_PROPERTY(StringPopupController* stringPopup MEMBER stringPopup)
    // The popup's terms: {title, placeholder, confirm}.
    Q_PROPERTY(QVariantMap addFirearmConfig READ AddFirearmConfig WRITE SetAddFirearmConfig)
    // The chosen firearm's id, or null.
    Q_PROPERTY(QVariant firearmID READ FirearmID NOTIFY selectionChanged)
    Q_PROPERTY(int addIndex READ AddIndex NOTIFY selectionChanged)
    QML_ELEMENT

public:
    using FirearmPtr = std::shared_ptr<Firearm>;
    explicit FirearmDropdown(QObject* parent = nullptr);

    QString unselectedText = QStringLiteral("WIDGET.FIREARM_NONE");
    QColor unselectedColor = Qt::white;
    QString addFirearmText = QStringLiteral("WIDGET.FIREARM_ADD");
    QPointer<StringPopupController> stringPopup;
    StringPopupController::LocalizedConfig addFirearmConfig{QStringLiteral("WIDGET.FIREARM_ADD_TITLE"),
                                                            QStringLiteral("WIDGET.FIREARM_ADD_PLACEHOLDER"),
                                                            QStringLiteral("WIDGET.ADD")};

    DropdownControl* Dropdown() const { return dropdown_; }
    int AddIndex() const { return dropdown_->Count() - 1; }
    const std::shared_ptr<Json::List<Firearm>>& Firearms() const { return firearms_; }

    // None for the first entry and the add entry.
    FirearmPtr Value() const { return selected_; }
    void SetValue(const FirearmPtr& firearm);
    void SetValueWithoutNotify(const FirearmPtr& firearm);
    Q_INVOKABLE void setValueByID(const QString& id);
    void HandleFirearms(const std::shared_ptr<Json::List<Firearm>>& list);
    Q_INVOKABLE void AddFirearm(const QString& name);

    QVariantMap AddFirearmConfig() const;
    void SetAddFirearmConfig(const QVariantMap& config);
    QVariant FirearmID() const;

signals:
    void selectionChanged();
    // The chosen firearm's id, or null for none.
    void valueChanged(const QVariant& firearmID);

protected:
    void Awake() override;

private:
    void HandleValueChanged(int index);
    FirearmPtr AtOption(int index) const;
    void Raise();

    DropdownControl* dropdown_;
    std::shared_ptr<Json::List<Firearm>> firearms_;
    // The firearm as it was chosen: the list is shared with the cache and may change under it.
    FirearmPtr selected_;
};
