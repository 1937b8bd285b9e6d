/*
 * Resolves terms to texts through Qt's translators and swaps the table behind them. Two are
 * installed: the current language's table and a recorder that hears only of terms the table lacks.
 * SetLanguage() replaces the table and refreshes QML before it emits languageChanged, and Choose()
 * also saves the code. For an unknown term Text() returns the term itself, while Lookup() returns
 * no value.
 */
#include "platform/text/Localisation.h"

#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>

// Asked last, after every table has failed: remembers the term and reports it once.
class Localisation::MissingTermRecorder final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (context && *context)
            return {}; // Qt's own texts, not terms of the app
        const QString term = QString::fromUtf8(sourceText);
        if (!missing.contains(term)) {
            missing.insert(term);
            qWarning().noquote() << "Missing term" << term;
        }
        // An empty answer means "not found", so qtTrId() falls back to the term itself.
        return {};
    }
    bool isEmpty() const override { return false; }
    mutable QSet<QString> missing;
};

namespace {
const QString kChosen = QStringLiteral("Localisation/Language");
}

Localisation::Localisation(PreferenceStore* preferences, QObject* parent)
    : QObject(parent),
      translator_(std::make_unique<QTranslator>()),
      recorder_(std::make_unique<MissingTermRecorder>()),
      preferences_(preferences)
{
    // Qt asks the translator installed last first, so the recorder goes in before the table.
    // SetLanguage() reinstalls only the table, which keeps this order.
    QCoreApplication::installTranslator(recorder_.get());
    QCoreApplication::installTranslator(translator_.get());
}

Localisation::~Localisation()
{
    QCoreApplication::removeTranslator(translator_.get());
    QCoreApplication::removeTranslator(recorder_.get());
}

bool Localisation::SetLanguage(const QString& code)
{
    if (!Languages().contains(code))
        return false;
    if (code == language_)
        return true;
    // Loaded into a separate translator, so a failure leaves the current language working.
    auto next = std::make_unique<QTranslator>();
    if (!next->load(QStringLiteral(":/i18n/quorvalen_%1.qm").arg(code))) {
        qCritical().noquote() << "The terms of the language" << code << "could not be loaded";
        return false;
    }
    QCoreApplication::removeTranslator(translator_.get());
    translator_ = std::move(next);
    QCoreApplication::installTranslator(translator_.get());
    language_ = code;
    // The table, language_ and the default locale are all new before the retranslation, because
    // bindings evaluated again there may read any of them.
    QLocale::setDefault(QLocale(code));
    if (engine_)
        engine_->retranslate();
    emit languageChanged();
    return true;
}

bool Localisation::Choose(const QString& code)
{
    if (!SetLanguage(code))
        return false;
    // Also reached when the code is already current, so confirming the running language stores it
    // as the user's choice.
    if (preferences_)
        preferences_->SetString(kChosen, code);
    return true;
}

QString Localisation::ChosenLanguage() const
{
    return preferences_ ? preferences_->GetString(kChosen) : QString();
}

QString Localisation::NativeName(const QString& code) const
{
    QString name = QLocale(code).nativeLanguageName();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

// A text equal to its own term counts as unknown. A miss passes through the recorder as well and
// so appears in MissingTerms().
std::optional<QString> Localisation::Lookup(const char* term)
{
    const QString text = qtTrId(term);
    if (text.isEmpty() || text == QLatin1String(term))
        return std::nullopt;
    return text;
}

QString Localisation::Text(const char* term)
{
    return qtTrId(term);
}

QString Localisation::Text(const QString& term)
{
    return term.isEmpty() ? QString() : qtTrId(term.toUtf8().constData());
}

QString Localisation::Format(QString format, const QStringList& values)
{
    // One pass, so that a value holding "{1}" (a user's name) is not filled in turn.
    QString out;
    out.reserve(format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'{') {
            // With "{0} s" and the value "1.25", close is 2 and index is 0; the value is added and
            // the loop goes on after the brace. Anything else, such as "{x}", an index beyond the
            // values or an unclosed brace, is copied as it stands.
            const qsizetype close = format.indexOf(u'}', i + 1);
            bool ok = false;
            const int index = close > i ? format.mid(i + 1, close - i - 1).toInt(&ok) : -1;
            if (ok && index >= 0 && index < values.size()) {
                out += values[index];
                i = close;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

QSet<QString> Localisation::MissingTerms() const
{
    return recorder_->missing;
}

Localisation* Localisation::create(QQmlEngine*, QJSEngine*)
{
    Localisation* table = &Runtime::Current().Text();
    // Keeps the QML engine from deleting an object that the runtime owns.
    QJSEngine::setObjectOwnership(table, QJSEngine::CppOwnership);
    return table;
}
