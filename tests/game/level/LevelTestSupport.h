/*
 * Gives the level tests a fixture that boots the game through a GameHost and hands out its
 * services, screen and level. The accessors look things up anew on each call, so they keep working
 * after the screen is closed and reopened.
 */
#pragma once
#include <gtest/gtest.h>

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Tutorials/TutorialsService.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "e2e/GameHost.h"

// The real game, booted into the level with the in-game screen open.
class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // In GoogleTest a fatal failure in SetUp skips the test body, so tests can use Screen()
        // and Level() without checking them first.
        ASSERT_TRUE(game.StepUntilState<LevelState>(30));
        // Past the curtain's fade-out, so taps reach the screen.
        game.host().AdvanceSeconds(1);
        ASSERT_NE(Screen(), nullptr);
        ASSERT_NE(Level(), nullptr);
    }

    static CurrencyService& Currency() { return *AllServices::Container().Single<CurrencyService>(); }
    static TutorialsService& Tutorials() { return *AllServices::Container().Single<TutorialsService>(); }
    static SportObjectsService& SportObjects() {
        return *AllServices::Container().Single<SportObjectsService>();
    }
    static StaticDataService& StaticData() { return *AllServices::Container().Single<StaticDataService>(); }
    static ScreensService& Screens() { return *AllServices::Container().Single<ScreensService>(); }
    static DataHolder& Data() { return StaticData().DataHolder(); }

    // Returns null while no in-game screen is open; Level() relies on this.
    static InGameScreen* Screen() {
        InGameScreen* screen = nullptr;
        Screens().TryGet(ScreenID::InGameScreen, screen);
        return screen;
    }
    static LevelManager* Level() { return Screen() ? Screen()->LevelManager() : nullptr; }

    // Leaves the level's screen (as a state change does) and opens a new one.
    void ReopenScreen() {
        Screens().CloseAll();
        game.host().Step();
        Screens().Open(ScreenID::InGameScreen);
        game.host().Step();
    }

    // GoogleTest builds a new fixture for each test, so each one boots its own game.
    e2e::GameHost game;
};
