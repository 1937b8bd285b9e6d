/*
 * Holds the current share request and whether its sheet is open, and shows both to QML as
 * properties.
 */
#pragma once

#include "platform/device/ShareSheet.h"

#include <QtQml/qqmlregistration.h>

// The desktop has no share sheet: the window draws one that offers to copy, save or mail.
class DesktopShareSheet : public ShareSheet {
    Q_OBJECT
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)
    Q_PROPERTY(QString subject READ Subject NOTIFY openChanged)
    Q_PROPERTY(bool hasFile READ HasFile NOTIFY openChanged)
    Q_PROPERTY(QString suggestedName READ SuggestedName NOTIFY openChanged)
    QML_ANONYMOUS

public:
    using ShareSheet::ShareSheet;
    void Share(const ShareRequest& request) override;

    bool IsOpen() const { return open_; }
    QString Subject() const { return request_.subject; }
    bool HasFile() const { return !request_.filePath.isEmpty(); }
    QString SuggestedName() const { return request_.fileName; }

    Q_INVOKABLE void Copy();
    Q_INVOKABLE bool SaveTo(const QUrl& destination);
    Q_INVOKABLE void Mail();
    Q_INVOKABLE void Close();

signals:
    void openChanged();

private:
    // Set before openChanged, the one signal that refreshes all the properties, so a second Share
    // while open updates the sheet too. It stays after Close until the next Share replaces it.
    ShareRequest request_;
    bool open_ = false;
};
