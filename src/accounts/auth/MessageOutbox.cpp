/*
 * Keeps each message that LoginManager announces and shows it as a notice. The kept messages are
 * the source, and the list for the screen is rebuilt from them after each change, so an index
 * means the same in both. Opening a notice removes it and takes the code from its link: a reset
 * stores the code and opens the form, which ConfirmReset later submits, and otherwise the code is
 * applied as an e-mail verification.
 */
#include "accounts/auth/MessageOutbox.h"

#include "accounts/auth/LoginManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"

#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

MessageOutbox::MessageOutbox(QObject* parent) : QObject(parent)
{
    connect(LoginManager::Instance(), &LoginManager::messageSent, this, &MessageOutbox::Add);
}

// Tries the query's code, then oobCode, and falls back on the last part of the path: a path of
// /verify/abc with neither key gives abc. A path that ends in a slash gives an empty code.
QString MessageOutbox::LinkCode(const QString& link)
{
    const QUrl url(link);
    const QUrlQuery query(url);
    for (const char* key : {"code", "oobCode"}) {
        const QString code = query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
        if (!code.isEmpty())
            return code;
    }
    return url.path().section(QLatin1Char('/'), -1);
}

void MessageOutbox::Add(const Backend::OutgoingMessage& message)
{
    // The id comes from a running counter, not from the position, so it stays with its notice when
    // earlier ones are dismissed.
    kept_.push_back({message, QString::number(next_++)});
    Publish();
}

void MessageOutbox::Publish()
{
    using Kind = Backend::OutgoingMessage::Kind;
    notices_.clear();
    for (const Notice& notice : kept_) {
        const Backend::OutgoingMessage& m = notice.message;
        QString kind, line;
        switch (m.kind) {
        case Kind::SmsCode:
            kind = QStringLiteral("code");
            line = Localisation::Text("OUTBOX.CODE_FOR").arg(m.to, m.code);
            break;
        case Kind::PasswordReset:
            kind = QStringLiteral("reset");
            line = Localisation::Text("OUTBOX.RESET_FOR").arg(m.to);
            break;
        case Kind::EmailVerification:
            kind = QStringLiteral("verify");
            line = Localisation::Text("OUTBOX.VERIFY_FOR").arg(m.to);
            break;
        }
        notices_.append(QVariantMap{{QStringLiteral("id"), notice.id},
                                    {QStringLiteral("kind"), kind},
                                    {QStringLiteral("line"), line},
                                    {QStringLiteral("code"), m.code},
                                    {QStringLiteral("hasLink"), !m.link.isEmpty()}});
    }
    emit noticesChanged();
}

void MessageOutbox::Dismiss(int index)
{
    if (index < 0 || index >= int(kept_.size()))
        return;
    kept_.erase(kept_.begin() + index);
    Publish();
}

void MessageOutbox::OpenLink(int index)
{
    if (index < 0 || index >= int(kept_.size()))
        return;
    // Copied, because Dismiss erases the element and a reference to it would be left dangling.
    const Backend::OutgoingMessage message = kept_[size_t(index)].message;
    Dismiss(index);
    const QString code = LinkCode(message.link);
    if (message.kind == Backend::OutgoingMessage::Kind::PasswordReset) {
        resetCode_ = code;
        SetReset(true, {}, false);
        return;
    }
    // The callback captures nothing of the outbox, so its toast appears even if the outbox is gone
    // by then.
    LoginManager::Instance()->ApplyEmailVerification(code, [](const std::optional<QString>& failure) {
        Runtime::Current().GetDevice().GetToasts()->Show(failure.value_or(Localisation::Text("OUTBOX.VERIFIED")), true);
    });
}

void MessageOutbox::ConfirmReset(const QString& password, const QString& again)
{
    // A closed form, or one whose answer is still awaited, ignores the call, so a second press
    // does not submit the code twice.
    if (!resetOpen_ || resetBusy_)
        return;
    if (password != again) {
        SetReset(true, Localisation::Text("OUTBOX.PASSWORDS_DIFFER"), false);
        return;
    }
    QString reason;
    if (!LoginManager::Instance()->CheckPassword(password, &reason)) {
        SetReset(true, reason, false);
        return;
    }
    // Marked busy before the request goes out, which is what the check at the top relies on.
    SetReset(true, {}, true);
    QPointer<MessageOutbox> self(this);
    LoginManager::Instance()->ConfirmPasswordReset(resetCode_, password, [self](const std::optional<QString>& failure) {
        if (!self)
            return;
        // A failure shows its text and ends the busy state without clearing the code, so the user
        // can try again.
        if (failure) {
            self->SetReset(true, *failure, false);
            return;
        }
        self->resetCode_.clear();
        self->SetReset(false, {}, false);
        Runtime::Current().GetDevice().GetToasts()->Show(Localisation::Text("OUTBOX.PASSWORD_RESET"), true);
    });
}

void MessageOutbox::CloseReset()
{
    resetCode_.clear();
    SetReset(false, {}, false);
}

// Sets the three values together and signals once, so the screen does not see a new error beside
// an old busy state.
void MessageOutbox::SetReset(bool open, const QString& error, bool busy)
{
    resetOpen_ = open;
    resetError_ = error;
    resetBusy_ = busy;
    emit resetChanged();
}
