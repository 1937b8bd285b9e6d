#pragma once

#include "data/cache/Cache.h"
#include "data/json/Fields.h"

// A cache of one record stored as one JSON object.
template <typename T>
class CachedValue : public Cache<T> {
public:
    using Ptr = typename Cache<T>::Ptr;

    explicit CachedValue(QObject* parent = nullptr) : Cache<T>(parent)
    {
        this->_firebaseWriteOperation = [](Cache<T>& cache) -> QFuture<bool> {
            auto* db = cache.GetDatabase();
            const auto location = cache.GetFirebaseReference();
            if (!db || !location)
                return Answer(false);
            const Ptr value = cache.PeekValue();
            const QByteArray text = value ? QByteArray::fromStdString(Json::Dump(*value)) : QByteArray("null");
            return Acknowledge(db->SetRawJson(*location, text), cache._name());
        };
    }

    QString WriteDataToJSON(const Ptr& value) const override
    {
        return value ? Json::ToQString(Json::Dump(*value)) : QString();
    }

    Ptr ReadData(const QString& text)
    {
        bool unreadable = false;
        return ReadText(text, unreadable);
    }

protected:
    Ptr ReadText(const QString& text, bool& unreadable) override
    {
        if (text.trimmed().isEmpty())
            return nullptr;
        return Parse(text.toUtf8(), unreadable);
    }
    Ptr ReadSnapshot(const Backend::Snapshot& snapshot, bool& unreadable) override
    {
        if (!snapshot.Exists())
            return nullptr;
        return Parse(snapshot.RawJson(), unreadable);
    }

private:
    Ptr Parse(const QByteArray& text, bool& unreadable)
    {
        const auto json = Json::Parse(text, this->name_);
        if (!json || !json->is_object()) {
            if (json)
                qCritical().noquote() << this->name_ + QStringLiteral(": the stored value is not a record");
            unreadable = true;
            return nullptr;
        }
        Json::ReadContext context(this->name_);
        Ptr record = Json::FromJson<T>(*json, context);
        if (this->DebugMode())
            qInfo().noquote()
                << QStringLiteral("%1:\n%2\nFROM\n%3").arg(this->name_, Json::Pretty(*record), QString::fromUtf8(text));
        return record;
    }
};
