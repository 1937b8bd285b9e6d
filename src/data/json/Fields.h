#pragma once

#include <QDateTime>
#include <QString>
#include <QVector2D>
#include <QVector3D>

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// Records are plain structs that name their stored members once, in stored order:
//
//     struct Shot {
//         int score = 0;
//         std::optional<QString> name;
//         template <typename R, typename V> static void Fields(R& r, V& v) { v("score", r.score); v("name", r.name); }
//     };
//
// The same list drives both directions. Reading is forgiving: a member missing from the stored
// object keeps the record's default, and a member of the wrong type is logged and keeps it too, so
// one bad member never costs the record, and one bad element never costs its list.
namespace Json {

using Value = nlohmann::ordered_json;
template <typename T>
using List = std::vector<std::shared_ptr<T>>;

// Where a read is, for its error lines; counts what went wrong.
class ReadContext {
public:
    explicit ReadContext(QString where) : where_(std::move(where)) {}
    void Error(const char* member, const QString& what);
    int Errors() const { return errors_; }
    const QString& Where() const { return where_; }

private:
    QString where_;
    int errors_ = 0;
};

// Enumerations say which values they know by an IsKnown overload found next to them.
template <typename E>
concept Enumeration = std::is_enum_v<E>;

// A parsed text, or none with an error line when it is not JSON or nests deeper than a record can.
std::optional<Value> Parse(const QByteArray& text, const QString& where);
std::optional<Value> Parse(const std::string& text, const QString& where);
constexpr int MaxDepth = 64;

inline QString ToQString(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
inline std::string ToStd(const QString& s)
{
    return s.toStdString();
}

// --- writing ---------------------------------------------------------------------------------

template <typename T>
Value ToJson(const T& value);

struct Writer {
    Value& out;
    template <typename T>
    void operator()(const char* name, const T& member)
    {
        if constexpr (requires { member.has_value(); } && !std::is_same_v<T, QString>) {
            if (!member.has_value())
                return;
            out[name] = ToJson(*member);
        } else if constexpr (requires {
                                 member.get();
                                 member == nullptr;
                             }) {
            if (!member)
                return;
            out[name] = ToJson(*member);
        } else {
            out[name] = ToJson(member);
        }
    }
};

template <typename T>
Value ToJson(const T& value)
{
    if constexpr (std::is_same_v<T, QString>) {
        return value.toStdString();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (Enumeration<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, QVector2D>) {
        Value v = Value::object();
        v["x"] = value.x();
        v["y"] = value.y();
        return v;
    } else if constexpr (std::is_same_v<T, QVector3D>) {
        Value v = Value::object();
        v["x"] = value.x();
        v["y"] = value.y();
        v["z"] = value.z();
        return v;
    } else if constexpr (requires { value.get(); }) {
        return value ? ToJson(*value) : Value();
    } else if constexpr (requires {
                             value.begin();
                             value.size();
                         }) {
        Value v = Value::array();
        for (const auto& element : value) {
            if constexpr (requires { element.get(); }) {
                if (!element)
                    continue;
            }
            v.push_back(ToJson(element));
        }
        return v;
    } else {
        Value v = Value::object();
        Writer writer{v};
        T::Fields(value, writer);
        return v;
    }
}

// Compact text, as stored.
template <typename T>
std::string Dump(const T& record)
{
    return ToJson(record).dump();
}
// Indented text, for logs.
template <typename T>
QString Pretty(const T& record)
{
    return ToQString(ToJson(record).dump(2));
}

// --- reading ---------------------------------------------------------------------------------

template <typename T>
void Read(const Value& j, T& out, ReadContext& c, const char* member);

struct Reader {
    const Value& in;
    ReadContext& context;
    template <typename T>
    void operator()(const char* name, T& member)
    {
        auto it = in.find(name);
        if (it == in.end())
            return;
        if (it->is_null()) {
            if constexpr (requires { member.reset(); })
                member.reset();
            return;
        }
        Read(*it, member, context, name);
    }
};

const char* TypeName(const Value& j);

template <typename T>
bool ReadInteger(const Value& j, T& out, ReadContext& c, const char* member)
{
    if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > std::uint64_t(std::numeric_limits<T>::max())) {
                c.Error(member, QStringLiteral("the number is out of range"));
                return false;
            }
            out = T(v);
            return true;
        }
        const auto v = j.get<std::int64_t>();
        if (v < std::int64_t(std::numeric_limits<T>::min()) || v > std::int64_t(std::numeric_limits<T>::max())) {
            c.Error(member, QStringLiteral("the number is out of range"));
            return false;
        }
        out = T(v);
        return true;
    }
    // Some writers store whole numbers as decimals.
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // In range before whole: converting a double beyond the type is undefined. The bound above
        // is one past the largest value, which is exact where the largest value itself rounds up.
        if (d >= double(std::numeric_limits<T>::min()) && d < double(std::numeric_limits<T>::max()) + 1.0 &&
            d == std::trunc(d)) {
            out = T(d);
            return true;
        }
    }
    c.Error(member, QStringLiteral("expected a whole number, found %1").arg(QLatin1String(TypeName(j))));
    return false;
}

template <typename T>
void Read(const Value& j, T& out, ReadContext& c, const char* member)
{
    if constexpr (std::is_same_v<T, QString>) {
        if (j.is_string())
            out = ToQString(j.get_ref<const std::string&>());
        else
            c.Error(member, QStringLiteral("expected a text, found %1").arg(QLatin1String(TypeName(j))));
    } else if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean())
            out = j.get<bool>();
        else
            c.Error(member, QStringLiteral("expected true or false, found %1").arg(QLatin1String(TypeName(j))));
    } else if constexpr (Enumeration<T>) {
        using U = std::underlying_type_t<T>;
        U raw{};
        if (!ReadInteger(j, raw, c, member))
            return;
        out = static_cast<T>(raw);
        // An unknown value is kept, so that writing the record back loses nothing.
        if (!IsKnown(out))
            c.Error(member, QStringLiteral("%1 is not a known value").arg(raw));
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(j, out, c, member);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number())
            out = T(j.get<double>());
        else
            c.Error(member, QStringLiteral("expected a number, found %1").arg(QLatin1String(TypeName(j))));
    } else if constexpr (std::is_same_v<T, QVector2D> || std::is_same_v<T, QVector3D>) {
        if (!j.is_object()) {
            c.Error(member, QStringLiteral("expected an object, found %1").arg(QLatin1String(TypeName(j))));
            return;
        }
        float x = out.x(), y = out.y();
        Reader r{j, c};
        r("x", x);
        r("y", y);
        if constexpr (std::is_same_v<T, QVector3D>) {
            float z = out.z();
            r("z", z);
            out = QVector3D(x, y, z);
        } else {
            out = QVector2D(x, y);
        }
    } else if constexpr (requires {
                             out.emplace();
                             out.reset();
                         }) {
        typename T::value_type value{};
        const int before = c.Errors();
        Read(j, value, c, member);
        if (c.Errors() == before)
            out = std::move(value);
    } else if constexpr (requires {
                             out.get();
                             out.reset();
                         }) {
        using R = typename T::element_type;
        if (!out)
            out = std::make_shared<R>();
        Read(j, *out, c, member);
    } else if constexpr (requires { out.push_back(std::declval<typename T::value_type>()); }) {
        if (!j.is_array()) {
            c.Error(member, QStringLiteral("expected a list, found %1").arg(QLatin1String(TypeName(j))));
            return;
        }
        out.clear();
        out.reserve(j.size());
        for (const Value& element : j) {
            using E = typename T::value_type;
            if constexpr (requires(E e) { e.get(); }) {
                // A list element that is no record is dropped alone.
                if (!element.is_object()) {
                    c.Error(member, QStringLiteral("a list element is %1, not a record").arg(TypeName(element)));
                    continue;
                }
                auto made = std::make_shared<typename E::element_type>();
                Read(element, *made, c, member);
                out.push_back(std::move(made));
            } else {
                E value{};
                const int before = c.Errors();
                Read(element, value, c, member);
                if (c.Errors() == before)
                    out.push_back(std::move(value));
            }
        }
    } else {
        if (!j.is_object()) {
            c.Error(member, QStringLiteral("expected a record, found %1").arg(QLatin1String(TypeName(j))));
            return;
        }
        Reader reader{j, c};
        T::Fields(out, reader);
        if constexpr (requires { T::Check(out, c); })
            T::Check(out, c);
    }
}

// A record from a stored object: its defaults, overwritten member by member.
template <typename T>
std::shared_ptr<T> FromJson(const Value& j, ReadContext& c)
{
    if (!j.is_object()) {
        c.Error("", QStringLiteral("expected a record, found %1").arg(QLatin1String(TypeName(j))));
        return nullptr;
    }
    auto record = std::make_shared<T>();
    Read(j, *record, c, "");
    return record;
}

// --- ids and times ---------------------------------------------------------------------------

// A new random id: 36 characters of lower-case hexadecimal, grouped 8-4-4-4-12.
QString NewGuid();
qint64 NowMs();
// Stored milliseconds as a date-time in local time, or in UTC.
QDateTime LocalTime(qint64 ms);
QDateTime UtcTime(qint64 ms);
// Any date-time to stored milliseconds; one without a zone counts as local time.
qint64 ToMs(const QDateTime& time);

} // namespace Json
