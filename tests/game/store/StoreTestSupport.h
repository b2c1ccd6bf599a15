/*
 * Runs the whole game inside a test and gives store tests short ways to move between the level and
 * the store, set the wallet and reach tabs and cells. Boot comes first, because the static helpers
 * look their services up in the AllServices container of the running game on each call. What they
 * return belongs to that game, so fetch it again after Restart or game.reset(). The helpers that
 * contain ASSERT macros return early on failure without stopping the test that called them, so
 * wrap them in ASSERT_NO_FATAL_FAILURE where later steps depend on them.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "OstrelToolKit/Runtime/Core/Ads/AdInterfaces.h"
#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Infrastructure/States/StoreState.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/LoadingScene/LoadingSceneService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "Scripts/Store/CarouselArea.h"
#include "Scripts/Store/StoreManager.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "Scripts/UI/Screens/StoreScreen/StoreCategoryItem.h"
#include "Scripts/UI/Screens/StoreScreen/StoreItem.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "e2e/GameHost.h"
#include "engine/FindObjects.h"
#include "engine/UI/Button.h"
#include "sdk/Analytics/GameAnalytics.h"

namespace store_test {

// The advert service when the player closes every rewarded advert before its end.
class SkippedRewarded : public Ostrel::IRewardedAd {
public:
    // Reports ready at once, so code that checks availability first still goes on to ShowRewarded.
    bool IsRewardedVideoReady() override { return true; }
    bool IsRewardedAvailable(const std::string&) override { return true; }
    // The first callback is left unnamed and is never called, so no reward is reported. The
    // closing callback runs before this method returns, and the count is raised ahead of it so
    // that a callback reading shown already sees this advert included.
    void ShowRewarded(const std::string&, Ostrel::AdCallback, Ostrel::AdCallback closed) override {
        ++shown;
        if (closed)
            closed();
    }
    int shown = 0;
};

// The real game, with "ad_and_shop" from the remote configuration when a value is given.
class StoreTest : public ::testing::Test {
protected:
    // The new host is constructed before the assignment destroys an old one, so a test that boots
    // in a loop calls game.reset() between rounds to keep two hosts from being alive together.
    void Boot(std::optional<int> strategy = std::nullopt) {
        game = std::make_unique<e2e::GameHost>();
        // Set after the host exists but before its first step, so the value is in place while the
        // game loads. The assignment replaces the whole map; without a value the map is left
        // alone.
        if (strategy)
            sdk::GameAnalytics::Script().remoteValues =
                std::map<std::string, std::string>{{"ad_and_shop", std::to_string(*strategy)}};
        ASSERT_TRUE(game->StepUntilState<LevelState>(30));
        game->host().AdvanceSeconds(1);
    }

    // Ends the run and starts again on the same saved game: "ad_and_shop" from the remote
    // configuration when a value is given, the local default otherwise and offline.
    void Restart(std::optional<int> strategy, bool online = true) {
        game->Restart(online);
        if (strategy)
            sdk::GameAnalytics::Script().remoteValues =
                std::map<std::string, std::string>{{"ad_and_shop", std::to_string(*strategy)}};
        ASSERT_TRUE(game->StepUntilState<LevelState>(30));
        game->host().AdvanceSeconds(1);
    }

    // Asks the loading service directly instead of pressing a button in the level. The last check
    // matters to the helpers that dereference Screen() without testing it.
    void EnterStore() {
        AllServices::Container().Single<LoadingSceneService>()->LoadStoreScene();
        ASSERT_TRUE(game->StepUntilState<StoreState>(10));
        game->host().AdvanceSeconds(1); // past the curtain and the fades
        ASSERT_NE(Screen(), nullptr);
    }

    // Presses the screen's real back button, so the game's own handler has to bring the level
    // back. Both checks guard the dereferences that follow them.
    void LeaveStore() {
        ASSERT_NE(Screen(), nullptr);
        ASSERT_TRUE(Screen()->backButton);
        Screen()->backButton->Press();
        ASSERT_TRUE(game->StepUntilState<LevelState>(10));
        game->host().AdvanceSeconds(1);
    }

    void SkipEveryRewardedAdvert() {
        // SetImplementation takes all three systems together, so the interstitial and banner ones
        // are handed back unchanged. The rewarded service in place at this moment is the one
        // CompleteEveryRewardedAdvert restores.
        auto* ads = Ostrel::OstrelToolKit::Instance().adManager();
        _liveRewarded = ads->RewardedSystem();
        ads->SetImplementation(ads->InterstitialSystem(), skipped, ads->BannerSystem());
    }
    // Back to the game's own adapter, which completes every advert.
    void CompleteEveryRewardedAdvert() {
        auto* ads = Ostrel::OstrelToolKit::Instance().adManager();
        // Does nothing when no advert service was set aside beforehand.
        if (_liveRewarded)
            ads->SetImplementation(ads->InterstitialSystem(), _liveRewarded, ads->BannerSystem());
    }

    static StoreService& Store() { return *AllServices::Container().Single<StoreService>(); }
    static CurrencyService& Currency() { return *AllServices::Container().Single<CurrencyService>(); }
    static StaticDataService& StaticData() { return *AllServices::Container().Single<StaticDataService>(); }
    static DataHolder& Data() { return StaticData().DataHolder(); }
    static StoreScreenConfig& StoreConfig() {
        return StaticData().MainGameConfig().uiGeneralConfig.storeScreenConfig;
    }
    // The id must exist in the category. A fatal ASSERT cannot be used in a function that returns
    // a value, so the EXPECT only records the id ahead of the dereference.
    static AbstractStoreItemConfig& Item(StoreCategoryType type, const std::string& id) {
        AbstractStoreItemConfig* item = StoreConfig().GetCategory(type)->GetItemConfig(id);
        EXPECT_NE(item, nullptr) << id;
        return *item;
    }
    // The open store's cells are refreshed as after a purchase; the screen does not follow
    // the wallet by itself.
    static void SetMoney(float amount) {
        // The reset makes amount the new balance instead of an addition to the last one.
        Currency().ResetCurrencyAmount(CurrencyID::Money);
        Currency().AddCurrency(CurrencyID::Money, amount);
        if (Screen())
            Screen()->UpdateItems();
    }
    // Builds the chosen tab's cells again, as choosing it does.
    static void RebuildCells() { Screen()->ChooseCategory(Tab(Screen()->CurrentCategory)); }

    // The pointer starts null so that a lookup that finds nothing reads as null. SetMoney depends
    // on this to work in the level as well as in the store.
    static StoreScreen* Screen() {
        StoreScreen* screen = nullptr;
        AllServices::Container().Single<ScreensService>()->TryGet(ScreenID::StoreScreen, screen);
        return screen;
    }
    static InGameScreen* LevelScreen() {
        InGameScreen* screen = nullptr;
        AllServices::Container().Single<ScreensService>()->TryGet(ScreenID::InGameScreen, screen);
        return screen;
    }
    // Needs an open store, since Screen() is dereferenced unchecked. Returns null when no tab has
    // the category.
    static StoreCategoryItem* Tab(StoreCategoryType type) {
        for (const auto& tab : Screen()->CategoryItems())
            if (tab && tab->CategoryConfig()->storeCategoryType == type)
                return tab.get();
        return nullptr;
    }
    // Goes through the tab's button and then confirms the switch, whereas RebuildCells calls
    // ChooseCategory itself.
    static void Choose(StoreCategoryType type) {
        StoreCategoryItem* tab = Tab(type);
        ASSERT_NE(tab, nullptr);
        tab->SelectButton()->Press();
        ASSERT_EQ(Screen()->CurrentCategory, type);
    }
    // Searches the cells the screen holds at the moment, so choose the item's tab first. Look the
    // cell up again after RebuildCells.
    static StoreItem* Cell(const std::string& id) {
        for (const auto& cell : Screen()->SingleItems())
            if (cell && cell->ItemConfig()->id == id)
                return cell.get();
        return nullptr;
    }
    static CarouselArea* Carousel() {
        auto* manager = engine::FindObjectOfType<StoreManager>();
        return manager ? manager->CarouselArea.get() : nullptr;
    }

    std::unique_ptr<e2e::GameHost> game;
    // Shared so that a test can read the shown count from the same object the advert manager is
    // using.
    std::shared_ptr<SkippedRewarded> skipped = std::make_shared<SkippedRewarded>();

private:
    std::shared_ptr<Ostrel::IRewardedAd> _liveRewarded;
};

} // namespace store_test
