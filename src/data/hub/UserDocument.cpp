/*
 * Turns the current user's data into one JSON document and back. Export reads six of the hub's
 * caches into an object with one member each; Import checks and reads all six members before it
 * sets the caches to them. Import returns nullopt on success and otherwise a text key such as
 * DEV.IMPORT_NOT_JSON.
 */
#include "data/hub/UserDocument.h"

#include "data/hub/DataManager.h"

namespace {

// A cache without a value gives an empty array, and null elements are dropped, so the member is an
// array in either case, as ReadList demands.
template <typename T>
Json::Value ListJson(CachedList<T>* cache)
{
    Json::Value array = Json::Value::array();
    if (const auto list = cache->Value())
        for (const auto& element : *list)
            if (element)
                array.push_back(Json::ToJson(*element));
    return array;
}

// nullptr means that the member is not an array, which makes Import refuse the document; an empty
// array gives an empty list and is accepted.
template <typename T>
std::shared_ptr<Json::List<T>> ReadList(const Json::Value& j, const char* member)
{
    if (!j.is_array())
        return nullptr;
    Json::ReadContext context(QStringLiteral("Clipboard document"));
    auto list = std::make_shared<Json::List<T>>();
    Json::Read(j, *list, context, member);
    return list;
}

template <typename T>
std::shared_ptr<T> ReadRecord(const Json::Value& j)
{
    Json::ReadContext context(QStringLiteral("Clipboard document"));
    return Json::FromJson<T>(j, context);
}

} // namespace

namespace UserDocument {

// The names that Import requires. Export and the reads in Import spell them out again, so a new
// member has to be added in all three places.
const QStringList& Members()
{
    static const QStringList members{QStringLiteral("profile"),        QStringLiteral("sessions"),
                                     QStringLiteral("sessionDetails"), QStringLiteral("competeHistory"),
                                     QStringLiteral("templates"),      QStringLiteral("firearms")};
    return members;
}

QString Export()
{
    auto* hub = DataManager::Instance();
    Json::Value document = Json::Value::object();
    const auto profile = hub->UserData->Value();
    document["profile"] = profile ? Json::ToJson(*profile) : Json::Value();
    document["sessions"] = ListJson(hub->Sessions);
    document["sessionDetails"] = ListJson(hub->SessionDetails);
    const auto history = hub->CompeteHistory->Value();
    document["competeHistory"] = history ? Json::ToJson(*history) : Json::Value();
    const auto templates = hub->Templates->Value();
    document["templates"] = templates ? Json::ToJson(*templates) : Json::Value();
    document["firearms"] = ListJson(hub->Firearms);
    return Json::ToQString(document.dump(2));
}

std::optional<QString> Import(const QString& text)
{
    const auto parsed = Json::Parse(text.toUtf8(), QStringLiteral("Clipboard document"));
    if (!parsed || !parsed->is_object())
        return QStringLiteral("DEV.IMPORT_NOT_JSON");
    const Json::Value& document = *parsed;
    // Presence is checked first because the reads below index a const document, which cannot
    // supply a missing member.
    for (const QString& member : Members())
        if (!document.contains(Json::ToStd(member)))
            return QStringLiteral("DEV.IMPORT_INCOMPLETE");

    // Everything is read before anything is written, so a document that is half wrong costs nothing.
    auto profile = ReadRecord<UserProfile>(document["profile"]);
    auto sessions = ReadList<UserSession>(document["sessions"], "sessions");
    auto details = ReadList<MatchPlayerDetails>(document["sessionDetails"], "sessionDetails");
    auto history = ReadRecord<Compete::History>(document["competeHistory"]);
    auto templates = ReadRecord<UserTemplates>(document["templates"]);
    auto firearms = ReadList<Firearm>(document["firearms"], "firearms");
    if (!profile || !sessions || !details || !history || !templates || !firearms)
        return QStringLiteral("DEV.IMPORT_INCOMPLETE");

    auto* hub = DataManager::Instance();
    // The data may come from another account; it becomes this user's own.
    if (hub->UserID())
        profile->id = hub->UserID();
    else if (const auto current = hub->UserData->Value())
        profile->id = current->id;
    // The lists are replaced, not merged: importing a document with 2 firearms over a store of 5
    // leaves the 2 from the document.
    hub->UserData->SetValue(profile);
    hub->Sessions->SetValue(sessions);
    hub->SessionDetails->SetValue(details);
    hub->CompeteHistory->SetValue(history);
    hub->Templates->SetValue(templates);
    hub->Firearms->SetValue(firearms);
    return std::nullopt;
}

} // namespace UserDocument
