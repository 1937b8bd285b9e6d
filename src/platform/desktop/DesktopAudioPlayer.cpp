#include "platform/desktop/DesktopAudioPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <algorithm>

DesktopAudioPlayer::~DesktopAudioPlayer()
{
    // Qt's sample cache, shared by the whole process, cannot be torn down at exit while its thread
    // still decodes a clip: it waits for that thread holding the lock the thread needs. So the
    // clips finish loading before the player goes, which takes moments; their news of it comes
    // queued, and is all that is delivered here.
    const auto loading = [this] {
        return std::any_of(effects_.cbegin(), effects_.cend(),
                           [](const QSoundEffect* effect) { return effect->status() == QSoundEffect::Loading; });
    };
    for (QDeadlineTimer deadline(2000); loading() && !deadline.hasExpired();) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QThread::msleep(1);
    }
}

bool DesktopAudioPlayer::Load(const QString& name, const QString& path)
{
    const QUrl source =
        path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
    QSoundEffect*& effect = effects_[name];
    if (!effect)
        effect = new QSoundEffect(this);
    // Loading is asynchronous; a clip asked for before it has loaded starts once it has.
    effect->setSource(source);
    return true;
}

void DesktopAudioPlayer::Start(const QString& name)
{
    playing_ = effects_.value(name);
    if (playing_)
        playing_->play();
}

void DesktopAudioPlayer::Halt()
{
    if (playing_)
        playing_->stop();
    playing_ = nullptr;
}
