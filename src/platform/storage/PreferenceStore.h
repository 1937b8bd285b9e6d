#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

// The device's local key-value store: whole numbers, decimals and texts, kept in a SQLite file in
// the data folder. Every change is committed when it is made, so nothing waits for a flush.
class PreferenceStore final {
public:
    // Opens or creates the file. A file that is not a sound store is moved aside, under a name that
    // DamagedCopy() reports, and a fresh one is made in its place. Throws when neither can be done.
    explicit PreferenceStore(const QString& filePath);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(const QString& key, int fallback = 0) const;
    double GetFloat(const QString& key, double fallback = 0.0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;
    void SetInt(const QString& key, int value);
    void SetFloat(const QString& key, double value);
    // False when the value could not be stored (a full disk); the old value then stays.
    bool SetString(const QString& key, const QString& value);

    bool HasKey(const QString& key) const;
    void DeleteKey(const QString& key);
    void DeleteAll();
    // Kept for callers that flush at a pause; changes are already on disk.
    void Save() {}

    QString DamagedCopy() const { return damagedCopy_; }

private:
    bool Open();
    bool Store(const QString& key, const QVariant& value);

    QString path_;
    QString connection_;
    QString damagedCopy_;
    QHash<QString, QVariant> values_;
};
