#pragma once

#include "WidgetFixture.h"
#include "data/hub/FirebaseManager.h"
#include "data/records/MatchPlayerDetails.h"
#include "data/records/UserSession.h"
#include "data/storage/StorageManager.h"
#include "session/engine/SessionEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

// A guest's finished run: results with hits, and pictures stored the way the engines store them.
class ReviewFixture : public WidgetFixture {
protected:
    // Frames until the condition holds; the backend answers from its own thread. The wall time
    // only caps a hang.
    // A step of 0 keeps the clock still, for waits that must not run into a timeout of the frame clock.
    bool Until(const std::function<bool()>& condition, double step = 1.0 / 60.0)
    {
        QElapsedTimer cap;
        cap.start();
        while (!condition()) {
            if (cap.elapsed() > 20000)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            t.Step(step);
        }
        return true;
    }

    static QImage Picture(QSize size, QColor colour = Qt::darkGreen)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    // The address of a picture stored for this result.
    QString Store(const QImage& picture, const QString& id)
    {
        EXPECT_TRUE(Until([] { return FirebaseManager::Instance()->IsReady(); }, 0));
        std::optional<QString> address;
        bool answered = false;
        StorageManager::Instance()->StorePicture(picture, id, StorageManager::PictureType::Session, nullptr,
                                                 [&](const std::optional<QString>& a) {
                                                     address = a;
                                                     answered = true;
                                                 });
        EXPECT_TRUE(Until([&] { return answered; }, 0));
        EXPECT_TRUE(address.has_value());
        return address.value_or(QString());
    }

    static ResultPointer Result(int score, std::vector<std::tuple<int, float, QVector2D>> hits)
    {
        auto result = MatchPlayerDetails::New(std::optional<QString>());
        result->userSessionID = QStringLiteral("run-1");
        result->score = score;
        result->noOfShots = int(hits.size());
        for (auto [s, time, at] : hits) {
            auto hit = std::make_shared<HitInfo>();
            hit->score = s;
            hit->time = time;
            hit->textureLocation = at;
            result->sessionHits.push_back(hit);
        }
        return result;
    }

    static TemplatePointer Run()
    {
        auto run = std::make_shared<UserSession>();
        run->drill = QStringLiteral("Bill drill");
        run->distanceUpperBound = 15;
        run->distanceUnit = Constants::DistanceType::Yards;
        return run;
    }
};
