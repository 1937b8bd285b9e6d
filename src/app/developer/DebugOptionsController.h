#pragma once

#include "data/records/UserProfile.h"
#include "ui/dataview/AbstractDataProcessor.h"
#include "ui/popups/ShowToast.h"

#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The developer's information list (who the hub, the profile, the authentication service and
// Facebook think the user is, and the firearms) and the debug switches.
class DebugOptionsController : public AbstractDataProcessor {
    Q_OBJECT
    Q_PROPERTY(ShowToast* toast MEMBER toast)
    Q_PROPERTY(QString toastFormat MEMBER toastFormat)
    // Rows of {name, value, header}; a new list at each change.
    Q_PROPERTY(QVariantList entries READ Entries NOTIFY entriesChanged)
    Q_PROPERTY(bool forceEnableMultitarget READ ForceEnableMultitarget NOTIFY switchesChanged)
    Q_PROPERTY(bool forceKeepTargetsVisible READ ForceKeepTargetsVisible NOTIFY switchesChanged)
    Q_PROPERTY(bool doneWithSetup READ DoneWithSetup NOTIFY switchesChanged)
    Q_PROPERTY(bool hasMigrated READ HasMigrated NOTIFY switchesChanged)
    // Rows of {code, name} of the languages the term tables know.
    Q_PROPERTY(QVariantList languages READ Languages CONSTANT)
    QML_ELEMENT

public:
    using AbstractDataProcessor::AbstractDataProcessor;

    QPointer<ShowToast> toast;
    QString toastFormat = QStringLiteral("{0} is now {1}");

    struct Entry {
        QString name, value;
        bool header = false;
    };
    const QList<Entry>& Rows() const { return rows_; }
    QVariantList Entries() const;

    Q_INVOKABLE void ToggleForceMultitarget();
    Q_INVOKABLE void ToggleForceKeepTargetsVisible();
    Q_INVOKABLE void ToggleDoneWithSetup();
    Q_INVOKABLE void ToggleHasMigrated();
    Q_INVOKABLE void SetLanguage(const QString& language);
    Q_INVOKABLE void SyncFacebookData();
    Q_INVOKABLE void GetFacebookFriends();
    // Puts a row's value on the clipboard; the row then says so.
    Q_INVOKABLE void CopyToClipboard(int row);

    bool ForceEnableMultitarget() const;
    bool ForceKeepTargetsVisible() const;
    bool DoneWithSetup() const;
    bool HasMigrated() const;
    QVariantList Languages() const;

signals:
    void entriesChanged();
    void switchesChanged();

protected:
    bool TryOperation() override;

private:
    void AddHeader(const QString& text);
    void AddRow(const QString& name, const QString& value);
    void Told(const char* setting, bool value);
    void FlipProfile(bool UserProfile::*flag, const char* setting);

    QList<Entry> rows_;
};

// Two sample firearms for a fresh account.
class GunGenerator : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE void GenerateGuns();
};

// Empties the local preference store, the guest copies included.
class DeleteAllPreferences : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE void DeleteAll();
};
