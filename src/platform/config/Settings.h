#pragma once

#include <QJsonObject>
#include <QString>

// Addresses and client ids that differ between installations, from the --settings file.
// A missing value is empty: the control that needs it is hidden.
class Settings final {
public:
    Settings() = default;
    // Throws std::runtime_error naming the fault when the file cannot be read or is not a JSON object.
    static Settings FromFile(const QString& path);

    QString Value(const QString& key) const { return values_.value(key).toString(); }
    bool Has(const QString& key) const { return !Value(key).isEmpty(); }
    void Set(const QString& key, const QString& value) { values_.insert(key, value); }

private:
    QJsonObject values_;
};
