/*
 * Opens the character Dog by watching adverts, then starts the game again under other strategies
 * and offline, checking each time that he is still owned, worn and free to pick. The fixture holds
 * two steps, one that opens him and one that checks him, and both finish by leaving the store, so
 * the next restart begins outside it. What links the starts is the saved game in data.json: one
 * test lets it carry on from start to start, the other edits it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/Skin/SkinObject.h"
#include "Scripts/Store/StorePlayerController.h"
#include "engine/DataFiles.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/UI/Button.h"
#include "game/store/StoreTestSupport.h"

using store_test::StoreTest;

namespace {
// Passes null on from a missing player or skin module, so the tests assert on the body before they
// read its CharacterType.
SkinObject* BodyOf(PlayerController* player) {
    auto* skin = player ? player->Modules().Single<PlayerSkin>() : nullptr;
    return skin ? skin->CurrSkinObj() : nullptr;
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// A later start of the app: which "ad_and_shop" it runs and whether it is online.
struct LaterStart {
    const char* name;
    std::optional<int> strategy;
    bool online;
};
// In the first test each start loads what the one before it saved, so adverts return only after
// three starts without them.
const LaterStart LaterStarts[] = {{"money", 0, true},
                                  {"tickets", 2, true},
                                  {"offline, the local default", std::nullopt, false},
                                  {"adverts", 3, true}};
} // namespace

class CharacterOpenedWithAdvertsTest : public StoreTest {
protected:
    // Under the advert strategy the player watches Dog's three adverts to their end.
    void OpenDogWithAdverts() {
        ASSERT_NO_FATAL_FAILURE(Boot(3));
        ASSERT_NO_FATAL_FAILURE(EnterStore());
        Choose(StoreCategoryType::Character);
        StoreItem* dog = Cell("character_3");
        ASSERT_NE(dog, nullptr);
        ASSERT_TRUE(Shown(dog->buyAdBtn));
        // Each press runs one advert. The third fills the count, which makes Dog the active
        // character with no further press.
        for (int advert = 0; advert < 3; ++advert)
            dog->SelectButton()->Press();
        ASSERT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character), "character_3");
        // Leaving the store writes data.json, which the restarts then load.
        ASSERT_NO_FATAL_FAILURE(LeaveStore());
    }

    // Dog is worn in the level, open in the store with no price, and pressing his cell after
    // another character's takes him back without charging anything.
    void ExpectDogIsThePlayers() {
        LevelManager* level = engine::FindObjectOfType<LevelManager>();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(BodyOf(level->LocalPlayer()), nullptr);
        EXPECT_EQ(BodyOf(level->LocalPlayer())->CharacterType, Character::Dog);

        ASSERT_NO_FATAL_FAILURE(EnterStore());
        // There is enough on hand for a charge to go through, so the unchanged 5000 and 30 at the
        // end prove that nothing was taken, not that nothing was affordable.
        SetMoney(5000);
        Currency().ResetCurrencyAmount(CurrencyID::Tickets);
        Currency().AddCurrency(CurrencyID::Tickets, 30);
        Choose(StoreCategoryType::Character);
        StoreItem* dog = Cell("character_3");
        ASSERT_NE(dog, nullptr);
        EXPECT_FALSE(Shown(dog->buyAdBtn));
        EXPECT_FALSE(Shown(dog->buyCashBtn));
        EXPECT_FALSE(Shown(dog->buyForTicketsButton));
        EXPECT_EQ(Carousel()->GetCurrentCharacter()->CharacterType, Character::Dog);

        // Another character has to become active first, otherwise the press on Dog would change
        // nothing and prove nothing.
        Cell("character_0")->SelectButton()->Press();
        ASSERT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character), "character_0");
        dog->SelectButton()->Press();
        EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character), "character_3");
        auto* manager = engine::FindObjectOfType<StoreManager>();
        ASSERT_NE(BodyOf(manager->storePlayerController.get()), nullptr);
        EXPECT_EQ(BodyOf(manager->storePlayerController.get())->CharacterType, Character::Dog);
        EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 5000);
        EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Tickets), 30);
        ASSERT_NO_FATAL_FAILURE(LeaveStore());
    }
};

TEST_F(CharacterOpenedWithAdvertsTest, StaysThePlayersUnderEveryLaterStrategyAndOffline) {
    ASSERT_NO_FATAL_FAILURE(OpenDogWithAdverts());
    for (const LaterStart& start : LaterStarts) {
        SCOPED_TRACE(start.name);
        ASSERT_NO_FATAL_FAILURE(Restart(start.strategy, start.online));
        ASSERT_NO_FATAL_FAILURE(ExpectDogIsThePlayers());
    }
}

TEST_F(CharacterOpenedWithAdvertsTest, ASavedGameWithOnlyTheFullAdvertCountOpensHimToo) {
    ASSERT_NO_FATAL_FAILURE(OpenDogWithAdverts());
    // The saved game as a game that only counted his adverts left it: no flag says he is open.
    auto text = engine::DataFiles::ReadAllText("data.json");
    ASSERT_TRUE(text.has_value());
    engine::Json saved = engine::Json::parse(*text);
    bool planted = false;
    for (auto& item : saved.at("storeData").at("storeItemsData"))
        if (item.at("id").get<std::string>() == "character_3") {
            // The full count must be there before the flags are cleared, since it is then the sole
            // sign that he is open.
            ASSERT_EQ(item.at("adsWatched").get<int>(), 3);
            item["Unlocked"] = false;
            item["isBoughtWithMoney"] = false;
            item["isBoughtWithTickets"] = false;
            planted = true;
        }
    // Had the save held no character_3, the loop would have edited nothing and the rest would run
    // on an ordinary save.
    ASSERT_TRUE(planted);

    for (const LaterStart& start : LaterStarts) {
        SCOPED_TRACE(start.name);
        // Written before every start, because each check leaves the store and so saves over the
        // edited file.
        engine::DataFiles::WriteAllText("data.json", saved.dump());
        ASSERT_NO_FATAL_FAILURE(Restart(start.strategy, start.online));
        ASSERT_NO_FATAL_FAILURE(ExpectDogIsThePlayers());
    }
}
