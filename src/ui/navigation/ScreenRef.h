#pragma once

#include <QString>

class SceneLoader;

// One screen the manager knows, by its scene name. Registered once and kept for the whole run.
class ScreenRef final {
public:
    enum class LoadMode { Normal = 0, Persistent = 1, Transient = 2 };

    ScreenRef(SceneLoader& scenes, QString name, bool active);

    const QString& Name() const { return name_; }
    LoadMode loadMode = LoadMode::Normal;
    bool IsActive() const { return active_; }
    bool IsLoaded() const;
    bool IsLoading() const { return loading_; }

    void SetActive(bool value);
    // Shows or hides the scene's root as `active` says; the shown scene becomes the current one.
    void UpdateActive();
    void Load();
    void Unload();
    // Whether a wait on this screen's load may end.
    bool HasLoaded();

private:
    SceneLoader& scenes_;
    QString name_;
    bool active_ = false;
    bool loading_ = false;
    bool failed_ = false;
};
