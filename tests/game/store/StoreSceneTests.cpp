/*
 * Steps the store's carousel with arrows, drags and cells, and checks that the character in the
 * middle, the active ids in the store data and the body on the display character follow one
 * another by the rules. The active id of each category is the state they share: the carousel can
 * show a character that is not the active one, and opening the Hats tab or dragging in a tab moves
 * the id to the look of the character in view. Other tests carry a look out of the store, into the
 * level and through a restart by way of data.json. Positions are read after a slide has had time
 * to end.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/Skin/CharacterHat.h"
#include "Scripts/Player/Skin/SkinObject.h"
#include "Scripts/Store/ScrollArea.h"
#include "Scripts/Store/StorePlayerController.h"
#include "Scripts/Store/SwipeButton.h"
#include "engine/DataFiles.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/PointerEventData.h"
#include "game/store/StoreTestSupport.h"

using store_test::StoreTest;

namespace {
SkinObject* BodyOf(PlayerController* player) {
    auto* skin = player ? player->Modules().Single<PlayerSkin>() : nullptr;
    return skin ? skin->CurrSkinObj() : nullptr;
}

// For use while the store is open, since it reads straight through the StoreManager it finds.
SkinObject* StorePlayerBody() {
    auto* manager = engine::FindObjectOfType<StoreManager>();
    return BodyOf(manager->storePlayerController.get());
}

// Calls the handler directly with a default event, so no screen position or hit test takes part.
void Click(SwipeButton* button) {
    engine::PointerEventData click;
    button->OnPointerClick(click);
}
} // namespace

class StoreSceneTest : public StoreTest {
protected:
    void SetUp() override {
        // A fatal failure inside a helper returns from that helper alone. The macro ends the
        // set-up as well, so the store is not entered by a game that failed to boot, and the test
        // body is then skipped.
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_NO_FATAL_FAILURE(EnterStore());
    }

    // Gives the scroll area just the end of a drag. A negative delta steps to the previous
    // character and a positive one to the next: -15 goes from index 2 to 1, and 20 goes from 0 to
    // 1.
    static void EndDrag(float deltaX) {
        engine::PointerEventData drag;
        drag.delta = {deltaX, 0};
        Screen()->ScrollArea->OnEndDrag(drag);
    }
    // The extra tenth of a second takes the clock past the end of the slide, so positions are read
    // at rest.
    void WaitForSlides() { game->host().AdvanceSeconds(CarouselArea::SlideDuration + 0.1); }
    // The character in the middle stands at x = 0, and his neighbour to the right at plus one
    // GapSize.
    static float XOf(int index) {
        return Carousel()->Characters[static_cast<std::size_t>(index)]->position().x;
    }
    static std::string ActiveCharacter() {
        return Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character);
    }
};

TEST_F(StoreSceneTest, TheCarouselShowsTheActiveCharacterAndWrapsAround) {
    CarouselArea* carousel = Carousel();
    ASSERT_NE(carousel, nullptr);
    const int count = static_cast<int>(carousel->Characters.size());
    ASSERT_EQ(count, 6);
    EXPECT_EQ(carousel->CurrentActiveIndex(), 0);
    EXPECT_FLOAT_EQ(XOf(0), 0);
    EXPECT_EQ(StorePlayerBody(), carousel->GetCurrentCharacter());

    Choose(StoreCategoryType::Character);
    // Left from the first shows the last.
    Click(Screen()->LeftButton.get());
    // The index changes with the click itself, while the positions need the slide to finish, hence
    // one check before the wait and the others after it.
    EXPECT_EQ(carousel->CurrentActiveIndex(), count - 1);
    WaitForSlides();
    EXPECT_FLOAT_EQ(XOf(count - 1), 0);
    // The row closes into a ring: with index 5 in the middle, index 0 stands one gap to the right
    // and not five gaps to the left.
    EXPECT_FLOAT_EQ(XOf(0), carousel->GapSize);
    // Right from the last shows the first.
    Click(Screen()->RightButton.get());
    EXPECT_EQ(carousel->CurrentActiveIndex(), 0);
    WaitForSlides();
    EXPECT_FLOAT_EQ(XOf(0), 0);
    EXPECT_FLOAT_EQ(XOf(count - 1), -carousel->GapSize);
}

TEST_F(StoreSceneTest, ALockedCharacterInTheMiddleDoesNotBecomeActive) {
    Choose(StoreCategoryType::Character);
    Click(Screen()->RightButton.get());
    WaitForSlides();
    // The middle of the carousel and the active character part ways here. The index moves on to 1,
    // but the active id and the display body stay with character 0, because character 1 is not
    // open.
    EXPECT_EQ(Carousel()->CurrentActiveIndex(), 1);
    EXPECT_EQ(ActiveCharacter(), "character_0");
    EXPECT_EQ(StorePlayerBody(), Carousel()->Characters[0]->gameObject()->GetComponent<SkinObject>());

    // An open one does, and the display character takes its body.
    Data().storeData.GetStoreItemData("character_2").isBoughtWithMoney = true;
    // The flag was set in the data without a purchase, so the cells have to be rebuilt to take it
    // in.
    RebuildCells();
    Click(Screen()->RightButton.get());
    WaitForSlides();
    EXPECT_EQ(ActiveCharacter(), "character_2");
    EXPECT_EQ(StorePlayerBody(), Carousel()->GetCurrentCharacter());
    EXPECT_EQ(StorePlayerBody()->CharacterType, Character::Dorvillo);

    // Pressing the active character's cell again keeps it in the middle.
    Cell("character_2")->SelectButton()->Press();
    WaitForSlides();
    EXPECT_EQ(Carousel()->CurrentActiveIndex(), 2);
    EXPECT_FLOAT_EQ(XOf(2), 0);
}

TEST_F(StoreSceneTest, DraggingInTheHatsStepsAndSelectsTheNewCharactersHat) {
    // Dorvillo was given a crown earlier; its body shows it on the carousel.
    Data().storeData.GetStoreItemData("character_2").isBoughtWithMoney = true;
    RebuildCells();
    // Cell finds items of the chosen tab alone, so the screen must be on the characters before
    // character_2 is looked up.
    ASSERT_EQ(Screen()->CurrentCategory, StoreCategoryType::Character);
    Cell("character_2")->SelectButton()->Press();
    ASSERT_EQ(Carousel()->CurrentActiveIndex(), 2);
    Choose(StoreCategoryType::Hat);
    SetMoney(5000);
    Cell("hat_2")->SelectButton()->Press();
    ASSERT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_2");

    // Back to Plomvart, who wears no hat: the empty hat becomes the selection.
    EndDrag(-15);
    WaitForSlides();
    EXPECT_EQ(Carousel()->CurrentActiveIndex(), 1);
    EndDrag(-15);
    WaitForSlides();
    EXPECT_EQ(Carousel()->CurrentActiveIndex(), 0);
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_0");
    EXPECT_TRUE(Cell("hat_0")->bgSelected->activeSelf());

    // A drag that ends without sideways movement moves nothing but still refreshes the selection.
    Data().storeData.GetStoreCategoryData(StoreCategoryType::Hat).activeItemId = "hat_4";
    // The planted hat_4 is wrong for Plomvart, which gives the refresh something to correct. Had
    // hat_0 been left in place, a missing refresh would go unseen.
    EndDrag(0);
    EXPECT_EQ(Carousel()->CurrentActiveIndex(), 0);
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_0");

    // Two steps right: Dorvillo again, and his crown is selected.
    EndDrag(20);
    // There is no wait between the two drags: the second steps on from index 1 to 2 without
    // waiting for the first slide to end.
    EndDrag(20);
    WaitForSlides();
    EXPECT_EQ(Carousel()->CurrentActiveIndex(), 2);
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_2");
}

TEST_F(StoreSceneTest, DraggingInTheSkinsSelectsTheSavedSkinOfTheNewCharacter) {
    SkinObject* dorvillo = Carousel()->Characters[2]->GetComponent<SkinObject>();
    ASSERT_NE(dorvillo, nullptr);
    ASSERT_EQ(dorvillo->CharacterType, Character::Dorvillo);
    // MaterialKey is the body's own PlayerPrefs key for its skin, and the number saved under it
    // picks the item: 2 leads to skin_2 below.
    engine::PlayerPrefs::SetInt(dorvillo->MaterialKey(), 2);
    Choose(StoreCategoryType::Skin);
    // Neither character below has skin_1, so both results must come from the drags: character 1
    // has no saved skin and gives skin_0, Dorvillo gives skin_2.
    Data().storeData.GetStoreCategoryData(StoreCategoryType::Skin).activeItemId = "skin_1";

    EndDrag(20);
    WaitForSlides();
    ASSERT_EQ(Carousel()->CurrentActiveIndex(), 1);
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Skin), "skin_0");
    EndDrag(20);
    WaitForSlides();
    ASSERT_EQ(Carousel()->CurrentActiveIndex(), 2);
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Skin), "skin_2");
    EXPECT_TRUE(Cell("skin_2")->bgSelected->activeSelf());
    EXPECT_FALSE(Cell("skin_0")->bgSelected->activeSelf());
}

TEST_F(StoreSceneTest, TheLookChosenInTheStoreIsWornInTheLevelAndAfterARestart) {
    SetMoney(10000);
    Choose(StoreCategoryType::Character);
    Cell("character_1")->SelectButton()->Press(); // Tessoran, 500
    Choose(StoreCategoryType::Skin);
    Cell("skin_2")->SelectButton()->Press(); // Ice, 600
    Choose(StoreCategoryType::Hat);
    Cell("hat_4")->SelectButton()->Press(); // Cowboy, 800
    // With the old file gone, the one read below can only have been written after this point.
    engine::DataFiles::Delete("data.json");

    ASSERT_NO_FATAL_FAILURE(LeaveStore());
    // Leaving the store wrote the saved game.
    auto text = engine::DataFiles::ReadAllText("data.json");
    ASSERT_TRUE(text.has_value());
    const engine::Json saved = engine::Json::parse(*text);
    // Maps the category's number to its active id. A category absent from the file would read as
    // an empty string and fail its check.
    std::map<int, std::string> active;
    for (const auto& category : saved.at("storeData").at("storeCategoriesData"))
        active[category.at("storeCategoryType").get<int>()] = category.at("activeItemId").get<std::string>();
    EXPECT_EQ(active[static_cast<int>(StoreCategoryType::Character)], "character_1");
    EXPECT_EQ(active[static_cast<int>(StoreCategoryType::Skin)], "skin_2");
    EXPECT_EQ(active[static_cast<int>(StoreCategoryType::Hat)], "hat_4");

    // Looks up the level, player and body anew on each call, so no pointer from before the restart
    // is used after it.
    const auto checkLevelPlayer = [] {
        LevelManager* level = engine::FindObjectOfType<LevelManager>();
        ASSERT_NE(level, nullptr);
        SkinObject* body = BodyOf(level->LocalPlayer());
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->CharacterType, Character::Tessoran);
        // The skin's number is also its index in Materials, so skin_2 means Materials[2].
        EXPECT_EQ(body->SkinnedMesh()->material(), body->Materials[2]);
        ASSERT_TRUE(body->CurrentHat);
        EXPECT_EQ(body->CurrentHat->CharacterHatName, CharacterHatName::Cowboy);
        EXPECT_TRUE(body->CurrentHat->gameObject()->activeSelf());
        int ads = 0;
        EXPECT_TRUE(Store().IsItemUnlocked(Item(StoreCategoryType::Character, "character_1"), ads,
                                           StoreCategoryType::Character));
    };
    checkLevelPlayer();

    game->Restart();
    ASSERT_TRUE(game->StepUntilState<LevelState>(30));
    game->host().AdvanceSeconds(1);
    checkLevelPlayer();
    // 10000 less 500, 600 and 800 leaves 8100, so the restart neither refunded the look nor
    // charged for it again.
    EXPECT_FLOAT_EQ(Currency().GetCurrencyAmount(CurrencyID::Money), 8100);

    // And the store opens on the same looks.
    ASSERT_NO_FATAL_FAILURE(EnterStore());
    EXPECT_EQ(Carousel()->CurrentActiveIndex(), 1);
    EXPECT_EQ(StorePlayerBody()->CharacterType, Character::Tessoran);
    EXPECT_EQ(StorePlayerBody()->SkinnedMesh()->material(), StorePlayerBody()->Materials[2]);
}

TEST_F(StoreSceneTest, LeavingTheStoreWritesTheSavedGameEvenWhenNothingChanged) {
    // The file is removed first, so its presence afterwards proves a write and not a leftover.
    engine::DataFiles::Delete("data.json");
    ASSERT_NO_FATAL_FAILURE(LeaveStore());
    EXPECT_TRUE(engine::DataFiles::Exists("data.json"));
    EXPECT_EQ(Store().StoreScreen(), nullptr);
}

namespace {
// The hat a body shows; Empty when it shows none.
CharacterHatName VisibleHat(const SkinObject* body) {
    // activeInHierarchy also needs the body and its parents to be active, so a hat on a hidden
    // body does not count. Null entries and the entry for the empty hat are passed over, and the
    // first hat left in list order is the answer.
    for (const auto& hat : body->Hats)
        if (hat && hat->CharacterHatName != CharacterHatName::Empty && hat->gameObject()->activeInHierarchy())
            return hat->CharacterHatName;
    return CharacterHatName::Empty;
}
} // namespace

TEST_F(StoreSceneTest, TheEmptyHatOnceChosenStaysThroughStoreVisitsTheLevelAndARestart) {
    SetMoney(5000);
    Choose(StoreCategoryType::Hat);
    // A real hat goes on first, so the empty one has something to take off. It also stays owned
    // for the last step of the test.
    Cell("hat_4")->SelectButton()->Press(); // Cowboy, 800
    ASSERT_EQ(VisibleHat(StorePlayerBody()), CharacterHatName::Cowboy);
    Cell("hat_0")->SelectButton()->Press(); // the empty hat
    ASSERT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_0");
    EXPECT_EQ(VisibleHat(StorePlayerBody()), CharacterHatName::Empty);

    const auto expectNoHatInTheLevel = [] {
        LevelManager* level = engine::FindObjectOfType<LevelManager>();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(BodyOf(level->LocalPlayer()), nullptr);
        EXPECT_EQ(VisibleHat(BodyOf(level->LocalPlayer())), CharacterHatName::Empty);
    };
    // The store opens on the Skins tab; the Hats tab is opened as the player would.
    const auto expectNoHatInTheStore = [this] {
        ASSERT_NO_FATAL_FAILURE(EnterStore());
        EXPECT_EQ(VisibleHat(Carousel()->GetCurrentCharacter()), CharacterHatName::Empty);
        // Opening this tab selects the hat of the character in view, which could itself change the
        // looks, so the body is checked both before and after it.
        Choose(StoreCategoryType::Hat);
        EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_0");
        EXPECT_TRUE(Cell("hat_0")->bgSelected->activeSelf());
        EXPECT_FALSE(Cell("hat_4")->bgSelected->activeSelf());
        EXPECT_EQ(VisibleHat(StorePlayerBody()), CharacterHatName::Empty);
        EXPECT_EQ(VisibleHat(Carousel()->GetCurrentCharacter()), CharacterHatName::Empty);
        ASSERT_NO_FATAL_FAILURE(LeaveStore());
    };

    ASSERT_NO_FATAL_FAILURE(LeaveStore());
    // Level and store take turns, so the looks are loaded several times over and a hat that came
    // back on a later loading would be caught too.
    expectNoHatInTheLevel();
    expectNoHatInTheStore();
    expectNoHatInTheLevel();
    expectNoHatInTheStore();
    expectNoHatInTheLevel();

    game->Restart();
    ASSERT_TRUE(game->StepUntilState<LevelState>(30));
    game->host().AdvanceSeconds(1);
    // The same round again, now with looks that come from the saved game and not from the running
    // one.
    expectNoHatInTheLevel();
    expectNoHatInTheStore();
    expectNoHatInTheLevel();

    // Another hat chosen afterwards is worn as before.
    ASSERT_NO_FATAL_FAILURE(EnterStore());
    Choose(StoreCategoryType::Hat);
    Cell("hat_4")->SelectButton()->Press(); // bought already
    ASSERT_NO_FATAL_FAILURE(LeaveStore());
    LevelManager* level = engine::FindObjectOfType<LevelManager>();
    EXPECT_EQ(VisibleHat(BodyOf(level->LocalPlayer())), CharacterHatName::Cowboy);
}

TEST_F(StoreSceneTest, AHatWornByOneCharacterSurvivesTheEmptyHatTakenUpFromAnother) {
    SetMoney(5000);
    Choose(StoreCategoryType::Character);
    Data().storeData.GetStoreItemData("character_2").isBoughtWithMoney = true;
    RebuildCells();
    Cell("character_2")->SelectButton()->Press();
    Choose(StoreCategoryType::Hat);
    Cell("hat_2")->SelectButton()->Press(); // a crown for Dorvillo
    ASSERT_EQ(VisibleHat(StorePlayerBody()), CharacterHatName::Crown);

    // Plomvart wears no hat: looking at him in the Hats tab makes the empty hat the chosen one.
    Choose(StoreCategoryType::Character);
    Cell("character_0")->SelectButton()->Press();
    WaitForSlides();
    Choose(StoreCategoryType::Hat);
    // The active hat id is one for the whole store, while each body keeps a hat of its own. It now
    // says hat_0 although the crown was put on Dorvillo, and this is the state that could cost him
    // his crown.
    ASSERT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_0");
    Choose(StoreCategoryType::Character);
    Cell("character_2")->SelectButton()->Press();
    WaitForSlides();
    ASSERT_NO_FATAL_FAILURE(LeaveStore());

    // Loading the looks took nothing off Dorvillo: the next visit shows and selects his crown.
    ASSERT_NO_FATAL_FAILURE(EnterStore());
    ASSERT_EQ(Carousel()->GetCurrentCharacter()->CharacterType, Character::Dorvillo);
    EXPECT_EQ(VisibleHat(Carousel()->GetCurrentCharacter()), CharacterHatName::Crown);
    Choose(StoreCategoryType::Hat);
    // Opening the tab moved the id from the hat of the character in view, here the crown.
    EXPECT_EQ(Data().storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_2");
}
