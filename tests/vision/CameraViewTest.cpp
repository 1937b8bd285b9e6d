/*
 * Loads a small QML scene in which a RenderCamera drives a CameraView, runs it for one second on
 * the simulated range and then inspects it from C++. The driver must be active without a message,
 * the picture must have a width and the label for the simulation must be visible. QML warnings and
 * missing text terms fail the test as well.
 */
#include "TestRuntime.h"

#include "platform/text/Localisation.h"
#include "vision/camera/CameraService.h"
#include "vision/drivers/RenderCamera.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Statically linked QML modules have to be imported by name, or the linker may drop them and the
// imports in the scene would not resolve.
Q_IMPORT_QML_PLUGIN(Quorvalen_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Quorvalen_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvalen_VisionPlugin)

TEST(CameraView, ShowsTheSimulatedRangeWithItsDriverAndNoQmlWarning)
{
    TestRuntime t;
    ASSERT_TRUE(t.runtime().Text().SetLanguage(QStringLiteral("es")));
    // Chosen before the scene is created, because the camera in it is declared with running: true.
    CameraService::Get().SetChoice(QString::fromLatin1(CameraService::Range));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QStringList warnings;
    // Connected before the component is built, so warnings raised while loading are collected too.
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& list) {
        for (const QQmlError& e : list)
            warnings << e.toString();
    });
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Quorvalen.Vision
        Item {
            width: 390; height: 760
            property alias camera: camera
            RenderCamera { id: camera; targetManipulator: overlay; shotDelay: 0.5; calibration: true; running: true }
            TargetManipulator { id: overlay }
            CameraView { anchors.fill: parent; driver: camera }
        })",
                      QUrl::fromLocalFile(t.dataDir() + QStringLiteral("/CameraViewTest.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    t.Run(1.0);
    auto* camera = root->property("camera").value<RenderCamera*>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->IsSimulated());
    EXPECT_TRUE(camera->IsCameraActive());
    EXPECT_TRUE(camera->Message().isEmpty()) << camera->Message().toStdString();
    EXPECT_GT(camera->PictureRect().width(), 0);
    auto* label = root->findChild<QQuickItem*>(QStringLiteral("simulatedLabel"));
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(t.runtime().Text().MissingTerms().isEmpty())
        << QStringList(t.runtime().Text().MissingTerms().values()).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}
