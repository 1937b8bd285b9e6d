/*
 * Loads controls of the widget kit from QML snippets and checks that they appear without warnings.
 * Each entry of kScenes becomes one test: the fixture gathers warnings from the engine's signal
 * and from Qt's message handler into one list, the test wraps the snippet in an Item, creates it,
 * lets time pass and then inspects the control and the list. The message handler is global, so the
 * fixture installs it for one test at a time and puts the old one back. The last test follows a
 * dropdown's picks between QML and its C++ widget.
 */
#include "WidgetFixture.h"

#include "ui/widgets/DrillDropdown.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

// Brings the statically linked QML modules into the test binary; the scenes' imports rely on it.
Q_IMPORT_QML_PLUGIN(Quorvalen_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Quorvalen_UiPlugin)

namespace {

// What QML reports outside the engine's own warnings, such as bindings that cannot follow a change.
QStringList* gQmlWarnings = nullptr;
// The handler found at installation; messages are passed on to it, and the fixture's destructor
// restores it.
QtMessageHandler gPreviousHandler = nullptr;
void CollectQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The list is null outside a Controls test. A message counts when it mentions a .qml file or
    // starts with QQml, and debug messages never do.
    if (gQmlWarnings && type >= QtWarningMsg && (message.contains(QLatin1String(".qml")) || message.startsWith("QQml")))
        gQmlWarnings->append(message);
    gPreviousHandler(type, context, message);
}

// Each control of the widget kit with the widget it shows, as a screen would declare them.
struct Scene {
    const char* name;
    // Goes inside an Item, so it may declare several objects: the helpers by id, and the control
    // under test with objectName 'control', by which the test finds it.
    const char* body;
};

const Scene kScenes[] = {
    {"OptionDropdown", "IntDropdown { id: shots; entries: OptionLists.shotCounts; firstEntryColor: Theme.textMuted }\n"
                       "OptionDropdown { objectName: 'control'; control: shots.dropdown; label: 'Shots' }"},
    {"OptionDropdown of drills", "StringPopup { id: entry }\n"
                                 "DrillDropdown { id: drills; stringPopup: entry.controller }\n"
                                 "OptionDropdown { objectName: 'control'; control: drills.drillDropdown }"},
    {"OptionDropdown of firearms", "StringPopup { id: entry }\n"
                                   "FirearmDropdown { id: firearms; stringPopup: entry.controller }\n"
                                   "OptionDropdown { objectName: 'control'; control: firearms.firearmDropdown }"},
    {"ChoiceToggle", "ToggleGroup { id: group }\n"
                     "TargetTypeToggleGroup { group: group; pairs: [{ toggle: single.toggle, type: 0 },"
                     " { toggle: board.toggle, type: 1, needsMultitarget: true }] }\n"
                     "Row { ChoiceToggle { id: single; objectName: 'control'; text: 'Single'; group: group }\n"
                     "      ChoiceToggle { id: board; text: 'Board'; group: group; hint: 'Needs the board kit' } }"},
    {"PageSwiper", "PageSwipe { id: intro; pages: [{ pageTitle: 'WIDGET.NEXT' }, { pageTitle: 'WIDGET.PREVIOUS' }]\n"
                   "  pageIndicatorButtons: [PageIndicatorButton {}, PageIndicatorButton {}] }\n"
                   "PageSwiper { objectName: 'control'; swipe: intro; width: 390; height: 600 }"},
    {"PageCounter", "PageCounterController { id: counter; pageCount: 5; page: 2 }\n"
                    "PageCounter { objectName: 'control'; counter: counter }"},
    {"SliderStepper", "SliderStepper { objectName: 'control'; from: 1; to: 10; value: 5; label: 'Shots' }"},
    {"ValueSlider", "ValueSlider { objectName: 'control'; width: 300; from: 0; to: 100; value: 50 }"},
    {"CodeEntry", "CodeEntry { objectName: 'control'; boxCount: 6 }"},
    {"DigitField", "DigitField { objectName: 'control' }"},
};

class Controls : public WidgetFixture, public ::testing::WithParamInterface<Scene> {
protected:
    Controls()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Warnings go to the list instead, and are printed with the failure.
        engine.setOutputWarningsToStandardError(false);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& e : errors)
                warnings.append(e.toString());
        });
        // The runtime gets the engine before a scene is created, so widgets made by the scene
        // already find it there.
        t.runtime().SetEngine(&engine);
        gQmlWarnings = &warnings;
        gPreviousHandler = qInstallMessageHandler(CollectQmlWarnings);
    }
    // This body runs before the members are destroyed, so the handler lets go of the warnings list
    // and the runtime of the engine while both still exist.
    ~Controls() override
    {
        qInstallMessageHandler(gPreviousHandler);
        gQmlWarnings = nullptr;
        t.runtime().SetEngine(nullptr);
    }

    QQmlEngine engine;
    QStringList warnings;
};

} // namespace

TEST_P(Controls, LoadsWithTheWidgetItShowsAndWarnsOfNothing)
{
    const Scene scene = GetParam();
    QQmlComponent component(&engine);
    // The made-up address ends in .qml, so messages that name the scene's own source pass the
    // filter in CollectQmlWarnings.
    component.setData(QByteArray("import QtQuick\nimport Quorvalen.Ui\nItem { width: 390; height: 844\n") + scene.body +
                          "\n}\n",
                      QUrl(QStringLiteral("qrc:/scene.qml")));
    // create() returns null when the snippet does not compile, and errorString() then says why.
    // The caller owns the object, and it goes before the component and the engine.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    // Time passes before the checks, so warnings that come up only after creation count as well.
    t.Run(0.5);
    auto* control = root->findChild<QQuickItem*>(QStringLiteral("control"));
    ASSERT_TRUE(control);
    // The implicit height comes from the control itself, so the 600 that the PageSwiper scene sets
    // as its height does not satisfy this.
    EXPECT_GT(control->implicitHeight(), 0);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Widgets, Controls, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                             // GoogleTest allows no spaces in a test name, so other characters are
                             // dropped: "OptionDropdown of drills" becomes OptionDropdownofdrills.
                             // Names must still differ after that.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

using DropdownLook = WidgetFixture;

TEST_F(DropdownLook, PicksGoThroughTheWidgetAndTheShownTextFollowsIt)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // The aliases make both inner objects readable as properties of the root.
    component.setData("import QtQuick\nimport Quorvalen.Ui\nItem {\n"
                      "  property alias combo: combo\n  property alias drills: drills\n"
                      "  DrillDropdown { id: drills }\n"
                      "  OptionDropdown { id: combo; control: drills.drillDropdown } }\n",
                      QUrl(QStringLiteral("qrc:/look.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    // The combo is a QML type and is used through its properties; the drills widget is a C++
    // class, and the cast gives null if the property holds anything else.
    auto* combo = root->property("combo").value<QObject*>();
    auto* drills = qobject_cast<DrillDropdown*>(root->property("drills").value<QObject*>());
    ASSERT_TRUE(combo && drills);
    // Six entries: index 0 shows the invitation to choose, and index 5, the last, is the add
    // entry.
    EXPECT_EQ(combo->property("count").toInt(), 6);
    EXPECT_EQ(combo->property("displayText").toString(), "Choose a drill");

    // A pick goes through the widget, and the add entry falls back to the first one.
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 2));
    EXPECT_EQ(drills->Value(), "Draw Drill");
    // Only the signal was emitted and the index was not set here, so the 2 has come back from the
    // widget.
    EXPECT_EQ(combo->property("currentIndex").toInt(), 2);
    // Moved by hand first, as a user's pick would do, so that the return to 0 is a visible change.
    combo->setProperty("currentIndex", 5);
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 5));
    EXPECT_EQ(combo->property("currentIndex").toInt(), 0);
    // A value set from code, with no pick, has to reach the shown text too.
    drills->SetValueWithoutNotify(QString("Turn & Fire"));
    EXPECT_EQ(combo->property("displayText").toString(), "Turn & Fire");
}
