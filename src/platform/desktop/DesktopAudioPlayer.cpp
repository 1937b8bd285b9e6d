#include "platform/desktop/DesktopAudioPlayer.h"

#include <QSoundEffect>
#include <QUrl>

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
