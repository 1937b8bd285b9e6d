/*
 * Tracks one scene's wanted visibility apart from its load state. SetActive may come before the
 * scene is there: the wish is kept in `active_` and carried out by UpdateActive when the load
 * succeeds.
 */
#include "ui/navigation/ScreenRef.h"

#include "platform/scenes/SceneLoader.h"

#include <QQuickItem>

ScreenRef::ScreenRef(SceneLoader& scenes, QString name, bool active) : scenes_(scenes), name_(std::move(name))
{
    SetActive(active);
    Load();
}

bool ScreenRef::IsLoaded() const
{
    return scenes_.IsLoaded(name_);
}

void ScreenRef::SetActive(bool value)
{
    if (active_ == value)
        return;
    active_ = value;
    if (IsLoaded())
        UpdateActive();
}

void ScreenRef::UpdateActive()
{
    if (QQuickItem* root = scenes_.RootItem(name_)) {
        root->setVisible(active_);
        if (active_)
            root->forceActiveFocus();
    }
    if (active_)
        scenes_.SetCurrentScene(name_);
}

void ScreenRef::Load()
{
    if (IsLoaded() || loading_)
        return;
    qInfo().noquote() << "Loading" << name_;
    // Set before the loader is called, so that an answer given at once is not overwritten
    // afterwards.
    loading_ = true;
    failed_ = false;
    scenes_.LoadScene(name_, [this](bool ok) {
        loading_ = false;
        failed_ = !ok;
        if (ok)
            UpdateActive();
    });
}

void ScreenRef::Unload()
{
    if (!IsLoaded())
        return;
    qInfo().noquote() << "Unloading" << name_;
    scenes_.UnloadScene(name_);
}

bool ScreenRef::HasLoaded()
{
    // Polling this also starts the load of a screen that was unloaded earlier. A failure ends the
    // wait too, so the caller must still check IsLoaded().
    if (!IsLoaded() && !loading_ && !failed_)
        Load();
    return IsLoaded() || failed_;
}
