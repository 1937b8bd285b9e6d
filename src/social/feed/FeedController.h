#pragma once

#include "data/cache/CachedTable.h"
#include "platform/runtime/Component.h"
#include "social/common/FeedPostHandle.h"
#include "social/feed/ObjectListModel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// One entry of a feed list, as its card's delegate reads it: the picture's size is known from the
// entry, so the card keeps its height while the post and its picture load.
class FeedPostItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant post READ Post CONSTANT)
    Q_PROPERTY(QString postID READ PostID CONSTANT)
    Q_PROPERTY(int imageWidth READ ImageWidth CONSTANT)
    Q_PROPERTY(int imageHeight READ ImageHeight CONSTANT)
    QML_ELEMENT
    QML_UNCREATABLE("Made by the feed")

public:
    explicit FeedPostItem(FeedPostHandle entry) : entry_(std::move(entry)) {}
    const FeedPostHandle& Entry() const { return entry_; }
    QVariant Post() const { return FeedPostHandles::Wrap(entry_); }
    QString PostID() const { return entry_->ID(); }
    int ImageWidth() const { return entry_->imageWidth; }
    int ImageHeight() const { return entry_->imageHeight; }

private:
    FeedPostHandle entry_;
};

// One feed as a list of cards, newest first: the first page when shown, further pages as the last
// card comes into view, additions and removals as they happen, and a prompt when the feed stays
// empty for `emptyPromptDelay` seconds. An entry that only left a page's window (a newer post
// pushed it out) keeps its card. The cards open comments and profiles through the signals.
class FeedController : public Component {
    Q_OBJECT
    Q_PROPERTY(FeedSource source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(int initPostCount MEMBER initPostCount)
    Q_PROPERTY(int loadMoreCount MEMBER loadMoreCount)
    Q_PROPERTY(double emptyPromptDelay MEMBER emptyPromptDelay)
    Q_PROPERTY(bool emptyPromptShown READ EmptyPromptShown NOTIFY emptyPromptChanged)
    // Whether the feed had a table when it was last shown (a guest has none); `checked` once it
    // has been shown.
    Q_PROPERTY(bool hasTable READ HasTable NOTIFY hasTableChanged)
    Q_PROPERTY(bool checked READ Checked NOTIFY hasTableChanged)
    Q_PROPERTY(ObjectListModel* model READ Model CONSTANT)
    QML_ELEMENT

public:
    enum FeedSource { Personal = 0, Following = 1, Managed = 2 };
    Q_ENUM(FeedSource)

    explicit FeedController(QObject* parent = nullptr);
    ~FeedController() override;

    int initPostCount = 10;
    int loadMoreCount = 10;
    double emptyPromptDelay = 1.5;

    // Shows a table that another screen owns and keeps alive while it is shown.
    void Configure(CachedTable<FeedPostReference>* postTable);
    Q_INVOKABLE void Configure(QObject* postTable);
    CachedTable<FeedPostReference>* GetFeedTable() const;

    void HandlePostAdded(const FeedPostHandle& entry);
    void HandlePostRemoved(const FeedPostHandle& entry);
    // The index of the last card in view: the last card asks for the next page.
    Q_INVOKABLE void HandleScrollAreaChanged(int lastVisibleIndex);
    Q_INVOKABLE void ShowComments(const QVariant& post) { emit showComments(post); }
    Q_INVOKABLE void ShowProfile(const QString& userID) { emit showProfile(userID); }
    void CancelEmptyPrompt();
    void ShowEmptyPromptDelayed();

    FeedSource Source() const { return source_; }
    void SetSource(FeedSource source);
    bool EmptyPromptShown() const { return emptyPromptShown_; }
    bool HasTable() const { return hasTable_; }
    bool Checked() const { return checked_; }
    ObjectListModel* Model() const { return model_; }
    // The entries shown, in order.
    QList<FeedPostHandle> Shown() const;

signals:
    void sourceChanged();
    void emptyPromptChanged();
    void hasTableChanged();
    void emptyButtonClick();
    void showComments(const QVariant& post);
    void showProfile(const QString& userID);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int IndexOf(const QString& postID) const;
    void SetHasTable(bool has);
    Routine PromptAfterDelay();

    FeedSource source_ = Following;
    QPointer<CachedTable<FeedPostReference>> postTable_;
    QPointer<CachedTable<FeedPostReference>> listened_;
    ObjectListModel* model_;
    bool emptyPromptShown_ = false;
    bool hasTable_ = false;
    bool checked_ = false;
    RoutineHandle prompt_;
    // Answers of removal checks that come after a deactivation are dropped.
    int generation_ = 0;
};
