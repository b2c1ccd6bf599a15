#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Modules/Utils/FloatToUiExtension.h"

#include "Scripts/Data/DataHolder.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Rewards/FloatingReward.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Tutorials/TutorialsService.h"
#include "Scripts/Player/Modules/PlayerHeight.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/Player/PlayerSportObject.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectItem.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectsList.h"
#include "e2e/GameHost.h"
#include "engine/DataFiles.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Input/TestPointer.h"
#include "engine/Json.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Screen.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

using e2e::GameHost;

namespace {
CurrencyService& Currency() {
    return *AllServices::Container().Single<CurrencyService>();
}
TutorialsService& Tutorials() {
    return *AllServices::Container().Single<TutorialsService>();
}
StaticDataService& StaticData() {
    return *AllServices::Container().Single<StaticDataService>();
}
InGameScreen* OpenInGameScreen() {
    InGameScreen* screen = nullptr;
    AllServices::Container().Single<ScreensService>()->TryGet(ScreenID::InGameScreen, screen);
    return screen;
}
// The middle of the screen, where the character stands and no control lies.
engine::Vector2 FreeSpot() {
    return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f};
}
} // namespace

TEST(LevelPlayTest, NewGameLiftsSellsAndBuysTheSecondSportObject) {
    GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    game.host().AdvanceSeconds(0.5);
    InGameScreen* screen = OpenInGameScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->LevelManager(), nullptr);
    ASSERT_NE(screen->LevelManager()->LocalPlayer(), nullptr);
    EXPECT_EQ(game.CountRecords("level_start"), 1);

    // The tutorial guides a new player from the first step, with one hand.
    EXPECT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 0));
    ASSERT_NE(Tutorials().TutorialHand(), nullptr);

    const auto& objects = StaticData().MainGameConfig().playersConfig.playerItemConfigs;
    ASSERT_GE(objects.size(), 2u);
    const float price = objects[1].price;
    engine::TestPointer finger(game.host());
    for (int i = 0; i < 400 && Currency().GetCurrencyAmount(CurrencyID::Mass) < price; ++i) {
        finger.Tap(FreeSpot());
        game.host().AdvanceSeconds(0.2);
    }
    const float mass = Currency().GetCurrencyAmount(CurrencyID::Mass);
    ASSERT_GE(mass, price);
    EXPECT_EQ(screen->massText->text(), InGameScreen::FormatMass(mass));
    // The lift that made the next object affordable moved the tutorial to the sell step.
    ASSERT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 1));

    // Selling turns all mass into money exactly once.
    game.host().AdvanceSeconds(2);
    const float massToSell = Currency().GetCurrencyAmount(CurrencyID::Mass);
    screen->resetHeightButton->Press();
    screen->resetHeightButton->Press();
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::Mass), 0);
    EXPECT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 2));
    // The money flies to its label first and is paid when the last icon lands.
    EXPECT_FALSE(engine::FindObjectsOfType<FloatingReward>().empty());
    EXPECT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 0);
    game.host().AdvanceSeconds(1.5);
    EXPECT_TRUE(engine::FindObjectsOfType<FloatingReward>().empty());
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), std::trunc(massToSell));
    EXPECT_EQ(screen->moneyText->text(), ToUiFormat(std::trunc(massToSell)));

    // The card for sale buys the second object.
    const auto& cards = screen->sportObjectsList->SpawnedItems();
    ASSERT_GE(cards.size(), 2u);
    SportObjectItem* forSale = cards[1].get();
    ASSERT_TRUE(forSale->buyMoneyButton->IsInteractable());
    forSale->buyMoneyButton->Press();
    EXPECT_EQ(StaticData().DataHolder().playerSportObjectsData.currObjectIndex, 1);
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), std::trunc(massToSell) - price);
    EXPECT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 3));
    game.host().Step();
    // The cards were rebuilt from the new index: the second object is now the one lifted.
    ASSERT_FALSE(screen->sportObjectsList->SpawnedItems().empty());
    EXPECT_EQ(screen->sportObjectsList->SpawnedItems()[0]->Config(), objects[1]);

    // The second object is in the player's hand, and every character of the level cheers.
    PlayerController* local = screen->LevelManager()->LocalPlayer();
    auto* items = local->Modules().Single<PlayerItems>();
    ASSERT_NE(items->ActiveSportObjectConfig(), nullptr);
    EXPECT_EQ(*items->ActiveSportObjectConfig(), objects[1]);
    ASSERT_EQ(items->CurrentItems().size(), 1u);
    ASSERT_TRUE(items->CurrentItems()[0]);
    EXPECT_EQ(items->CurrentItems()[0]->gameObject()->name(), objects[1].playerSportObjectPrefab);
    const auto& characters = screen->LevelManager()->PlayerControllers();
    ASSERT_GT(characters.size(), 1u);
    for (const auto& character : characters) {
        ASSERT_TRUE(character);
        for (const auto& confetti : character->PlayerReferences()->confettiVfx)
            EXPECT_TRUE(confetti->isPlaying()) << character->UserData().userName;
    }

    // The next lift pays the second object's mass, and the label shows it as it is paid.
    auto* height = local->Modules().Single<PlayerHeight>();
    ASSERT_TRUE(game.host().StepUntil([&] { return !height->IsScaling(); }, 10));
    const float before = Currency().GetCurrencyAmount(CurrencyID::Mass);
    finger.Tap(FreeSpot());
    ASSERT_TRUE(
        game.host().StepUntil([&] { return Currency().GetCurrencyAmount(CurrencyID::Mass) != before; }, 10));
    const float paid = Currency().GetCurrencyAmount(CurrencyID::Mass) - before;
    EXPECT_NEAR(paid, objects[1].massIncome * GlobalVariables::massModifier(), 1e-3f * paid);
    EXPECT_EQ(screen->massText->text(),
              InGameScreen::FormatMass(Currency().GetCurrencyAmount(CurrencyID::Mass)));

    EXPECT_EQ(game.CountRecords("level_finish"), 1);
    EXPECT_EQ(game.CountRecords("level_start"), 2);
    bool sawLevelTwo = false;
    for (const auto& record : sdk::SdkEventLog::ReadAll())
        if (record.dump().find("level_start") != std::string::npos &&
            record.dump().find("\"2\"") != std::string::npos)
            sawLevelTwo = true;
    EXPECT_TRUE(sawLevelTwo);

    // Pausing writes the saved game with what was bought.
    game.host().engine().SendPause(true);
    auto text = engine::DataFiles::ReadAllText("data.json");
    ASSERT_TRUE(text.has_value());
    auto saved = engine::Json::parse(*text);
    EXPECT_EQ(saved["playerSportObjectsData"]["currObjectIndex"], 1);
    game.host().engine().SendPause(false);

    // A new run keeps the object and begins the unfinished tutorial again from its start.
    game.Restart();
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    game.host().Step();
    EXPECT_EQ(StaticData().DataHolder().playerSportObjectsData.currObjectIndex, 1);
    EXPECT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 0));
    // An index above 0 starts no level on the first load.
    EXPECT_EQ(game.CountRecords("level_start"), 2);
}
