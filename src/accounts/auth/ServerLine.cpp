/*
 * Turns the signals of one connectivity object into properties for the screens, adding a notice
 * for each refused write.
 */
#include "accounts/auth/ServerLine.h"

#include "data/hub/FirebaseManager.h"

ServerLine::ServerLine(QObject* parent) : QObject(parent)
{
    Follow(&FirebaseManager::Instance()->App().Line());
}

void ServerLine::Follow(Backend::Connectivity* line)
{
    // The former object is disconnected first, or its refusals would still be listed here.
    if (line_)
        line_->disconnect(this);
    line_ = line;
    connect(line, &Backend::Connectivity::onlineChanged, this, &ServerLine::offlineChanged);
    connect(line, &Backend::Connectivity::writeRefused, this, [this](const QString& path, const QString&) {
        // The path is for the log; the user is told what it means for them.
        refusals_.append(QVariantMap{{QStringLiteral("id"), QString::number(next_++)}, {QStringLiteral("path"), path}});
        emit refusalsChanged();
    });
    // The new object may stand differently from the former one, so readers must ask again.
    emit offlineChanged();
}

void ServerLine::Dismiss(int index)
{
    if (index < 0 || index >= refusals_.size())
        return;
    refusals_.removeAt(index);
    emit refusalsChanged();
}
