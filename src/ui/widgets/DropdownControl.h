#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The state of one dropdown as the screen shows it: its option texts, the selected option and
// whether it can be used. A widget fills it; the Dropdown look binds to it and reports each pick.
// Option texts are plain text: a name is never read as markup.
class DropdownControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList options READ Options NOTIFY optionsChanged)
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY interactableChanged)
    // The colour of option 0's text, which the rows use for a value not chosen yet.
    Q_PROPERTY(QColor firstOptionColor READ FirstOptionColor NOTIFY optionsChanged)
    Q_PROPERTY(QList<int> disabledOptions READ DisabledOptions NOTIFY optionsChanged)
    QML_ELEMENT
    QML_UNCREATABLE("A dropdown widget owns its control")

public:
    using QObject::QObject;

    const QStringList& Options() const { return options_; }
    int Count() const { return int(options_.size()); }
    void ClearOptions();
    void AddOptions(const QStringList& options);
    void SetFirstOptionColor(const QColor& color);
    QColor FirstOptionColor() const { return firstOptionColor_; }
    // A disabled option cannot be picked.
    void SetOptionEnabled(int index, bool enabled);
    bool IsOptionEnabled(int index) const { return !disabled_.contains(index); }
    QList<int> DisabledOptions() const { return disabled_; }

    int CurrentIndex() const { return index_; }
    // Selects an option (clamped to the options) and raises `valueChanged` when the selection moved.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // The user picked an option.
    Q_INVOKABLE void Choose(int index);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

signals:
    void optionsChanged();
    void currentIndexChanged();
    void interactableChanged();
    // The selection moved, by the user or by the notifying setter.
    void valueChanged(int index);

private:
    int Clamp(int index) const;
    bool Select(int index);

    QStringList options_;
    QColor firstOptionColor_ = Qt::white;
    QList<int> disabled_;
    int index_ = 0;
    bool interactable_ = true;
};
