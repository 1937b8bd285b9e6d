/*
 * Fills a list of people to follow. Blank search text brings suggestions from Facebook friends or
 * the phone's contacts, and other text starts searches by name and phone number. RefreshList
 * begins each round: it raises generation_, clears the rows, stops running searches and starts the
 * sources. Results come back through callbacks made by AddRows, which append rows only while their
 * generation is current. Signals from the rows then update the listed rows and the count on the
 * follow-all row.
 */
#include "social/people/FindFriendsController.h"

#include "accounts/auth/FacebookManager.h"
#include "data/cache/CachedValue.h"
#include "data/hub/DataManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"
#include "ui/glue/AndroidPermissionManager.h"

#include <QPointer>
#include <QRegularExpression>

namespace {
// The Facebook session, where this run has one (a test may run without).
FacebookManager* FacebookSession()
{
    return Runtime::Current().Services().HasTemplate(FacebookManager::Name()) ? FacebookManager::Instance() : nullptr;
}
} // namespace

void FollowAllSuggestion::UpdateDisplay(int count, bool ready)
{
    // Called on every change of a row, so the signal is kept for a real difference.
    if (count == count_ && ready == ready_)
        return;
    count_ = count;
    ready_ = ready;
    emit changed();
}

QString FollowAllSuggestion::Label() const
{
    // Only a count of exactly 1 takes the singular; 0 and 2 both take the plural.
    return Localisation::Format(
        Localisation::Text("PEOPLE.FOLLOW_ALL_COUNT"),
        {QString::number(count_), Localisation::Text(count_ == 1 ? "PEOPLE.ATHLETE" : "PEOPLE.ATHLETES")});
}

void FollowAllSuggestion::Click()
{
    // ready_ is false while a listed row is not ready, so a press before that has no effect.
    if (Shown() && ready_ && onClick_)
        onClick_();
}

FindFriendsController::FindFriendsController(QObject* parent) : Component(parent)
{
    // Without the installation's Facebook settings the friends cannot be had: suggest contacts.
    if (!FacebookAvailable())
        mode_ = Contacts;
}

FindFriendsController::~FindFriendsController()
{
    // A QPointer is cleared only in the QObject base destructor, so the raised generation is what
    // makes callbacks stale while this object is being torn down.
    ++generation_;
}

bool FindFriendsController::FacebookAvailable() const
{
    auto* facebook = FacebookSession();
    return facebook && facebook->IsConfigured();
}

// Keeps the last ten characters once spaces, hyphens and brackets are gone, which drops a country
// code: "+1 (555) 010-0123" becomes "5550100123". A shorter number such as "555-0100" gives
// nothing.
std::optional<QString> FindFriendsController::NormalisePhoneNumber(const QString& number)
{
    static const QRegularExpression separators(QStringLiteral("[-\\s()]"));
    QString digits = QString(number).remove(separators);
    if (digits.size() > 10)
        digits = digits.right(10);
    if (digits.size() != 10)
        return std::nullopt;
    return digits;
}

// Switching off does nothing by itself: the mode changes when the other choice is switched on.
void FindFriendsController::SetFacebook(bool on)
{
    if (on)
        SetSearchMode(Facebook);
}

void FindFriendsController::SetContacts(bool on)
{
    if (on)
        SetSearchMode(Contacts);
}

void FindFriendsController::SetSearchMode(int mode)
{
    if (mode != Facebook && mode != Contacts)
        return;
    if (mode_ != mode) {
        mode_ = mode;
        emit modeChanged();
    }
    // Choosing the current mode again also reloads the list; only the signal is limited to a real
    // change.
    if (IsActive())
        RefreshList();
}

void FindFriendsController::SetSearchText(const QString& text)
{
    if (text == searchText_)
        return;
    searchText_ = text;
    emit searchTextChanged();
    if (IsActive())
        RefreshList(text);
}

void FindFriendsController::OnEnable()
{
    RefreshList(searchText_);
}

void FindFriendsController::OnDisable()
{
    // Answers already on their way carry the old number and are dropped, even where stopping the
    // searches does not reach them, as with the Facebook and contacts requests.
    ++generation_;
    DataManager::Instance()->StopAllSearches();
    SetBusy(false);
}

// Hidden rows leave listed_ but stay in suggestionInstances_, which keeps track of them until
// ClearRows.
void FindFriendsController::UpdateRows()
{
    listed_.clear();
    for (FollowSuggestion* row : suggestionInstances_)
        if (row->IsListed())
            listed_ << row;
    emit rowsChanged();
}

void FindFriendsController::RefreshList()
{
    RefreshList(searchText_);
}

void FindFriendsController::RefreshList(const QString& searchString)
{
    // Raised before anything is started, since the callbacks made below copy the new number. Text
    // of spaces alone counts as blank and leads to the suggestions.
    ++generation_;
    ClearRows();
    DataManager* hub = DataManager::Instance();
    hub->StopAllSearches();
    if (searchString.trimmed().isEmpty()) {
        ShowSuggestions();
        return;
    }
    hub->SearchByName(searchString, AddRows(), false);
    hub->SearchByPhoneNumber(searchString, AddRows(), false);
    hub->SearchByPhoneNumber(searchString, AddRows(), true);
}

void FindFriendsController::ClearRows()
{
    // The members are emptied before any signal goes out, so whoever reacts to it already sees a
    // list without these rows.
    std::vector<FollowSuggestion*> rows = std::exchange(suggestionInstances_, {});
    FollowAllSuggestion* followAll = std::exchange(followAllInstance_, nullptr);
    SetPrompt(NoPrompt);
    UpdateRows();
    emit followAllChanged();
    // Gone once the view has let go of them.
    for (FollowSuggestion* row : rows) {
        // Disconnected before being disabled, so a signal sent while disabling does not come back
        // into UpdateRows or UpdateFollowAll.
        row->disconnect(this);
        row->SetEnabled(false);
        row->deleteLater();
    }
    if (followAll)
        followAll->deleteLater();
}

void FindFriendsController::ShowSuggestions()
{
    // Made before the sources start, so that the first results find a follow-all row to update.
    if (offersFollowAll) {
        followAllInstance_ = new FollowAllSuggestion(this);
        followAllInstance_->Configure([this] { FollowAllListed(); });
        emit followAllChanged();
    }
    if (mode_ == Facebook)
        SuggestFacebookFriends();
    else
        SuggestContacts();
}

// The login state and the friend ids arrive in separate callbacks, and each checks the generation
// again because the list may have been refreshed in between. With no ids the list stays empty and
// no prompt is set.
void FindFriendsController::SuggestFacebookFriends()
{
    FacebookManager* facebook = FacebookSession();
    if (!facebook)
        return;
    QPointer<FindFriendsController> self(this);
    const int generation = generation_;
    facebook->IsLoggedIn([self, generation, facebook](bool loggedIn) {
        if (!self || !self->Current(generation))
            return;
        if (!loggedIn) {
            self->SetPrompt(FacebookBanner);
            return;
        }
        facebook->GetFriendIDs([self, generation](const std::optional<QStringList>& ids) {
            if (!self || !self->Current(generation) || !ids || ids->isEmpty())
                return;
            DataManager::Instance()->SearchByFacebookID(*ids, self->AddRows());
        });
    });
}

void FindFriendsController::LoginToFacebook()
{
    FacebookManager* facebook = FacebookSession();
    if (!facebook || busy_)
        return;
    SetBusy(true);
    QPointer<FindFriendsController> self(this);
    // Checked against IsActive rather than the generation, so a login still counts when the list
    // was refreshed meanwhile. The busy flag is cleared first, whatever the outcome, or the next
    // attempt would be refused.
    facebook->Login([self](const std::optional<FacebookManager::LoginResult>& result) {
        if (self)
            self->SetBusy(false);
        if (!result || !result->accessToken || !self || !self->IsActive()) {
            qWarning().noquote() << QStringLiteral("Facebook login failed for some reason; aborting.");
            return;
        }
        DataManager* hub = DataManager::Instance();
        if (hub->UserData) {
            hub->UserData->Value()->facebookID = result->accessToken->userId;
            hub->UserData->WriteChanges();
        }
        self->RefreshList();
    });
}

void FindFriendsController::SuggestContacts()
{
    // Permission is requested only if the system supports contacts and no refusal is recorded;
    // otherwise the matching prompt is all that is set.
    AndroidPermissionManager& permissions = AndroidPermissionManager::Instance();
    if (!permissions.SystemSupportsContacts())
        SetPrompt(ContactsUnsupported);
    else if (permissions.GetUserDeniedContacts())
        SetPrompt(ContactsPermissionDenied);
    else
        RequestContactsPermission();
}

void FindFriendsController::RequestContactsPermission()
{
    // Clears the rows without raising the generation, so the callbacks below still belong to the
    // round that RefreshList began.
    ClearRows();
    QPointer<FindFriendsController> self(this);
    const int generation = generation_;
    AndroidPermissionManager::Instance().GetContactsPermissions([self, generation](bool granted) {
        qInfo().noquote() << QStringLiteral("Success: ") + (granted ? QStringLiteral("True") : QStringLiteral("False"));
        if (!self || !self->Current(generation))
            return;
        if (!granted) {
            // Starting over leads back to the checks in SuggestContacts, where a recorded refusal
            // sets the denied prompt.
            self->RefreshList();
            return;
        }
        self->SetPrompt(ContactsSearching);
        Runtime::Current().GetDevice().GetContacts().Load([self, generation](const Contacts::Book& book) {
            // Logged ahead of the generation check, so a failed load is reported even if the list
            // has moved on.
            if (!book.error.isEmpty())
                qCritical().noquote() << book.error;
            if (!self || !self->Current(generation))
                return;
            // The searching prompt is removed on failure too, which then leaves an empty list.
            self->SetPrompt(NoPrompt);
            if (book.error.isEmpty())
                self->SearchContacts(book.contacts);
        });
    });
}

void FindFriendsController::SearchContacts(const std::vector<Contact>& contacts)
{
    ClearRows();
    // The permission request took the follow-all row with the prompts; the contacts found get one.
    if (offersFollowAll) {
        followAllInstance_ = new FollowAllSuggestion(this);
        followAllInstance_->Configure([this] { FollowAllListed(); });
        emit followAllChanged();
    }
    DataManager* hub = DataManager::Instance();
    for (const Contact& contact : contacts) {
        // Every usable number gets its own search, so a contact with three of them can start
        // three, and rows appear as the answers arrive.
        for (const QString& number : contact.phoneNumbers) {
            if (const std::optional<QString> searched = NormalisePhoneNumber(number)) {
                qInfo().noquote() << QStringLiteral("Checking ") + *searched;
                hub->SearchByPhoneNumber(*searched, AddRows(), false);
            } else {
                qInfo().noquote() << QStringLiteral("Skipping ") + number;
            }
        }
    }
}

// The callback carries the generation in which it was made: one made in round 4 adds nothing once
// round 5 has begun. A null result is ignored as well.
std::function<void(const FindFriendsController::Found&)> FindFriendsController::AddRows()
{
    QPointer<FindFriendsController> self(this);
    const int generation = generation_;
    return [self, generation](const Found& found) {
        if (!self || !found || generation != self->generation_)
            return;
        for (const auto& profile : *found) {
            const QString id = profile->GetID().value_or(QString());
            auto* row = new FollowSuggestion(
                profile,
                [self, id] {
                    if (self)
                        emit self->profileRequested(id);
                },
                self);
            self->suggestionInstances_.push_back(row);
            // Connected before Configure, so that changes signalled during it are not missed.
            connect(row, &FollowSuggestion::changed, self, &FindFriendsController::UpdateFollowAll);
            connect(row, &FollowSuggestion::hidden, self, [self] {
                self->UpdateRows();
                self->UpdateFollowAll();
            });
            row->Configure(self->Item());
        }
        // Done once for the whole batch, after its rows are in place.
        self->UpdateRows();
        self->UpdateFollowAll();
    };
}

// With three listed rows, of which two can be asked and one is not ready, the display gets a count
// of 2 and ready false. With none listed it gets 0 and true.
void FindFriendsController::UpdateFollowAll()
{
    if (!followAllInstance_)
        return;
    int count = 0;
    bool ready = true;
    // A row whose user turned private is no longer shown, so it is neither counted nor asked.
    for (FollowSuggestion* row : suggestionInstances_) {
        if (!row->IsListed())
            continue;
        count += row->CanRequestFollow();
        ready &= row->IsReady();
    }
    followAllInstance_->UpdateDisplay(count, ready);
}

void FindFriendsController::FollowAllListed()
{
    // Loops over a copy, because a request may make a row signal and so lead to changes in the
    // member list. Rows cleared meanwhile are deleted later, so the copied pointers hold through
    // the loop.
    for (FollowSuggestion* row : std::vector<FollowSuggestion*>(suggestionInstances_))
        if (row->IsListed())
            row->TryRequestFollow();
}

void FindFriendsController::SetPrompt(Prompt prompt)
{
    if (prompt_ == prompt)
        return;
    prompt_ = prompt;
    emit promptChanged();
}

void FindFriendsController::SetBusy(bool busy)
{
    if (busy_ == busy)
        return;
    busy_ = busy;
    emit busyChanged();
}
