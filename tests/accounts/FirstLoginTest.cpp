#include "WidgetFixture.h"

#include "accounts/startup/FirstLoginController.h"
#include "data/records/UserProfile.h"

class FirstLogin : public WidgetFixture {
protected:
    // A guest profile stored with no kit, as a first launch leaves it.
    void StoreGuestWithNoKit()
    {
        auto profile = Hub().UserData->Value();
        profile->standardSystem = false;
        profile->proSystem = false;
        profile->doneWithSetup = false;
        Hub().UserData->WriteChanges();
    }
    // The hub is remade at a guest's sign-in; its profile is read again when first asked.
    std::shared_ptr<UserProfile> ProfileOfFreshHub()
    {
        DataManager::RemakeInstance();
        t.Step();
        return Hub().UserData->PeekValue();
    }
};

TEST_F(FirstLogin, TheKitChosenIsKeptWhenTheProfileArrivesOnlyAfterTheChoice)
{
    for (const bool board : {false, true}) {
        SCOPED_TRACE(board ? "board kit" : "single targets");
        StoreGuestWithNoKit();
        FirstLoginController controller;
        Show(controller, screen);
        ASSERT_TRUE(controller.NeedsKitChoice());
        ASSERT_EQ(ProfileOfFreshHub(), nullptr) << "the profile has not arrived when Start is pressed";

        controller.Finish(board);
        t.Step();
        const auto profile = Hub().UserData->PeekValue();
        ASSERT_NE(profile, nullptr);
        EXPECT_TRUE(profile->standardSystem);
        EXPECT_EQ(profile->proSystem, board);
        EXPECT_TRUE(profile->doneWithSetup);
        // Stored, not only held: a hub made afresh reads the choice back.
        EXPECT_EQ(Hub().UserData->Value()->proSystem, board);
        ProfileOfFreshHub();
        EXPECT_EQ(Hub().UserData->Value()->proSystem, board);
    }
}

TEST_F(FirstLogin, AProfileThatNamesAKitKeepsItAndATapActsOnce)
{
    auto profile = Hub().UserData->Value();
    profile->standardSystem = true;
    profile->proSystem = true;
    Hub().UserData->WriteChanges();
    FirstLoginController controller;
    Show(controller, screen);
    EXPECT_FALSE(controller.NeedsKitChoice());
    controller.Finish(false);
    controller.Finish(false);
    t.Step();
    EXPECT_TRUE(Hub().UserData->Value()->proSystem) << "the owned board kit stays";
    EXPECT_TRUE(Hub().UserData->Value()->doneWithSetup);
}
