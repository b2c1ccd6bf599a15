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
#include "Scripts/UI/Screens/InGameScreen/SportObjectItem.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectsList.h"
#include "e2e/GameHost.h"
#include "engine/DataFiles.h"
#include "engine/Input/TestPointer.h"
#include "engine/Json.h"
#include "engine/Rendering/Screen.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"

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

    // A spot of the level's screen with no control over it: a tap there lifts.
    static engine::Vector2 FreeSpot() {
        return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f};
    }
    static engine::Vector2 CentreOf(engine::Component* component) {
        return dynamic_cast<engine::RectTransform*>(component->transform())->GetScreenRect().center();
    }
    // "data.json" as it is on disk (empty when there is none).
    static engine::Json SavedGame() {
        const auto text = engine::DataFiles::ReadAllText("data.json");
        return text ? engine::Json::parse(*text) : engine::Json();
    }
    // A currency's amount in "data.json" (0 when it holds none, -1 without the file).
    static float SavedAmount(CurrencyID currency) {
        const engine::Json savedGame = SavedGame();
        if (savedGame.is_null())
            return -1;
        for (const auto& entity : savedGame["currencyData"]["currencyEntities"])
            if (entity["currencyID"] == static_cast<int>(currency))
                return entity["amount"].get<float>();
        return 0;
    }

    // Returns null while no in-game screen is open; Level() relies on this.
    static InGameScreen* Screen() {
        InGameScreen* screen = nullptr;
        Screens().TryGet(ScreenID::InGameScreen, screen);
        return screen;
    }
    static LevelManager* Level() { return Screen() ? Screen()->LevelManager() : nullptr; }

    // Buys the next sport object `purchases` times with a finger on the list's next card,
    // with money (given just before) and with the advert in turn, from a fresh level
    // whose object index is 0.
    void BuyNextSportObjects(int purchases) {
        engine::TestPointer finger(game.host());
        for (int i = 0; i < purchases; ++i) {
            SCOPED_TRACE(i);
            const auto& cards = Screen()->sportObjectsList->SpawnedItems();
            ASSERT_GE(cards.size(), 2u);
            SportObjectItem* card = cards[1].get();
            const bool withAd = i % 2 == 1;
            if (!withAd)
                Currency().AddCurrency(CurrencyID::Money, card->Config().price);
            engine::Button* button = withAd ? card->buyAdButton.get() : card->buyMoneyButton.get();
            ASSERT_TRUE(button->gameObject()->activeInHierarchy());
            finger.Tap(CentreOf(button));
            game.host().Step();
            ASSERT_EQ(Data().playerSportObjectsData.currObjectIndex, i + 1);
        }
    }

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
