/*
 * Turns a scene's name into a hidden item under the host while the event loop keeps running.
 * LoadScene() finds the QML file and stores a Loading record, which holds the component being
 * compiled and is itself the incubator that creates the object from it. Success and failure both
 * end in Finish(), which takes the record out of loading_, files a good item in loaded_ and
 * reports from a later event. loaded_ holds guarded pointers, so an item destroyed elsewhere
 * counts as not loaded.
 */
#include "platform/scenes/SceneLoader.h"

#include "platform/runtime/Component.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QTimer>

namespace {

// Creates objects a slice at a time between events, with or without a window.
class SliceController final : public QObject, public QQmlIncubationController {
public:
    SliceController()
    {
        // A zero interval fires whenever the event loop has handled what was waiting, so input and
        // painting get their turn between slices.
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] { Slice(); });
    }

protected:
    void incubatingObjectCountChanged(int count) override
    {
        // The timer runs only while something is being created; otherwise it would keep the event
        // loop busy for nothing.
        if (count > 0)
            timer_.start();
        else
            timer_.stop();
    }

private:
    // The limit is in milliseconds and bounds how long one slice may hold up the events behind it.
    void Slice() { incubateFor(8); }
    QTimer timer_;
};

} // namespace

// One pending load, with the callbacks of all callers who asked for the scene meanwhile. The
// component lives here because creation needs it until the incubator is done.
struct SceneLoader::Loading final : QQmlIncubator {
    Loading(SceneLoader& loader, QString name) : QQmlIncubator(Asynchronous), loader(loader), name(std::move(name)) {}
    void statusChanged(Status status) override
    {
        if (status == Ready)
            loader.Finish(name, object(), {});
        else if (status == Error)
            loader.Finish(name, nullptr, component ? component->errorString() : QString());
    }
    SceneLoader& loader;
    QString name;
    std::unique_ptr<QQmlComponent> component;
    std::vector<std::function<void(bool)>> callbacks;
};

SceneLoader::SceneLoader(QQmlEngine& engine, QObject* parent) : QObject(parent), engine_(engine)
{
    // Asynchronous creation advances only when a controller drives it; one that the engine already
    // has is kept.
    if (!engine_.incubationController()) {
        auto* controller = new SliceController;
        controller->setParent(this);
        engine_.setIncubationController(controller);
    }
}

SceneLoader::~SceneLoader()
{
    // The items are children of the host, not of the loader, so they would outlive it if they were
    // not deleted here.
    for (auto& [name, item] : loaded_)
        delete item.data();
    loading_.clear();
}

void SceneLoader::AddSceneFolder(const QUrl& folder)
{
    QUrl url = folder;
    // Without the final slash, resolved() would replace the last folder: "qrc:/ui" with "a.qml"
    // gives "qrc:/a.qml", not "qrc:/ui/a.qml".
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    folders_.append(url);
}

void SceneLoader::SetHost(QQuickItem* host)
{
    host_ = host;
}

QUrl SceneLoader::Locate(const QString& name) const
{
    QString file = name;
    file.replace(QLatin1Char('-'), QLatin1Char('_'));
    file += QStringLiteral(".qml");
    for (const QUrl& folder : folders_) {
        const QUrl url = folder.resolved(QUrl(file));
        // QFileInfo knows resources by a ":" prefix, so "qrc:/ui/a.qml" is tested as ":/ui/a.qml".
        const QString local = url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile();
        if (QFileInfo::exists(local))
            return url;
    }
    return {};
}

// `done` runs before this returns if the scene is already loaded, and from a later event in every
// other case. It may be empty.
void SceneLoader::LoadScene(const QString& name, std::function<void(bool)> done)
{
    if (IsLoaded(name)) {
        if (done)
            done(true);
        return;
    }
    if (auto it = loading_.find(name); it != loading_.end()) {
        if (done)
            it->second->callbacks.push_back(std::move(done));
        return;
    }
    const QUrl url = Locate(name);
    if (url.isEmpty()) {
        qCritical().noquote() << "No screen is named" << name;
        if (done)
            QTimer::singleShot(0, this, [done] { done(false); });
        return;
    }
    auto loading = std::make_unique<Loading>(*this, name);
    if (done)
        loading->callbacks.push_back(std::move(done));
    // Made hidden and in place, so that its anchors hold from the start.
    loading->setInitialProperties(
        {{QStringLiteral("visible"), false}, {QStringLiteral("parent"), QVariant::fromValue(host_.data())}});
    loading->component = std::make_unique<QQmlComponent>(&engine_, url, QQmlComponent::Asynchronous);
    Loading* raw = loading.get();
    // The record must be stored before begin() runs: a component that has already failed leads
    // straight to Finish(), which ignores names it cannot find here.
    loading_.emplace(name, std::move(loading));

    auto begin = [this, raw] {
        if (raw->component->isError()) {
            Finish(raw->name, nullptr, raw->component->errorString());
            return;
        }
        raw->component->create(*raw, engine_.rootContext());
    };
    // A component that has already settled sends no further status change, so begin() is then
    // called directly.
    if (raw->component->isLoading())
        connect(raw->component.get(), &QQmlComponent::statusChanged, this, [begin](QQmlComponent::Status s) {
            if (s != QQmlComponent::Loading)
                begin();
        });
    else
        begin();
}

void SceneLoader::Finish(const QString& name, QObject* object, const QString& error)
{
    auto it = loading_.find(name);
    if (it == loading_.end())
        return;
    // `name` may refer to the string inside this record, so the record has to outlive the map
    // entry.
    std::unique_ptr<Loading> loading = std::move(it->second);
    loading_.erase(it);

    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qCritical().noquote() << "The screen" << name << "could not be loaded:"
                              << (error.isEmpty() ? QStringLiteral("its root is no item") : error);
        delete object;
    } else {
        item->setObjectName(name);
        item->setParentItem(host_);
        item->setParent(host_);
        loaded_[name] = item;
    }
    // The incubator may not be deleted from inside its own status change.
    QTimer::singleShot(0, this, [loading = loading.release(), ok = item != nullptr, name, this] {
        std::unique_ptr<Loading> owned(loading);
        if (ok)
            emit sceneLoaded(name);
        for (auto& callback : owned->callbacks)
            callback(ok);
    });
}

void SceneLoader::UnloadScene(const QString& name)
{
    auto it = loaded_.find(name);
    if (it == loaded_.end())
        return;
    QPointer<QQuickItem> item = it->second;
    // Forgotten before it is destroyed, so the same scene can be loaded again while the old item
    // still waits for deletion.
    loaded_.erase(it);
    if (item) {
        item->setVisible(false);
        // Taking the scene apart unparents its items one by one, which shows each of them again
        // for a moment: its components must not wake up then.
        for (Component* component : item->findChildren<Component*>())
            component->SetEnabled(false);
        item->setParentItem(nullptr);
        item->deleteLater();
    }
    if (current_ == name)
        current_.clear();
}

bool SceneLoader::IsLoaded(const QString& name) const
{
    auto it = loaded_.find(name);
    return it != loaded_.end() && it->second;
}

bool SceneLoader::IsLoading(const QString& name) const
{
    return loading_.count(name) > 0;
}

// Only records the name and announces it; it neither loads nor shows the scene.
void SceneLoader::SetCurrentScene(const QString& name)
{
    if (current_ == name)
        return;
    current_ = name;
    emit currentSceneChanged(name);
}

QQuickItem* SceneLoader::RootItem(const QString& name) const
{
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.data();
}

QStringList SceneLoader::LoadedScenes() const
{
    QStringList names;
    for (auto& [name, item] : loaded_) {
        if (item)
            names.append(name);
    }
    return names;
}
