/*
 * Checks the training and compete settings panels together with the real profile storage and the
 * sound queue. A change travels from a control to its panel, which updates the live profile,
 * writes it once and, for a sound setting, clears the queue and plays a preview of the new value.
 * The fixture counts profile writes and reads the stored JSON back, so the live value, the number
 * of writes and the saved text can be compared. Controls are completed before their panel, and the
 * compete fixture extends the training one with its own controls over a separate part of the
 * profile.
 */
#include "AudioFixture.h"
#include "backend/embedded/EmbeddedClient.h"
#include "data/hub/DataManager.h"
#include "platform/storage/PreferenceStore.h"
#include "setup/preferences/CompeteSettingsController.h"
#include "setup/preferences/TrainingSettingsController.h"
#include "ui/widgets/ToggleGroups.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

#include <set>

using Constants::GunShotSoundType;
using Constants::SoundModeType;

namespace {
// A yes/no pair of toggles, as the panel shows each on/off preference.
struct Pair {
    // The group is declared before its toggles, so it is still there while they are destroyed.
    ToggleGroup group;
    Toggle on, off;
    Pair()
    {
        on.SetGroup(&group);
        off.SetGroup(&group);
    }
};
} // namespace

// The training panel over the real data hub of a guest and the sound queue over a fake player.
class Preferences : public AudioFixture {
protected:
    Preferences()
    {
        const QString dir = t.dataDir();
        // The data services must be registered before the first use of Hub() further down. The
        // folder is captured by value, so the factory does not depend on this constructor's local
        // variable.
        RegisterDataServices(t.runtime(), [dir] { return Backend::MakeEmbeddedClient({dir}); });
        t.runtime().Text().SetLanguage("en");
        QVariantList lengths;
        // The position in this list is what Choose() takes, so index 5 stands for 30 seconds.
        for (int seconds : {3, 5, 10, 15, 20, 30})
            lengths << QVariantMap{{"value", seconds}, {"label", "{0} s"}, {"locLabel", "PREFS.SECONDS"}};
        countdown.SetEntriesVariant(lengths);
        // Ties each yes/no group to its own pair of toggles; a click on one of them then becomes
        // true or false for the panel.
        for (auto [group, pair] : {std::pair{&beeps, &beepsPair}, {&score, &scorePair}, {&time, &timePair}}) {
            group->trueToggle = &pair->on;
            group->falseToggle = &pair->off;
        }
        auto* ui = panel.Ui();
        ui->countdown = &countdown;
        ui->gunShotSound = &gunshot;
        ui->countdownSound = &beeps;
        ui->readySound = &ready;
        ui->fireSound = &fire;
        ui->shotScoreAudioFeedback = &score;
        ui->shotTimeAudioFeedback = &time;
        // Every delivery of the profile is counted, including those caused by setup, so tests set
        // the count to zero before the part they measure.
        Hub().UserData->AddListener(nullptr, [this](const auto&) { ++writes; });
    }

    DataManager& Hub() { return *DataManager::Instance(); }
    // A reference into the live profile: assigning through it changes the value at once but
    // neither stores nor announces it.
    UserProfile::TrainingSettingsContainer& Settings() { return Hub().UserData->Value()->trainingSettings; }

    // The panel and its controls made on one shown item, and their first frame.
    void Open()
    {
        // The panel comes last in the list, so that the controls it fills are complete when it
        // starts.
        for (Component* c :
             std::initializer_list<Component*>{&countdown, &gunshot, &ready, &fire, &beeps, &score, &time, &panel}) {
            c->SetItem(&item);
            c->componentComplete();
        }
        t.Step();
        // Drops what opening caused; a test that uses Open() sees only the effects of its own
        // actions.
        writes = 0;
        starts.clear();
        player->calls.clear();
    }
    // Parses the text in the preference store instead of asking the profile, so it shows what was
    // really saved. With nothing stored it gives an empty object.
    QJsonObject Stored()
    {
        const QString text = t.runtime().Preferences().GetString(Constants::Tables::Profiles);
        return QJsonDocument::fromJson(text.toUtf8()).object().value("trainingSettings").toObject();
    }

    int writes = 0;
    QQuickItem item;
    IntDropdown countdown;
    GunshotSoundDropdown gunshot;
    SoundModeDropdown ready, fire;
    Pair beepsPair, scorePair, timePair;
    BoolToggleGroup beeps, score, time;
    TrainingSettingsController panel;
};

TEST_F(Preferences, OpeningShowsTheStoredSettingsAndNeitherWritesNorPlays)
{
    auto& s = Settings();
    s.countdownTimer = 5;
    s.gunShotSound = GunShotSoundType::Steel;
    s.countdownSound = false;
    s.readySound = SoundModeType::Voice;
    s.fireSound = SoundModeType::Off;
    s.shotScoreAudioFeedback = false;
    s.shotTimeAudioFeedback = true;
    writes = 0;
    // Open() is not used here, because it clears the counters and would hide a write or a sound
    // made while opening.
    for (Component* c :
         std::initializer_list<Component*>{&countdown, &gunshot, &ready, &fire, &beeps, &score, &time, &panel}) {
        c->SetItem(&item);
        c->componentComplete();
    }
    t.Step();
    // A further frame with time passing, so that a clip queued by mistake would get the chance to
    // start.
    t.Step(kFrame);
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(player->calls.isEmpty());
    EXPECT_TRUE(audio->IsQueueEmpty());
    // The panel takes the training set on its own; the compete panel is checked for its own set in
    // the same way.
    EXPECT_EQ(panel.sounds, audio->GetTrainingSounds());

    EXPECT_EQ(countdown.Value(), 5);
    EXPECT_EQ(gunshot.Value(), GunShotSoundType::Steel);
    EXPECT_FALSE(beeps.Value());
    EXPECT_TRUE(beepsPair.off.IsOn());
    EXPECT_EQ(ready.Value(), SoundModeType::Voice);
    EXPECT_EQ(fire.Value(), SoundModeType::Off);
    EXPECT_FALSE(score.Value());
    EXPECT_TRUE(time.Value());

    // Hidden and shown again, the panel does not load a profile that changed meanwhile.
    panel.Deactivate();
    EXPECT_FALSE(item.isVisible());
    // Changed while hidden and not written. The control still shows 5 afterwards, because showing
    // the panel again does not reload it.
    s.countdownTimer = 30;
    panel.Activate();
    t.Step();
    EXPECT_TRUE(item.isVisible());
    EXPECT_EQ(countdown.Value(), 5);
    EXPECT_EQ(writes, 0);
}

TEST_F(Preferences, EachChangeIsWrittenOnceAndHeardAsTheNewValueAfterASilence)
{
    Open();
    // Fixed values make the spoken previews predictable: the score is "digit_7", and 2.5 is read
    // with two decimals as 2, point, 5, 0, seconds.
    panel.randomInt = [](int, int) { return 7; };
    panel.randomFloat = [](float, float) { return 2.5f; };
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<bool()> stored;
        // Taken right after the change, before a frame passes, while the next list holds what has
        // started one frame later.
        QStringList queued; // "-" is a silent entry
        QStringList played;
    };
    // The cases share one panel and run in order. Each pair is switched one way and then back, so
    // that every click is a real change. Switching a sound off differs by setting: fire and
    // countdown beeps queue a silent entry, whereas gunshot, score and time queue nothing.
    const Case cases[] = {
        {"gunshot steel",
         [&] { gunshot.Dropdown()->Choose(2); },
         [&] { return Settings().gunShotSound == GunShotSoundType::Steel; },
         {"steel"},
         {"steel"}},
        {"gunshot none",
         [&] { gunshot.Dropdown()->Choose(0); },
         [&] { return Settings().gunShotSound == GunShotSoundType::None; },
         {},
         {}},
        {"ready voice",
         [&] { ready.Dropdown()->Choose(2); },
         [&] { return Settings().readySound == SoundModeType::Voice; },
         {"ready"},
         {"ready"}},
        {"fire off",
         [&] { fire.Dropdown()->Choose(0); },
         [&] { return Settings().fireSound == SoundModeType::Off; },
         {"-"},
         {}},
        {"fire tone",
         [&] { fire.Dropdown()->Choose(1); },
         [&] { return Settings().fireSound == SoundModeType::Sound; },
         {"fire_tone"},
         {"fire_tone"}},
        {"beeps off", [&] { beepsPair.off.Click(); }, [&] { return !Settings().countdownSound; }, {"-"}, {}},
        {"beeps on", [&] { beepsPair.on.Click(); }, [&] { return Settings().countdownSound; }, {"beep"}, {"beep"}},
        {"score off", [&] { scorePair.off.Click(); }, [&] { return !Settings().shotScoreAudioFeedback; }, {}, {}},
        {"score on",
         [&] { scorePair.on.Click(); },
         [&] { return Settings().shotScoreAudioFeedback; },
         {"digit_7"},
         {"digit_7"}},
        {"time on",
         [&] { timePair.on.Click(); },
         [&] { return Settings().shotTimeAudioFeedback; },
         {"digit_2", "point", "digit_5", "digit_0", "seconds"},
         {"digit_2"}},
        {"time off", [&] { timePair.off.Click(); }, [&] { return !Settings().shotTimeAudioFeedback; }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        audio->PlayScore(3, 0.0f); // playing, and another sound waiting
        audio->PlayScore(9, 0.0f);
        t.Step(kFrame);
        // Makes sure something is really playing; otherwise the check that the change cleared the
        // queue would prove nothing.
        ASSERT_EQ(player->Current(), "digit_3");
        // Forgets the start of "digit_3", so only clips started by the change are compared.
        starts.clear();
        writes = 0;
        c.change();
        EXPECT_EQ(writes, 1);
        EXPECT_TRUE(c.stored());
        EXPECT_EQ(Clips(audio->SoundQueue()), c.queued); // what was playing or waiting is gone
        t.Step(kFrame);
        // One frame starts at most the front entry: the spoken time has five clips queued but only
        // "digit_2" has begun.
        EXPECT_EQ(Started(), c.played);
        // Stops the rest of a longer preview, so that the next case finds its own "digit_3" at the
        // front.
        audio->StopAll();
    }
    // What remains stored is the last case of each setting: gunshot none, ready voice, time off.
    EXPECT_EQ(Stored().value("gunShotSound").toInt(), int(GunShotSoundType::None));
    EXPECT_EQ(Stored().value("readySound").toInt(), int(SoundModeType::Voice));
    EXPECT_FALSE(Stored().value("shotTimeAudioFeedback").toBool());
}

TEST_F(Preferences, TheCountdownLengthIsWrittenWithoutStoppingWhatPlays)
{
    Open();
    audio->PlayScore(3, 0.0f);
    audio->PlayScore(9, 0.0f);
    t.Step(kFrame);
    // Index 5 of 3, 5, 10, 15, 20, 30 is 30 seconds.
    countdown.Dropdown()->Choose(5);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Settings().countdownTimer, 30);
    EXPECT_EQ(Stored().value("countdownTimer").toInt(), 30);
    EXPECT_EQ(player->Current(), "digit_3");
    // The clip being played stays at the front of the queue until it ends, so both scores are
    // still listed.
    EXPECT_EQ(Clips(audio->SoundQueue()), (QStringList{"digit_3", "digit_9"}));
}

TEST_F(Preferences, TheSpokenPreviewsStayWithinTheirRanges)
{
    Open();
    std::set<int> scores;
    // The panel's own random functions are used here. Only switching on speaks a score, so each
    // round switches off first, and the queue must hold just the newest preview.
    for (int i = 0; i < 60; ++i) {
        scorePair.off.Click();
        scorePair.on.Click();
        ASSERT_EQ(audio->SoundQueue().size(), 1u);
        const QString clip = audio->SoundQueue().front()->clip.name;
        ASSERT_TRUE(clip.startsWith("digit_")) << clip.toStdString();
        // Skips the six characters of "digit_", so "digit_10" gives 10. A clip name without a
        // number would give 0 and fail the lower bound.
        const int score = clip.mid(6).toInt();
        EXPECT_GE(score, 4);
        EXPECT_LE(score, 10);
        scores.insert(score);
    }
    // Seven scores are possible, so sixty even draws giving one and the same score is practically
    // ruled out.
    EXPECT_GT(scores.size(), 1u); // not one fixed score
    // Asks the functions directly as well; both ends of each range are allowed values.
    for (int i = 0; i < 200; ++i) {
        const float time = panel.randomFloat(0.0f, 9.0f);
        ASSERT_GE(time, 0.0f);
        ASSERT_LE(time, 9.0f);
        const int score = panel.randomInt(4, 10);
        ASSERT_GE(score, 4);
        ASSERT_LE(score, 10);
    }
}

// The compete panel: the same rules over the profile's compete settings, with its own sound set.
class CompetePreferences : public Preferences {
protected:
    // The training fixture's constructor has already run, so the data services and the language
    // are in place.
    CompetePreferences()
    {
        QVariantList waits;
        // The positions matter again: index 0 is 5 seconds, 1 is 10 and 3 is 30.
        for (int seconds : {5, 10, 20, 30, 60})
            waits << QVariantMap{{"value", seconds}, {"label", "{0} s"}, {"locLabel", "PREFS.SECONDS"}};
        for (IntDropdown* wait : {&turnBreak, &countdownWait, &matchBreak})
            wait->SetEntriesVariant(waits);
        competeBeeps.trueToggle = &competeBeepsPair.on;
        competeBeeps.falseToggle = &competeBeepsPair.off;
        auto* ui = compete.Ui();
        ui->breakTimeBetweenUsersSingleTarget = &turnBreak;
        ui->matchCountdownTime = &countdownWait;
        ui->breakTimeBetweenMatches = &matchBreak;
        ui->gunShotSound = &competeGunshot;
        ui->countdownSound = &competeBeeps;
        ui->readySound = &competeReady;
        ui->fireSound = &competeFire;
    }
    void OpenCompete()
    {
        // The compete panel is last for the same reason as in Open(). The counters are left alone
        // here, so a test can see whether opening wrote or played something.
        for (Component* c : std::initializer_list<Component*>{&turnBreak, &countdownWait, &matchBreak, &competeGunshot,
                                                              &competeBeeps, &competeReady, &competeFire, &compete}) {
            c->SetItem(&item);
            c->componentComplete();
        }
        t.Step();
    }
    UserProfile::CompeteSettingsContainer& Compete() { return Hub().UserData->Value()->competeSettings; }

    IntDropdown turnBreak, countdownWait, matchBreak;
    GunshotSoundDropdown competeGunshot;
    SoundModeDropdown competeReady, competeFire;
    Pair competeBeepsPair;
    BoolToggleGroup competeBeeps;
    CompeteSettingsController compete;
};

TEST_F(CompetePreferences, OpeningLoadsTheCompeteSettingsAndEachChangeWritesThemAlone)
{
    auto& s = Compete();
    s.breakTimeBetweenUsersSingleTarget = 10;
    s.matchCountdownTime = 30;
    s.breakTimeBetweenMatches = 60;
    s.countdownSound = false;
    // Copied by value before anything changes, to show at the end that a compete change left the
    // training sound alone.
    const auto training = Settings().gunShotSound;
    writes = 0;
    OpenCompete();
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(player->calls.isEmpty());
    EXPECT_EQ(compete.sounds, audio->GetCompeteSounds());
    EXPECT_EQ(turnBreak.Value(), 10);
    EXPECT_EQ(countdownWait.Value(), 30);
    EXPECT_EQ(matchBreak.Value(), 60);
    EXPECT_TRUE(competeBeepsPair.off.IsOn());

    // A wait is written without touching what plays.
    audio->PlayScore(3, 0.0f);
    t.Step(kFrame);
    turnBreak.Dropdown()->Choose(0);
    EXPECT_EQ(writes, 1);
    // The profile held 10 and index 0 picks 5, so this is a real change and not a repeat of the
    // loaded value.
    EXPECT_EQ(Compete().breakTimeBetweenUsersSingleTarget, 5);
    EXPECT_EQ(player->Current(), "digit_3");
    countdownWait.Dropdown()->Choose(1);
    matchBreak.Dropdown()->Choose(3);
    EXPECT_EQ(Compete().matchCountdownTime, 10);
    EXPECT_EQ(Compete().breakTimeBetweenMatches, 30);
    const QString stored = t.runtime().Preferences().GetString(Constants::Tables::Profiles);
    // Read from the saved text, to show that the compete part of the profile is stored too.
    const auto saved = QJsonDocument::fromJson(stored.toUtf8()).object().value("competeSettings").toObject();
    EXPECT_EQ(saved.value("breakTimeBetweenMatches").toInt(), 30);

    // A sound stops what plays and is heard from the compete set; training's stays as it was.
    writes = 0;
    competeGunshot.Dropdown()->Choose(2);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Compete().gunShotSound, GunShotSoundType::Steel);
    EXPECT_EQ(Settings().gunShotSound, training);
    // Only the preview is left; "digit_3", which the waits did not disturb, is gone.
    EXPECT_EQ(Clips(audio->SoundQueue()), QStringList{"steel"});
    // The beeps were loaded as off, so this click changes the setting, and its preview replaces
    // the gunshot still in the queue.
    competeBeepsPair.on.Click();
    EXPECT_TRUE(Compete().countdownSound);
    EXPECT_EQ(Clips(audio->SoundQueue()), QStringList{"beep"});
}
