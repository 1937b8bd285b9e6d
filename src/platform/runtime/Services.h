#pragma once

#include <QJSEngine>
#include <QObject>
#include <QPointer>
#include <QString>

#include <type_traits>

#include <functional>
#include <map>
#include <vector>

// The stored template objects of the long-lived services: one factory per service, keyed by the
// service type's simple name, which makes the service with its stored settings.
class FrameLoop;

class ServiceRegistry final {
public:
    using Factory = std::function<QObject*()>;

    explicit ServiceRegistry(FrameLoop& frames) : frames_(frames) {}
    ~ServiceRegistry();

    void AddTemplate(const QString& name, Factory factory);
    bool HasTemplate(const QString& name) const;

    // The live instance of the named service, created from its template on first use. Once made
    // and destroyed, it is made again only after Remake(). Throws when no template is stored.
    QObject* Instance(const QString& name);
    bool InstanceExists(const QString& name) const;
    // Dooms the current instance (made first if there is none) at the end of this frame; the next
    // access after that frame makes a fresh one.
    void Remake(const QString& name);

    // Destroys every instance, newest first.
    void Clear();

private:
    struct Entry {
        Factory factory;
        QPointer<QObject> instance;
        bool spawned = false;
    };
    FrameLoop& frames_;
    std::map<QString, Entry> entries_;
    std::vector<QPointer<QObject>> creationOrder_;
};

QString SimpleTypeName(const char* className);

// The current runtime's registry; the app has one runtime at a time.
QObject* ServiceInstance(const QString& name);
bool ServiceInstanceExists(const QString& name);
void RemakeService(const QString& name);

// Base of the service singletons. T derives from SingletonComponent<T> and from QObject.
template <typename T>
class SingletonComponent {
public:
    static QString Name() { return SimpleTypeName(T::staticMetaObject.className()); }
    static T* Instance() { return qobject_cast<T*>(ServiceInstance(Name())); }
    static bool InstanceExists() { return ServiceInstanceExists(Name()); }
    static void RemakeInstance() { RemakeService(Name()); }

protected:
    SingletonComponent() = default;
    ~SingletonComponent() = default;
};

// Makes a C++ service the QML singleton of its type. QML would construct a default-constructible
// type itself instead of asking create(), giving screens a second instance: so the service must
// have no default constructor.
#define QUORVALEN_QML_SERVICE(Type)                                                                                    \
public:                                                                                                                \
    static Type* create(QQmlEngine*, QJSEngine*)                                                                       \
    {                                                                                                                  \
        static_assert(!std::is_default_constructible_v<Type>, #Type " must not be default-constructible");             \
        Type* instance = Type::Instance();                                                                             \
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);                                              \
        return instance;                                                                                               \
    }                                                                                                                  \
                                                                                                                       \
private:
