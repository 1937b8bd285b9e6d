#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <map>

class QQmlEngine;
class QQmlComponent;
class QQmlIncubator;
class QQuickItem;

// Loads screens: each scene is one QML file, named like the scene with '-' read as '_', created
// asynchronously beside the scenes already loaded and hidden until it is shown.
class SceneLoader final : public QObject {
    Q_OBJECT

public:
    SceneLoader(QQmlEngine& engine, QObject* parent = nullptr);
    ~SceneLoader() override;

    // Folders (resource or file addresses) searched in order for a scene's file.
    void AddSceneFolder(const QUrl& folder);
    // The item that loaded scenes are placed in.
    void SetHost(QQuickItem* host);

    // Calls back with true once the scene is loaded, or with false when it cannot be.
    void LoadScene(const QString& name, std::function<void(bool)> done);
    void UnloadScene(const QString& name);
    bool IsLoaded(const QString& name) const;
    bool IsLoading(const QString& name) const;

    QString CurrentScene() const { return current_; }
    void SetCurrentScene(const QString& name);
    // A scene has one root item.
    QQuickItem* RootItem(const QString& name) const;
    QStringList LoadedScenes() const;

signals:
    void sceneLoaded(const QString& name);
    void currentSceneChanged(const QString& name);

private:
    struct Loading;
    QUrl Locate(const QString& name) const;
    void Finish(const QString& name, QObject* object, const QString& error);

    QQmlEngine& engine_;
    QPointer<QQuickItem> host_;
    QList<QUrl> folders_;
    std::map<QString, QPointer<QQuickItem>> loaded_;
    std::map<QString, std::unique_ptr<Loading>> loading_;
    QString current_;
};
