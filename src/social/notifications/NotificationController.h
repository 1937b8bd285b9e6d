#pragma once

#include "data/social/SocialRecords.h"
#include "platform/runtime/Component.h"

#include "data/cache/CachedList.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace UI::Social {

// One row of the notifications screen: the sender's message, the date, the unread mark and, by
// type, an "Accept" or "Go to Post" button. The sender's profile is read on the first
// configuration only, so a row that is configured again keeps what it shows.
class NotificationEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString notificationID READ NotificationID CONSTANT)
    Q_PROPERTY(QString senderID READ SenderID NOTIFY changed)
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString date READ Date NOTIFY changed)
    Q_PROPERTY(bool unread READ Unread NOTIFY changed)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
    Q_PROPERTY(bool buttonShown READ ButtonShown NOTIFY changed)
    Q_PROPERTY(bool buttonEnabled READ ButtonEnabled NOTIFY changed)
    Q_PROPERTY(QString buttonText READ ButtonText NOTIFY changed)
    // The button answers a follow request (rather than opening a post).
    Q_PROPERTY(bool accepts READ Accepts NOTIFY changed)
    Q_PROPERTY(bool accepted READ Accepted NOTIFY changed)
    QML_ELEMENT
    QML_UNCREATABLE("Made by the notifications screen")

public:
    using OpenProfile = std::function<void()>;
    using OpenPost = std::function<void(const QString& postID)>;

    // A message longer than this is cut: a row lays out no more than a few lines.
    static constexpr qsizetype kMaxMessageLength = 280;

    explicit NotificationEntry(const QString& id, QObject* parent = nullptr);
    ~NotificationEntry() override;

    // False for a notification of a type the app does not know: the row is not shown.
    bool Configure(const std::shared_ptr<Notification>& n, OpenProfile openProfile, OpenPost openPost,
                   const QDateTime& now);
    Q_INVOKABLE void ShowProfile();
    Q_INVOKABLE void Click();
    void AcceptFollowRequest();
    // The row went away with its screen: later answers are ignored.
    void Deactivate();

    // "Today at 3:07 PM", or "March 3, 2023 at 3:07 PM" on another day, in the device's culture.
    static QString DateText(const QDateTime& at, const QDateTime& now, const QLocale& locale = QLocale());

    QString NotificationID() const { return id_; }
    QString SenderID() const;
    QString Message() const { return message_; }
    QString Date() const { return date_; }
    bool Unread() const { return notification_ && notification_->unread; }
    bool Loading() const { return loading_; }
    bool ButtonShown() const { return buttonShown_; }
    bool ButtonEnabled() const { return buttonEnabled_; }
    QString ButtonText() const { return buttonText_; }
    bool Accepts() const { return notification_ && notification_->type == NotificationType::FollowRequest_Sent; }
    bool Accepted() const { return accepted_; }
    const std::shared_ptr<Notification>& Record() const { return notification_; }

signals:
    void changed();

private:
    void OnProfileLoad(const std::shared_ptr<UserProfile>& sender);
    Routine Accept();

    QString id_;
    std::shared_ptr<Notification> notification_;
    OpenProfile openProfile_;
    OpenPost openPost_;
    std::shared_ptr<CachedValue<UserProfile>> senderProfileContainer_;
    int profileListener_ = 0;
    bool configured_ = false;
    bool active_ = true;
    QString message_;
    QString date_;
    bool loading_ = false;
    bool buttonShown_ = false;
    bool buttonEnabled_ = true;
    bool accepted_ = false;
    QString buttonText_;
};

// The rows in the order shown, newest first, as the view's model: a row that stays keeps its
// place and its delegate, so only new rows are made.
class NotificationRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the notifications screen")

public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Moves the model to `next` by removing the rows that left and inserting the new ones where
    // they stand; the rows that stay keep their order.
    void Show(const QList<NotificationEntry*>& next);
    const QList<NotificationEntry*>& Rows() const { return rows_; }

private:
    QList<NotificationEntry*> rows_;
};

// The notifications screen: one row per notification of the signed-in user, newest at the top,
// new ones added on top while it is open. Leaving it marks read what it showed.
class NotificationController : public Component {
    Q_OBJECT
    // The view's model (typed as an object, so that QML needs no model type of its own).
    Q_PROPERTY(QObject* rows READ RowObject CONSTANT)
    Q_PROPERTY(int rowCount READ RowCount NOTIFY rowsChanged)
    Q_PROPERTY(bool ready READ Ready NOTIFY rowsChanged)
    Q_PROPERTY(bool loadingPost READ LoadingPost NOTIFY loadingPostChanged)
    QML_ELEMENT

public:
    explicit NotificationController(QObject* parent = nullptr);
    ~NotificationController() override;

    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    void ShowProfile(const Notification& n);
    void ShowPost(const QString& postID);

    NotificationRows* RowModel() { return &rows_; }
    QObject* RowObject() { return &rows_; }
    int RowCount() const { return int(rows_.Rows().size()); }
    bool Ready() const { return ready_; }
    bool LoadingPost() const { return loadingPost_; }
    // The ids of the notifications the screen has shown since it became active.
    const QSet<QString>& Shown() const { return shown_; }

signals:
    void rowsChanged();
    void loadingPostChanged();
    void openProfile(const QString& userID);
    // A feed entry, for the comment screen.
    void openPost(const QVariant& post);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild(const std::shared_ptr<Json::List<Notification>>& list);
    void DestroyRows();
    void SetLoadingPost(bool loading);

    NotificationRows rows_;
    std::map<QString, QPointer<NotificationEntry>> entries_;
    QSet<QString> shown_;
    QPointer<CachedList<Notification>> listened_;
    int listener_ = 0;
    bool ready_ = false;
    bool loadingPost_ = false;
    int postRequest_ = 0;
};

// Marks read the listed notifications among `shown`, by writing their `unread` members alone: a
// notification the screen never showed, or one the list no longer holds, is not touched.
QFuture<bool> MarkShownRead(CachedList<Notification>& notifications, const QSet<QString>& shown);

// The unread badge: the count of unread notifications, "+99" above 99, hidden at none.
class NotificationCounter : public Component {
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
    Q_PROPERTY(QString text READ Text NOTIFY countChanged)
    Q_PROPERTY(bool shown READ Shown NOTIFY countChanged)
    QML_ELEMENT

public:
    using Component::Component;
    ~NotificationCounter() override;

    int Count() const { return count_; }
    bool Shown() const { return count_ > 0; }
    QString Text() const;

signals:
    void countChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCount(int count);

    QPointer<CachedList<Notification>> listened_;
    int listener_ = 0;
    int count_ = 0;
};

} // namespace UI::Social
