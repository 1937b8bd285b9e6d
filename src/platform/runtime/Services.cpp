/*
 * Makes each service once, on first access, and keeps it under its name. Instance() runs the
 * stored factory and notes the object in its entry and in creationOrder_, which Clear() walks
 * backwards. The separate spawned flag keeps a service that has been destroyed from coming back
 * until Remake() or Clear() resets it.
 */
#include "platform/runtime/Services.h"

#include "platform/runtime/FrameLoop.h"

#include <QDebug>

#include <stdexcept>

QString SimpleTypeName(const char* className)
{
    const QString name = QString::fromLatin1(className);
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

ServiceRegistry::~ServiceRegistry()
{
    Clear();
}

void ServiceRegistry::AddTemplate(const QString& name, Factory factory)
{
    entries_[name].factory = std::move(factory);
}

bool ServiceRegistry::HasTemplate(const QString& name) const
{
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.factory;
}

QObject* ServiceRegistry::Instance(const QString& name)
{
    Entry& entry = entries_[name];
    if (entry.instance)
        return entry.instance;
    if (!entry.spawned) {
        if (!entry.factory)
            throw std::logic_error("No stored template for the service " + name.toStdString());
        // The factory runs the service's creation step; it must not reach its own Instance.
        entry.spawned = true;
        // The map keeps `entry` valid even if the factory asks for other services and so adds
        // entries.
        QObject* made = entry.factory();
        entry.instance = made;
        creationOrder_.emplace_back(made);
        qInfo().noquote() << "Created" << name;
    }
    return entry.instance;
}

bool ServiceRegistry::InstanceExists(const QString& name) const
{
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.instance;
}

void ServiceRegistry::Remake(const QString& name)
{
    QObject* current = Instance(name);
    frames_.DestroyAtEndOfFrame(current);
    // Only the flag is reset: until the old object is gone, Instance() still returns it.
    entries_[name].spawned = false;
}

void ServiceRegistry::Clear()
{
    for (auto it = creationOrder_.rbegin(); it != creationOrder_.rend(); ++it)
        delete it->data();
    creationOrder_.clear();
    for (auto& [name, entry] : entries_) {
        entry.instance.clear();
        entry.spawned = false;
    }
}
