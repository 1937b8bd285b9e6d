// The stored records as the caches read them, and the backend tree's text as its stores take it.
// A record read from any text writes a text that reads back to the same record (an unknown value
// of an enumeration is kept, and reported again), and a tree value once normalised stays as it is.
#include "FuzzSupport.h"

#include "backend/core/JsonTree.h"
#include "data/json/Fields.h"
#include "data/records/Compete.h"
#include "data/records/Firearm.h"
#include "data/records/HitInfo.h"
#include "data/records/MatchPlayerDetails.h"
#include "data/records/SystemConfig.h"
#include "data/records/UserProfile.h"
#include "data/records/UserSession.h"
#include "data/records/UserTemplates.h"
#include "data/social/SocialRecords.h"

namespace {

template <typename T>
std::shared_ptr<T> ReadText(const std::string& text)
{
    const auto parsed = Json::Parse(text, QStringLiteral("fuzz"));
    FUZZ_CHECK(parsed.has_value());
    Json::ReadContext context(QStringLiteral("fuzz"));
    auto record = Json::FromJson<T>(*parsed, context);
    FUZZ_CHECK(record != nullptr);
    return record;
}

// A member that the text lacks takes its default, which may be made afresh (a new id, the time
// of now), so the second writing is the first that must stay as it is.
template <typename T>
void RoundTrip(const Json::Value& value)
{
    Json::ReadContext context(QStringLiteral("fuzz"));
    const auto record = Json::FromJson<T>(value, context);
    if (!record)
        return;
    const std::string first = Json::ToJson(*record).dump();
    const std::string second = Json::ToJson(*ReadText<T>(first)).dump();
    FUZZ_CHECK(Json::ToJson(*ReadText<T>(second)).dump() == second);
}

void Tree(const QByteArray& text)
{
    const auto value = Backend::Json::FromText(text);
    if (!value)
        return;
    QJsonValue normal;
    if (!Backend::Json::Normalise(*value, normal).isEmpty())
        return;
    const QByteArray stored = Backend::Json::ToText(normal);
    const auto reread = Backend::Json::FromText(stored);
    FUZZ_CHECK(reread.has_value());
    QJsonValue twice;
    FUZZ_CHECK(Backend::Json::Normalise(*reread, twice).isEmpty());
    FUZZ_CHECK(Backend::Json::ToText(twice) == stored);
    // Written below a path, it reads back where it was put.
    const Backend::Path path(QStringLiteral("a/b"));
    const QJsonValue root = Backend::Json::SetAt(QJsonValue(), path, normal);
    FUZZ_CHECK(Backend::Json::ToText(Backend::Json::ValueAt(root, path)) == stored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::QuietCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    Tree(text);
    const auto value = Json::Parse(text, QStringLiteral("fuzz"));
    if (!value)
        return 0;
    RoundTrip<UserSession>(*value);
    RoundTrip<UserProfile>(*value);
    RoundTrip<UserTemplates>(*value);
    RoundTrip<Firearm>(*value);
    RoundTrip<HitInfo>(*value);
    RoundTrip<MatchPlayerDetails>(*value);
    RoundTrip<Compete::History>(*value);
    RoundTrip<SystemWide::Config>(*value);
    RoundTrip<FeedPost>(*value);
    RoundTrip<FeedPostComment>(*value);
    RoundTrip<FollowData>(*value);
    RoundTrip<Notification>(*value);
    return 0;
}
