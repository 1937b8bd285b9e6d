/*
 * Keeps the enabled handlers in one static list, in order of activation, and sends a back press to
 * the last entry.
 */
#include "ui/navigation/BackButtonHandler.h"

namespace {
QList<BackButtonHandler*>& Handlers()
{
    static QList<BackButtonHandler*> handlers;
    return handlers;
}
} // namespace

BackButtonHandler::~BackButtonHandler()
{
    Handlers().removeAll(this);
}

void BackButtonHandler::OnEnable()
{
    // Removed first, so that a handler enabled again moves to the end and is not listed twice.
    Handlers().removeAll(this);
    Handlers().append(this);
}

void BackButtonHandler::OnDisable()
{
    Handlers().removeAll(this);
}

const QList<BackButtonHandler*>& BackButtonHandler::ActiveHandlers()
{
    return Handlers();
}

bool BackButtonHandler::DispatchBackKey()
{
    if (Handlers().isEmpty())
        return false;
    emit Handlers().last()->back();
    return true;
}
