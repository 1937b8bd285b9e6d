#pragma once

#include "data/cache/Cache.h"
#include "data/json/Fields.h"

#include <QSet>

#include <map>

// A cache of a list of records stored as one JSON object whose member names are the element ids.
//
// A whole-list write touches only the elements this cache has seen (read, pushed or written), so
// an element another phone added meanwhile survives it; a seen element that left the list is
// removed. An element that cannot be read is skipped, and stays stored as it was, in the database
// and in the guest copy alike. An id that is not a sound database key is never written.
template <typename T>
class CachedList : public Cache<Json::List<T>> {
    using Base = Cache<Json::List<T>>;

public:
    using Ptr = typename Base::Ptr;
    using Element = std::shared_ptr<T>;

    // The single-element write; the default writes the element's JSON at its child of the node.
    std::function<QFuture<bool>(CachedList<T>&, const Element&)> _firebasePushOperation;

    explicit CachedList(QObject* parent = nullptr) : Base(parent)
    {
        this->_firebaseWriteOperation = [](Cache<Json::List<T>>& cache) {
            return static_cast<CachedList<T>&>(cache).WriteSeen();
        };
        _firebasePushOperation = [](CachedList<T>& list, const Element& element) -> QFuture<bool> {
            auto* db = list.GetDatabase();
            const auto location = list.GetFirebaseReference();
            if (!db || !location)
                return Answer(false);
            return Acknowledge(
                db->SetRawJson(location->Child(element->ID()), QByteArray::fromStdString(Json::Dump(*element))),
                list._name());
        };
    }

    static bool IsSoundID(const QString& id) { return !id.trimmed().isEmpty() && Backend::Path::IsValidKey(id); }

    // Appends the element and writes it alone (unbound: the whole guest copy).
    QFuture<bool> Push(const Element& element)
    {
        if (!element || element->ID().trimmed().isEmpty()) {
            qCritical().noquote() << QStringLiteral("Cannot push a null value or one without an ID!");
            return Answer(false);
        }
        if (!IsSoundID(element->ID())) {
            qCritical().noquote() << this->name_ + QStringLiteral(": Refusing the id \"%1\", which is no database key")
                                                       .arg(element->ID());
            return Answer(false);
        }
        qWarning().noquote() << QStringLiteral("%1: Pushing object of ID %2!\n%3")
                                    .arg(this->name_, element->ID(), Json::Pretty(*element));
        ListToAddTo()->push_back(element);
        if (this->IsFirebaseWriteOK()) {
            QFuture<bool> outcome = Answer(true);
            seen_.insert(element->ID());
            if (_firebasePushOperation)
                outcome = _firebasePushOperation(*this, element);
            this->InvokeListeners();
            return outcome;
        }
        qInfo().noquote() << this->name_ + QStringLiteral(": Not set up to push to Firebase; saving to local "
                                                          "preference store");
        return this->WriteChanges();
    }

    // Adds an element to the list in memory and counts it as seen, for a write the caller makes
    // itself together with others; the caller notifies the listeners once that write is made.
    void AppendStaged(const Element& element)
    {
        ListToAddTo()->push_back(element);
        seen_.insert(element->ID());
    }

    // The first element of this id in the current list, or none; never waits.
    Element Get(const QString& id)
    {
        const Ptr list = this->Value();
        if (!list)
            return nullptr;
        for (const Element& element : *list)
            if (element && element->ID() == id)
                return element;
        return nullptr;
    }
    // Answered after the current delivery, or the next one.
    void Get(const QString& id, QObject* receiver, std::function<void(const Element&)> callback)
    {
        this->AddOneTimeListener(receiver, [id, callback](const Ptr& list) {
            Element found;
            if (list)
                for (const Element& element : *list)
                    if (element && element->ID() == id) {
                        found = element;
                        break;
                    }
            callback(found);
        });
    }

    QString WriteDataToJSON(const Ptr& value) const override
    {
        std::string text;
        QSet<QString> written;
        if (value)
            for (const Element& element : *value)
                if (element && IsSoundID(element->ID())) {
                    AddMember(text, element->ID(), Json::Dump(*element));
                    written.insert(element->ID());
                }
        // Elements that could not be read stay in the copy as they were.
        for (const auto& [id, raw] : unreadable_)
            if (!written.contains(id))
                AddMember(text, id, raw);
        if (text.empty())
            return QString();
        text.insert(text.begin(), '{');
        text += '}';
        return Json::ToQString(text);
    }

    // The guest copy with `added` (appended to the list already) in it. When the stored copy is
    // the one this cache last read or wrote and the elements are new to it, they are spliced onto
    // it, so that a save does not write out every element again; otherwise the whole list.
    GuestEdit GuestTextWith(const std::vector<Element>& added, bool newToTheList) const
    {
        if (newToTheList && this->GuestTextIsCurrent()) {
            const QString& stored = this->KnownGuestText();
            std::string members;
            for (const Element& element : added)
                if (element && IsSoundID(element->ID()))
                    AddMember(members, element->ID(), Json::Dump(*element));
            const QString text = Json::ToQString(members);
            if (text.isEmpty())
                return {QString(), true, stored.size(), stored.size()};
            if (stored.isEmpty())
                return {QLatin1Char('{') + text + QLatin1Char('}'), true, 0, 0};
            const qsizetype last = stored.size() - 1;
            qsizetype before = last - 1;
            while (before > 0 && stored.at(before).isSpace())
                --before;
            if (stored.at(last) == QLatin1Char('}') && before > 0 && stored.at(before) != QLatin1Char('{'))
                return {QLatin1Char(',') + text + QLatin1Char('}'), true, stored.size(), last};
        }
        return GuestEdit::Whole(WriteDataToJSON(this->value_));
    }

    // Whether the list, or the part of its copy that could not be read, has an element of this id.
    bool Holds(const QString& id) { return Get(id) || unreadable_.contains(id); }

    // Parses a guest copy's text; no elements give none.
    Ptr ReadData(const QString& text)
    {
        bool unreadable = false;
        return this->ReadText(text, unreadable);
    }

    bool HasSeen(const QString& id) const { return seen_.contains(id); }

protected:
    Ptr ReadText(const QString& text, bool& unreadable) override
    {
        unreadable_.clear();
        if (text.trimmed().isEmpty())
            return nullptr;
        const auto json = Json::Parse(text.toUtf8(), this->name_);
        if (!json || !json->is_object()) {
            unreadable = true;
            return nullptr;
        }
        return ReadMembers(*json, false);
    }

    Ptr ReadSnapshot(const Backend::Snapshot& snapshot, bool& unreadable) override
    {
        unreadable_.clear();
        seen_.clear();
        if (!snapshot.Exists())
            return nullptr;
        const auto json = Json::Parse(snapshot.RawJson(), this->name_);
        if (!json || !json->is_object()) {
            unreadable = true;
            return nullptr;
        }
        return ReadMembers(*json, true);
    }

    void DropValue() override
    {
        Base::DropValue();
        seen_.clear();
        unreadable_.clear();
    }

private:
    // The list to append to. While the first fetch is under way there is none yet: the element
    // waits in a list of its own, which the delivery then replaces.
    Ptr ListToAddTo()
    {
        if (!this->Value())
            this->value_ = std::make_shared<Json::List<T>>();
        return this->value_;
    }

    // `"id":json`, after a comma when the text has members already.
    static void AddMember(std::string& text, const QString& id, const std::string& json)
    {
        if (!text.empty())
            text += ',';
        text += Json::Value(id.toStdString()).dump();
        text += ':';
        text += json;
    }

    static bool StoresItsID(const Json::Value& stored, const QString& id)
    {
        for (const char* member : {"id", "_id"})
            if (const auto found = stored.find(member); found != stored.end() && found->is_string())
                return Json::ToQString(found->template get<std::string>()) == id;
        return false;
    }

    Ptr ReadMembers(const Json::Value& object, bool fromDatabase)
    {
        auto list = std::make_shared<Json::List<T>>();
        list->reserve(object.size());
        const bool debug = this->DebugMode();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString key = Json::ToQString(it.key());
            Json::ReadContext context(this->name_ + QLatin1Char('/') + key);
            Element element = Json::FromJson<T>(it.value(), context);
            if (!element) {
                unreadable_[key] = it.value().dump();
                continue;
            }
            // Stored without a text id (left out, or a null that the tree drops), an element is known
            // by its key, so that it keeps the one id it was given and what names it still finds it.
            if constexpr (requires { element->SetID(key); })
                if (!StoresItsID(it.value(), element->ID()))
                    element->SetID(key);
            if (fromDatabase)
                seen_.insert(element->ID());
            if (debug)
                qInfo().noquote() << QStringLiteral("Loading %1:%2\n\nFROM\n\n%3")
                                         .arg(this->name_, Json::Pretty(*element), Json::ToQString(it.value().dump()));
            list->push_back(std::move(element));
        }
        if (list->empty())
            return nullptr;
        return list;
    }

    // Every listed element at its id, and a removal for each seen one that left the list.
    QFuture<bool> WriteSeen()
    {
        auto* db = this->GetDatabase();
        const auto location = this->GetFirebaseReference();
        if (!db || !location)
            return Answer(false);
        Backend::Updates updates;
        QSet<QString> listed;
        if (this->value_)
            for (const Element& element : *this->value_) {
                if (!element || !IsSoundID(element->ID())) {
                    qCritical().noquote()
                        << this->name_ + QStringLiteral(": Not writing an element without a sound id");
                    continue;
                }
                if (listed.contains(element->ID()))
                    continue;
                listed.insert(element->ID());
                updates.append({element->ID(), ToQJson(Json::Dump(*element))});
            }
        for (const QString& id : std::as_const(seen_))
            if (!listed.contains(id))
                updates.append({id, QJsonValue(QJsonValue::Null)});
        seen_ = listed;
        if (updates.isEmpty())
            return Answer(true);
        return Acknowledge(db->Update(*location, updates), this->name_);
    }

    QSet<QString> seen_;
    std::map<QString, std::string> unreadable_;
};
