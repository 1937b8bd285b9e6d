/*
 * Turns stored text into a JSON tree and supplies helpers for read errors, ids and times. Both
 * Parse overloads go through ParseBytes, which measures the nesting first and parses second, and
 * gives no value and one logged line when either step fails. Errors found later, while records are
 * read from the tree, go through ReadContext::Error.
 */
#include "data/json/Fields.h"

#include <QDebug>
#include <QUuid>

namespace Json {

void ReadContext::Error(const char* member, const QString& what)
{
    // Read compares this count before and after an element to decide whether to keep it, so every
    // reported error must raise it.
    ++errors_;
    // An empty or null name means the error concerns the whole record, as in FromJson.
    if (member && *member)
        qCritical().noquote() << where_ + QStringLiteral(": member \"") + QLatin1String(member) +
                                     QStringLiteral("\": ") + what;
    else
        qCritical().noquote() << where_ + QStringLiteral(": ") + what;
}

const char* TypeName(const Value& j)
{
    return j.type_name();
}

namespace {

// Deeper nesting than any record has is refused before the parser sees it, so that a hostile text
// cannot exhaust the stack of code that walks the tree.
bool NestsTooDeep(const char* data, size_t size)
{
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < size; ++i) {
        const char ch = data[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                inString = false;
            continue;
        }
        if (ch == '"') {
            inString = true;
        } else if (ch == '{' || ch == '[') {
            // With MaxDepth at 64, the 64th open bracket passes and the 65th is refused.
            if (++depth > MaxDepth)
                return true;
        } else if (ch == '}' || ch == ']') {
            --depth;
        }
    }
    return false;
}

std::optional<Value> ParseBytes(const char* data, size_t size, const QString& where)
{
    if (NestsTooDeep(data, size)) {
        qCritical().noquote() << where + QStringLiteral(": the stored text nests deeper than %1 levels").arg(MaxDepth);
        return std::nullopt;
    }
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    Value parsed = Value::parse(data, data + size, nullptr, false);
    if (parsed.is_discarded()) {
        qCritical().noquote() << where + QStringLiteral(": the stored text is not JSON");
        return std::nullopt;
    }
    return parsed;
}

} // namespace

std::optional<Value> Parse(const QByteArray& text, const QString& where)
{
    return ParseBytes(text.constData(), size_t(text.size()), where);
}

std::optional<Value> Parse(const std::string& text, const QString& where)
{
    return ParseBytes(text.data(), text.size(), where);
}

QString NewGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

qint64 NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QDateTime LocalTime(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
}

QDateTime UtcTime(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

qint64 ToMs(const QDateTime& time)
{
    return time.toMSecsSinceEpoch();
}

} // namespace Json
