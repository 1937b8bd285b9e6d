#pragma once

#include "TestRuntime.h"
#include "backend/embedded/EmbeddedClient.h"
#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

// A runtime with the data services over an embedded backend in the test's own folder, used as a
// guest: the caches keep their copies in the local preferences.
class WidgetFixture : public ::testing::Test {
protected:
    // `backendWrites`: the test also plays the backend, writing what no caller may (the
    // configuration), so the backend runs without its access rules.
    explicit WidgetFixture(bool backendWrites = false)
    {
        const QString dir = t.dataDir();
        RegisterDataServices(t.runtime(), [dir, backendWrites] {
            Backend::EmbeddedOptions options{dir};
            options.openAccess = backendWrites;
            return Backend::MakeEmbeddedClient(options);
        });
        t.runtime().Text().SetLanguage("en");
    }

    DataManager& Hub() { return *DataManager::Instance(); }

    // Creates the component on a shown item, as a screen would.
    template <typename C>
    void Show(C& component, QQuickItem& item)
    {
        component.SetItem(&item);
        component.componentComplete();
        t.Step();
    }

    TestRuntime t;
    QQuickItem screen;
};
