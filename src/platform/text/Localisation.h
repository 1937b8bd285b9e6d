#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

#include <memory>

class PreferenceStore;
class QQmlEngine;

// The localisation table: the current language, the languages there are, and terms resolved to
// texts with "{0}"-style parameters. Changing the language retranslates every shown text at once.
class Localisation : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ Language NOTIFY languageChanged)
    Q_PROPERTY(QStringList languages READ Languages CONSTANT)
    QML_ELEMENT
    QML_SINGLETON

public:
    // Not default-constructible, so that QML asks create() for the runtime's own. The user's
    // choice is kept in `preferences`.
    Localisation(PreferenceStore* preferences, QObject* parent);
    ~Localisation() override;

    QString Language() const { return language_; }
    QStringList Languages() const { return {QStringLiteral("en"), QStringLiteral("es")}; }
    // Loads the language's terms; false for a language the app does not have.
    Q_INVOKABLE bool SetLanguage(const QString& code);
    // The user's choice: applied at once and kept for the next start.
    Q_INVOKABLE bool Choose(const QString& code);
    QString ChosenLanguage() const;
    // The language's own name for itself ("English", "Español").
    Q_INVOKABLE QString NativeName(const QString& code) const;

    // A term's text, or none when the term is unknown.
    static std::optional<QString> Lookup(const char* term);
    static QString Text(const char* term);
    static QString Text(const QString& term);
    static QString Format(QString format, const QStringList& values);

    void SetEngine(QQmlEngine* engine) { engine_ = engine; }
    // Terms asked for that no table holds; a journey fails on any.
    QSet<QString> MissingTerms() const;

    static Localisation* create(QQmlEngine*, QJSEngine*);

signals:
    void languageChanged();

private:
    class MissingTermRecorder;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<MissingTermRecorder> recorder_;
    PreferenceStore* preferences_ = nullptr;
    QQmlEngine* engine_ = nullptr;
    QString language_;
};
