/*
 * Walks the sign-up screens as a user would: fields are set, next and back are pressed, and the
 * current step is compared with what the shared hub has stored. The process flow covers the name,
 * e-mail, password and phone rules, and the details flow covers kits and firearms. Time is moved
 * on by stepping frames, so the progress bar, the code countdown and the picture upload can be
 * checked at chosen moments. Controllers that depend on others are given pointers to them before
 * they are shown.
 */
#include "WidgetFixture.h"

#include "accounts/auth/LoginManager.h"
#include "accounts/profile/ProfilePicture.h"
#include "accounts/signup/SignUpDetailsUIFlow.h"
#include "accounts/signup/SignUpProcessUIFlow.h"
#include "accounts/signup/TimeoutCountdown.h"
#include "data/hub/FirebaseManager.h"
#include "platform/runtime/FrameLoop.h"

#include <QImage>
#include <QTemporaryDir>

class SignUp : public WidgetFixture {
protected:
    SignUp()
    {
        // Each test registers its own factory. The manager it builds gets empty settings and a
        // null pointer, so no real sign-in stands behind the flows.
        t.runtime().Services().AddTemplate(QStringLiteral("LoginManager"),
                                           [] { return new LoginManager({}, nullptr); });
    }
};

TEST_F(SignUp, EachStepAcceptsOnlyWhatItsRulesAllow)
{
    SignUpProcessUIFlow flow;
    // The functions all work on one flow, so values stay from case to case. Each set therefore
    // fills every field that its own check reads, such as both password fields.
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<bool()> valid;
        bool expected;
    };
    // 242 letters and the 12 characters of "@example.com" make 254. The extra "m" in the later
    // case gives 255 while the address stays well formed, so only its length can be refused.
    const QString long254 = QString(242, QLatin1Char('a')) + QStringLiteral("@example.com");
    // Names are measured without the spaces around them: "  Al  " has six characters but counts as
    // two, one short of the three needed. Eight spaces reach the password length but are still
    // refused.
    const Case cases[] = {
        {"a name of two letters between spaces", [&] { flow.name = QStringLiteral("  Al  "); },
         [&] { return flow.NameValid(); }, false},
        {"a name of three letters", [&] { flow.name = QStringLiteral(" Ana "); }, [&] { return flow.NameValid(); },
         true},
        {"an address of 254 characters", [&] { flow.emailAddress = long254; }, [&] { return flow.EmailValid(); }, true},
        {"an address of 255 characters", [&] { flow.emailAddress = long254 + QLatin1Char('m'); },
         [&] { return flow.EmailValid(); }, false},
        {"an address without a domain", [&] { flow.emailAddress = QStringLiteral("ana@"); },
         [&] { return flow.EmailValid(); }, false},
        {"eight spaces", [&] { flow.password = flow.confirmPassword = QString(8, QLatin1Char(' ')); },
         [&] { return flow.PasswordValid(); }, false},
        {"a confirmation that differs in case",
         [&] {
             flow.password = QStringLiteral("Trigger1");
             flow.confirmPassword = QStringLiteral("trigger1");
         },
         [&] { return flow.PasswordValid(); }, false},
        {"a matching password of eight", [&] { flow.password = flow.confirmPassword = QStringLiteral("Trigger1"); },
         [&] { return flow.PasswordValid(); }, true},
        {"seven characters", [&] { flow.password = flow.confirmPassword = QStringLiteral("Trigger"); },
         [&] { return flow.PasswordValid(); }, false},
        {"nine digits", [&] { flow.phoneNumber = QStringLiteral("600123456"); }, [&] { return flow.PhoneValid(); },
         false},
        {"ten digits", [&] { flow.phoneNumber = QStringLiteral("6001234567"); }, [&] { return flow.PhoneValid(); },
         true},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(c.valid(), c.expected) << c.what;
    }
}

TEST_F(SignUp, TheProgressBarGlidesToTheNextStep)
{
    SignUpProcessUIFlow flow;
    Show(flow, screen);
    EXPECT_EQ(flow.ProgressText(), QStringLiteral("1 of 5"));
    // Set by property name, the way a QML field would write it.
    flow.setProperty("name", QStringLiteral("Ana"));
    ASSERT_TRUE(flow.NextEnabled());
    flow.TryNextStep();
    EXPECT_EQ(flow.CurrentStep(), SignUpProcessUIFlow::Email);
    EXPECT_EQ(flow.ProgressText(), QStringLiteral("2 of 5"));
    // Moving on has put the name into the shared profile, where the later screens find it.
    EXPECT_EQ(Hub().UserData->Value()->name, QStringLiteral("Ana"));
    // Half a second into the glide from 1 to 2. The range of 1.3 to 1.7 shows that the bar is on
    // its way without fixing the exact curve.
    for (int i = 0; i < 5; ++i)
        t.Step(0.1);
    EXPECT_GT(flow.ProgressValue(), 1.3);
    EXPECT_LT(flow.ProgressValue(), 1.7);
    // After 1.3 seconds in all the glide is over, and the bar has to rest on exactly 2 rather than
    // close to it.
    for (int i = 0; i < 8; ++i)
        t.Step(0.1);
    EXPECT_DOUBLE_EQ(flow.ProgressValue(), 2.0);

    // Back steps one at a time; the e-mail step's next waits for an address.
    EXPECT_FALSE(flow.NextEnabled());
    flow.PreviousStep();
    EXPECT_EQ(flow.CurrentStep(), SignUpProcessUIFlow::Name);
}

TEST_F(SignUp, SkippingTheGuestDataStartsAFreshProfileAndKeepsTheCopies)
{
    Hub().UserData->Value()->name = QStringLiteral("Guest shooter");
    Hub().UserData->Value()->trainingSettings.countdownTimer = 7;
    // Asking for the result waits for the write, so the guest copy holds the 7 before the
    // conversion is skipped.
    ASSERT_TRUE(Hub().UserData->WriteChanges().result());
    SignUpProcessUIFlow flow;
    flow.SkipGuestConversion();
    // 20 is the value of a fresh profile. The 7 is gone from the current data but not from the
    // guest copy, which the conversion below reads back.
    EXPECT_EQ(Hub().UserData->Value()->trainingSettings.countdownTimer, 20);
    EXPECT_TRUE(Hub().UserData->HasGuestData());
    flow.BeginGuestConversion();
    EXPECT_EQ(Hub().UserData->Value()->trainingSettings.countdownTimer, 7);
}

TEST_F(SignUp, TheCodeCountdownShowsMinutesAndSecondsAndEndsOnce)
{
    EXPECT_EQ(UI::UserAuth::TimeoutCountdown::Clock(60), QStringLiteral("01:00"));
    // 125 seconds are two minutes and five seconds. Below zero the clock stays at zero.
    EXPECT_EQ(UI::UserAuth::TimeoutCountdown::Clock(125), QStringLiteral("02:05"));
    EXPECT_EQ(UI::UserAuth::TimeoutCountdown::Clock(-3), QStringLiteral("00:00"));

    UI::UserAuth::TimeoutCountdown countdown;
    countdown.countdownLabelFormat = QStringLiteral("SIGNUP.CODE_VALID_FOR");
    QSignalSpy ended(&countdown, &UI::UserAuth::TimeoutCountdown::countdownEnd);
    Show(countdown, screen);
    EXPECT_EQ(countdown.CountdownLabel(), QStringLiteral("The code is valid for 01:00"));
    // 29.5 seconds are left and the label says 30: part of a second counts as a whole one, so zero
    // appears only at the end.
    t.Step(30.5);
    EXPECT_EQ(countdown.CountdownLabel(), QStringLiteral("The code is valid for 00:30"));
    // Runs 10.5 seconds past the end. The frames after it must neither raise the signal again nor
    // take the clock below zero.
    for (int i = 0; i < 40; ++i)
        t.Step(1);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(countdown.CountdownLabel(), QStringLiteral("The code is valid for 00:00"));

    // Shown again, it counts from the full duration.
    screen.setVisible(false);
    t.Step();
    screen.setVisible(true);
    t.Step();
    EXPECT_EQ(countdown.CountdownLabel(), QStringLiteral("The code is valid for 01:00"));
}

TEST_F(SignUp, TheFirearmPlaceholderNamesTheNextPlaceInWords)
{
    EXPECT_EQ(SignUpFirearm::OrdinalWord(1), QStringLiteral("first"));
    EXPECT_EQ(SignUpFirearm::OrdinalWord(3), QStringLiteral("third"));

    SignUpFirearm firearms;
    Show(firearms, screen);
    EXPECT_EQ(firearms.Placeholder(), QStringLiteral("Name of your first firearm"));
    firearms.AddFirearm(QStringLiteral("G")); // one character: dropped
    firearms.AddFirearm(QStringLiteral("Glock 19"));
    firearms.AddFirearm(QStringLiteral("CZ 75"));
    ASSERT_EQ(firearms.FirearmCount(), 2);
    // Two firearms were kept, so the next place is the third. The dropped name does not count.
    EXPECT_EQ(firearms.Placeholder(), QStringLiteral("Name of your third firearm"));
    // The only firearm left may go too: the step then waits for one.
    firearms.DeleteFirearm(Hub().Firearms_Value()[0]->ID());
    // Index 0 again, because the second firearm has moved to the front.
    firearms.DeleteFirearm(Hub().Firearms_Value()[0]->ID());
    EXPECT_EQ(firearms.FirearmCount(), 0);
}

TEST_F(SignUp, WithoutTheBoardsTheKitStepIsPassedOverAndRecordsTheSingleTarget)
{
    Hub().forceEnableMultitarget = false;
    // The flow keeps plain pointers to these two. Declared before it, they are destroyed after it.
    SystemSelect kits;
    SignUpFirearm firearms;
    SignUpDetailsUIFlow flow;
    flow.systemSelect = &kits;
    flow.firearmController = &firearms;
    Show(firearms, screen);
    Show(flow, screen);
    EXPECT_EQ(flow.CurrentStep(), SignUpDetailsUIFlow::Firearm);
    // The user was never asked, yet the choice has to be stored, or the profile would finish
    // sign-up with no kit.
    EXPECT_TRUE(Hub().UserData->Value()->standardSystem);
    EXPECT_FALSE(Hub().UserData->Value()->proSystem);
    EXPECT_FALSE(flow.NextEnabled()) << "no firearm yet";
    firearms.AddFirearm(QStringLiteral("Glock 19"));
    // The same flow notices the new firearm without being shown again.
    EXPECT_TRUE(flow.NextEnabled());
}

TEST_F(SignUp, BothKitsOffKeepTheKitStepClosed)
{
    SystemSelect kits;
    SignUpDetailsUIFlow flow;
    flow.systemSelect = &kits;
    Show(flow, screen);
    ASSERT_EQ(flow.CurrentStep(), SignUpDetailsUIFlow::SystemSelectStep);
    // Both switches start off, so there is nothing to go on with until at least one kit is chosen.
    EXPECT_FALSE(flow.NextEnabled());
    kits.setProperty("standardToggle", true);
    kits.setProperty("proToggle", true);
    flow.TryNextStep();
    EXPECT_EQ(flow.CurrentStep(), SignUpDetailsUIFlow::Firearm);
    EXPECT_TRUE(Hub().UserData->Value()->standardSystem);
    EXPECT_TRUE(Hub().UserData->Value()->proSystem);
}

TEST_F(SignUp, AFailedUploadSaysSoAndBringsTheEarlierPictureBack)
{
    // Without the manager the upload would fail for another reason than the missing owner.
    ASSERT_TRUE(FirebaseManager::Instance());
    QImage earlier(10, 10, QImage::Format_RGB32);
    earlier.fill(Qt::blue);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    QImage photo(1200, 900, QImage::Format_ARGB32);
    photo.fill(Qt::white);
    // An unsaved photo would fail when it is read, before the upload that this test is about.
    ASSERT_TRUE(photo.save(path));

    ProfilePictureUploadButton button;
    Show(button, screen);
    button.SetdisplayedPFP(earlier);
    // Nobody is signed in: the store refuses a picture without an owner.
    button.LoadImage(path);
    EXPECT_TRUE(button.IsUploading());
    // Read with its larger side within the bound of 90000 pixels, then squared.
    EXPECT_EQ(button.Picture().value<QImage>().size(), QSize(225, 225));
    // At most six seconds of frames, ending early once the visuals are done.
    for (int i = 0; i < 60 && !button.IsDoneWithVisuals(); ++i)
        t.Step(0.1);
    EXPECT_FALSE(button.IsUploading());
    EXPECT_TRUE(button.IsDoneWithVisuals());
    EXPECT_FALSE(button.DoneShown());
    EXPECT_FALSE(button.ErrorText().isEmpty());
    // QImage compares the pixels, so this has to be the earlier picture itself and not just one of
    // its size.
    EXPECT_EQ(button.Picture().value<QImage>(), earlier);
}
