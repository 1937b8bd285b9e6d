#pragma once

#include "data/records/UserProfile.h"
#include "platform/device/Contacts.h"
#include "platform/runtime/Component.h"
#include "social/people/FollowSuggestion.h"

#include <QQmlListProperty>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

// The follow-all row over the suggestions: how many listed users can still be asked, and whether
// all of them have loaded.
class FollowAllSuggestion : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ Shown NOTIFY changed)
    Q_PROPERTY(bool ready READ Ready NOTIFY changed)
    Q_PROPERTY(int count READ Count NOTIFY changed)
    Q_PROPERTY(QString label READ Label NOTIFY changed)
    QML_ELEMENT
    QML_UNCREATABLE("Made by the find-friends list")

public:
    using QObject::QObject;
    void Configure(std::function<void()> action) { onClick_ = std::move(action); }
    void UpdateDisplay(int count, bool ready);
    Q_INVOKABLE void Click();

    bool Shown() const { return count_ > 0; }
    bool Ready() const { return ready_; }
    int Count() const { return count_; }
    QString Label() const;

signals:
    void changed();

private:
    std::function<void()> onClick_;
    int count_ = 0;
    bool ready_ = false;
};

// Finds other users to follow: with a search text, those whose name begins with it or whose
// phone number is it; without one, suggestions from the user's Facebook friends or from the phone
// numbers of the address book, under a row that asks them all at once. The list is made anew on
// every refresh, and answers meant for an earlier list are dropped.
class FindFriendsController : public Component {
    Q_OBJECT
    Q_PROPERTY(int mode READ Mode WRITE SetSearchMode NOTIFY modeChanged)
    Q_PROPERTY(QString searchText READ SearchText WRITE SetSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool offersFollowAll MEMBER offersFollowAll)
    Q_PROPERTY(QQmlListProperty<FollowSuggestion> rows READ RowList NOTIFY rowsChanged)
    Q_PROPERTY(int rowCount READ RowCount NOTIFY rowsChanged)
    Q_PROPERTY(Prompt prompt READ GetPrompt NOTIFY promptChanged)
    Q_PROPERTY(bool busy READ Busy NOTIFY busyChanged)
    Q_PROPERTY(bool facebookAvailable READ FacebookAvailable CONSTANT)
    Q_PROPERTY(FollowAllSuggestion* followAll READ FollowAll NOTIFY followAllChanged)
    QML_ELEMENT

public:
    enum SearchMode { Facebook = 0, Contacts = 1 };
    Q_ENUM(SearchMode)
    // The row shown in place of suggestions, when there is one.
    enum Prompt { NoPrompt, FacebookBanner, ContactsSearching, ContactsUnsupported, ContactsPermissionDenied };
    Q_ENUM(Prompt)

    explicit FindFriendsController(QObject* parent = nullptr);
    ~FindFriendsController() override;

    bool offersFollowAll = true;

    Q_INVOKABLE void SetFacebook(bool on);
    Q_INVOKABLE void SetContacts(bool on);
    Q_INVOKABLE void SetSearchMode(int mode);
    Q_INVOKABLE void RefreshList();
    Q_INVOKABLE void RefreshList(const QString& searchString);
    // The banner's button: signs in to Facebook, then lists the friends found.
    Q_INVOKABLE void LoginToFacebook();
    // The permission prompt's button.
    Q_INVOKABLE void RequestContactsPermission();
    Q_INVOKABLE void FollowAllListed();

    // A phone number of the address book as it is searched: without "-", white space and
    // brackets, its last 10 characters; none when fewer than 10 remain.
    static std::optional<QString> NormalisePhoneNumber(const QString& number);

    int Mode() const { return mode_; }
    QString SearchText() const { return searchText_; }
    void SetSearchText(const QString& text);
    // The rows shown: those found, but for users who turned private since.
    const QList<FollowSuggestion*>& Rows() const { return listed_; }
    QQmlListProperty<FollowSuggestion> RowList() { return {this, &listed_}; }
    int RowCount() const { return int(listed_.size()); }
    const std::vector<FollowSuggestion*>& Suggestions() const { return suggestionInstances_; }
    Prompt GetPrompt() const { return prompt_; }
    bool Busy() const { return busy_; }
    bool FacebookAvailable() const;
    FollowAllSuggestion* FollowAll() const { return followAllInstance_; }

signals:
    void modeChanged();
    void searchTextChanged();
    void rowsChanged();
    void promptChanged();
    void busyChanged();
    void followAllChanged();
    // A row was tapped: the screen opens that user's profile.
    void profileRequested(const QString& userID);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Found = std::optional<std::vector<std::shared_ptr<CachedValue<UserProfile>>>>;
    void ClearRows();
    void ShowSuggestions();
    void SuggestFacebookFriends();
    void SuggestContacts();
    void SearchContacts(const std::vector<Contact>& contacts);
    std::function<void(const Found&)> AddRows();
    void UpdateFollowAll();
    void UpdateRows();
    void SetPrompt(Prompt prompt);
    void SetBusy(bool busy);
    // Whether an answer asked for in list `generation` still belongs to the shown list.
    bool Current(int generation) const { return generation == generation_ && IsActive(); }

    int mode_ = Facebook;
    QString searchText_;
    std::vector<FollowSuggestion*> suggestionInstances_;
    QList<FollowSuggestion*> listed_;
    FollowAllSuggestion* followAllInstance_ = nullptr;
    Prompt prompt_ = NoPrompt;
    bool busy_ = false;
    int generation_ = 0;
};
