/*
 * Checks how characters look: body material, hats, labels, the muscle blend shape, the size of the
 * held object and the taunt image. The tests set config or saved data, spawn a local player or a
 * bot, act on one module and read the result from the scene objects; data that the spawn itself
 * uses has to be written before it. Skin and hat choices are stored in PlayerPrefs as list
 * indices, under "Plomvart" and "Plomvart_hat". The bool given to ChangeHat separates choosing a
 * hat and storing it (false) from loading the stored one (true).
 */
#include "Scripts/Configs/StoreItemConfigs.h"
#include "Scripts/Helpers/TextHelper.h"
#include "Scripts/Player/Canvas/PlayerCanvas.h"
#include "Scripts/Player/PlayerSportObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/player/PlayerTestSupport.h"

namespace {
// Dereferences the current skin object unchecked, so the player must already have a body. The
// reference lets tests edit that body's lists in place.
SkinObject& BodyOf(PlayerController* player) {
    return *player->Modules().Single<PlayerSkin>()->CurrSkinObj();
}
// The weight runs backwards: 100 is the body at its start height and 0 is full muscle.
float Muscles(PlayerController* player) {
    return BodyOf(player).SkinnedMesh()->GetBlendShapeWeight(0);
}
HatStoreItemConfig Hat(CharacterHatName name, bool isEmpty = false) {
    HatStoreItemConfig hat;
    hat.Name = name;
    hat.isEmpty = isEmpty;
    return hat;
}
SkinStoreItemConfig Skin(SkinType type) {
    SkinStoreItemConfig skin;
    skin.Skin = type;
    return skin;
}
// An active empty hat does not count, since it stands for wearing none.
int ShownHats(PlayerController* player) {
    int shown = 0;
    for (auto& hat : BodyOf(player).Hats)
        if (hat->gameObject()->activeSelf() && hat->CharacterHatName != CharacterHatName::Empty)
            ++shown;
    return shown;
}
} // namespace

using AppearanceTest = PlayerFixture;

TEST_F(AppearanceTest, StoreSkinsChangeTheMaterialOnlyOutsideTheReviewPhase) {
    auto* player = SpawnLocal();
    auto* skin = player->Modules().Single<PlayerSkin>();
    const auto original = BodyOf(player).SkinnedMesh()->material();

    // The review phase blocks both effects of the call: the material stays and no index is stored.
    data->MainGameConfig().isReviewPhase = true;
    skin->ChangeTexture(Skin(SkinType::Gold), false);
    EXPECT_EQ(BodyOf(player).SkinnedMesh()->material(), original);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Plomvart"));

    data->MainGameConfig().isReviewPhase = false;
    skin->ChangeTexture(Skin(SkinType::Gold), false);
    // One index serves both purposes: it picks the material and is what gets stored, 1 for Gold.
    EXPECT_EQ(BodyOf(player).SkinnedMesh()->material(), BodyOf(player).Materials[1]);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Plomvart"), 1);

    // A skin this body does not have changes nothing.
    BodyOf(player).SkinTypes.pop_back(); // Universe
    skin->ChangeTexture(Skin(SkinType::Universe), false);
    EXPECT_EQ(BodyOf(player).SkinnedMesh()->material(), BodyOf(player).Materials[1]);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Plomvart"), 1);

    // A stored index past the list is clamped, with a warning.
    engine::PlayerPrefs::SetInt("Plomvart", 42);
    engine::LogCapture log;
    // Without arguments the call loads the stored index; 42 ends up on the last material.
    skin->ChangeTexture();
    EXPECT_EQ(BodyOf(player).SkinnedMesh()->material(), BodyOf(player).Materials.back());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(AppearanceTest, NicknamesShowInTheLocalPlayersColourAndInWhiteForBots) {
    auto* local = SpawnLocal();
    auto* bot = SpawnBot(1.2f);
    engine::Text* localNick = local->PlayerReferences()->playerCanvas->nickText.get();
    engine::Text* botNick = bot->PlayerReferences()->playerCanvas->nickText.get();
    EXPECT_EQ(localNick->text(), "You");
    EXPECT_EQ(botNick->text(), "Bot");
    const engine::Color own =
        data->MainGameConfig().uiGeneralConfig.inGameScreenConfig.localPlayerNickTextColor;
    // If the configured colour were white, the checks below could not tell the local player from a
    // bot.
    ASSERT_FALSE(own == engine::Color::white());
    EXPECT_TRUE(localNick->color() == own);
    EXPECT_TRUE(botNick->color() == engine::Color::white());
}

TEST_F(AppearanceTest, HatsShowAndRememberPerCharacter) {
    auto* player = SpawnLocal();
    auto* skin = player->Modules().Single<PlayerSkin>();
    skin->ChangeHat(Hat(CharacterHatName::Crown), false);
    EXPECT_EQ(ShownHats(player), 1);
    EXPECT_EQ(skin->CurrentHat()->CharacterHatName, CharacterHatName::Crown);
    // The stored number is the hat's place in the body's list, here 2 for Crown.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Plomvart_hat"), 2);
    // Loading with the empty hat active shows none and writes nothing.
    skin->ChangeHat(Hat(CharacterHatName::Empty, true), true);
    EXPECT_EQ(ShownHats(player), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Plomvart_hat"), 2);

    // The empty hat hides the hat and is stored in its place (the body's empty hat is first);
    // loading with it active shows none, and so does any later load of the stored hat.
    skin->ChangeHat(Hat(CharacterHatName::Empty, true), false);
    EXPECT_EQ(ShownHats(player), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Plomvart_hat"), 0);
    skin->ChangeHat(Hat(CharacterHatName::Empty, true), true);
    EXPECT_EQ(ShownHats(player), 0);
    // Cowboy is passed, but the stored index 0 is the empty hat, so nothing shows.
    skin->ChangeHat(Hat(CharacterHatName::Cowboy), true);
    EXPECT_EQ(ShownHats(player), 0);

    // Loading from data shows the stored hat.
    skin->ChangeHat(Hat(CharacterHatName::Crown), false);
    // Cowboy is passed again and the stored Crown appears, which shows that the passed name does
    // not choose the hat.
    skin->ChangeHat(Hat(CharacterHatName::Cowboy), true);
    EXPECT_EQ(skin->CurrentHat()->CharacterHatName, CharacterHatName::Crown);
    EXPECT_EQ(ShownHats(player), 1);
}

TEST_F(AppearanceTest, HatFaultsAreGuarded) {
    auto* player = SpawnLocal();
    auto* skin = player->Modules().Single<PlayerSkin>();
    auto& hats = BodyOf(player).Hats;

    // A hat the body does not have: no hat, nothing stored.
    skin->ChangeHat(Hat(CharacterHatName::Cowboy), false);
    std::erase_if(hats, [](auto& hat) { return hat->CharacterHatName == CharacterHatName::Crown; });
    // Choosing a hat that is not on the body takes off the Cowboy worn so far, yet leaves its
    // stored index as it was.
    skin->ChangeHat(Hat(CharacterHatName::Crown), false);
    EXPECT_EQ(ShownHats(player), 0);
    EXPECT_EQ(skin->CurrentHat(), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Plomvart_hat"), 4); // Cowboy's index before the erase

    // A stored index past the list is clamped, with a warning.
    engine::PlayerPrefs::SetInt("Plomvart_hat", 42);
    {
        engine::LogCapture log;
        skin->ChangeHat(Hat(CharacterHatName::Cowboy), true);
        // The erase above shortened the list, so the clamp has to use its present length; the last
        // hat left is expected.
        EXPECT_EQ(skin->CurrentHat(), hats.back().get());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "42"));
    }

    // No stored hat and no empty hat on the body: nothing shown, nothing breaks.
    engine::PlayerPrefs::DeleteKey("Plomvart_hat");
    std::erase_if(hats, [](auto& hat) { return hat->CharacterHatName == CharacterHatName::Empty; });
    skin->ChangeHat(Hat(CharacterHatName::Cowboy), true);
    EXPECT_EQ(skin->CurrentHat(), nullptr);
    EXPECT_EQ(ShownHats(player), 0);
}

TEST_F(AppearanceTest, LocalMusclesFillFromStartHeightToThreshold) {
    // Threshold: start height + the held object's lift height * liftToMaxMuscularity.
    const float threshold =
        Players().startHeight + ConvertHelper::MassToHeight(Players().playerItemConfigs[0].massIncome) *
                                    static_cast<float>(Players().liftToMaxMuscularity);
    // The last case, three times the threshold, checks that the weight stops at 0 and does not
    // turn negative.
    const struct {
        float height;
        float weight;
    } cases[] = {{Players().startHeight, 100},
                 {(Players().startHeight + threshold) / 2, 50},
                 {threshold, 0},
                 {threshold * 3, 0}};
    for (const auto& c : cases) {
        // The player takes its height from the saved data when it spawns, so each case writes it
        // first.
        data->DataHolder().lastHeight = c.height;
        auto* player = SpawnLocal();
        EXPECT_NEAR(Muscles(player), c.weight, 1e-3f) << c.height;
        // The old player is destroyed and a frame is stepped, so that the next case starts without
        // it.
        engine::Object::Destroy(player->gameObject());
        host.Step();
    }
}

TEST_F(AppearanceTest, BotMusclesStayBetweenFortyAndZero) {
    data->DataHolder().lastHeight = 100;
    SpawnLocal();
    auto* bot = SpawnBot(1.2f);
    EXPECT_NEAR(Muscles(bot), 40, 1e-3f);
    // A bot begins at weight 40 at its initial height and reaches 0 at this limit, its initial
    // height times increaseHeightAmount. The 1e-4 in the wait allows for float rounding just below
    // the limit.
    const float limit = bot->PlayerAIValues()->initHeight * AI().increaseHeightAmount;
    ASSERT_TRUE(host.StepUntil([&] { return HeightOf(bot).CurrentHeight() >= limit - 1e-4f; }, 120));
    EXPECT_NEAR(Muscles(bot), 0, 1e-3f);
}

TEST_F(AppearanceTest, HeldObjectKeepsASensibleSize) {
    Players().itemUnableToShrinkThreshold = 0.5f;
    // The item's scale is the inverse of the body's, kept between the threshold 0.5 and 1. Body
    // scale 3 gives 1/3, raised to 0.5; 1.5 gives 0.667; 0.8 gives 1.25, lowered to 1.
    const struct {
        float bodyScale;
        float itemScale;
    } cases[] = {{3, 0.5f}, {1.5f, 1 / 1.5f}, {0.8f, 1}, {1, 1}};
    auto* player = SpawnLocal(); // assigned at body scale 1
    auto* bot = SpawnBot(1);
    auto* items = player->Modules().Single<PlayerItems>();
    auto* botItems = bot->Modules().Single<PlayerItems>();
    ASSERT_EQ(items->CurrentItems().size(), 1u);
    ASSERT_EQ(botItems->CurrentItems().size(), 1u);
    for (const auto& c : cases) {
        // The body scale is written straight to the skin holders, then the item update is called
        // by hand to work from it.
        player->PlayerReferences()->skinHolder->SetLocalScale(engine::Vector3::one() * c.bodyScale);
        bot->PlayerReferences()->skinHolder->SetLocalScale(engine::Vector3::one() * c.bodyScale);
        items->UpdateSportObjectsScale();
        botItems->UpdateSportObjectsScale();
        // A bot's item is also multiplied by botsItemScaleCoef, except where the threshold
        // applies: at body scale 3 it is exactly 0.5 whatever the coefficient.
        const float expectedBot = c.itemScale <= 0.5f ? 0.5f : c.itemScale * Players().botsItemScaleCoef;
        EXPECT_NEAR(items->CurrentItems()[0]->transform()->localScale().x, c.itemScale, 1e-4f) << c.bodyScale;
        EXPECT_NEAR(botItems->CurrentItems()[0]->transform()->localScale().x, expectedBot, 1e-4f)
            << c.bodyScale;
    }
}

TEST_F(AppearanceTest, HeldObjectIndexPastTheListHoldsTheLastObject) {
    data->DataHolder().playerSportObjectsData.currObjectIndex = 99;
    // The capture has to exist before the spawn, because the warning is logged while the player
    // picks its object.
    engine::LogCapture log;
    auto* player = SpawnLocal();
    auto* items = player->Modules().Single<PlayerItems>();
    ASSERT_NE(items->ActiveSportObjectConfig(), nullptr);
    EXPECT_EQ(*items->ActiveSportObjectConfig(), Players().playerItemConfigs.back());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "99"));
    EXPECT_EQ(items->CurrentItems().size(), 1u);
}

TEST_F(AppearanceTest, OverheadLabels) {
    data->DataHolder().lastHeight = 5;
    data->DataHolder().lastMaxHeight = 20;
    data->DataHolder().hasHighScore = false;
    auto* player = SpawnLocal();
    auto* canvas = player->Modules().Single<PlayerUI>()->PlayerCanvas();
    EXPECT_EQ(canvas->nickText->text(), "You");
    // The expected text comes from the same formatter, so the check does not depend on how heights
    // are written.
    EXPECT_EQ(canvas->heightText->text(), TextHelper::FormatHeight(5));
    EXPECT_FALSE(canvas->highScoreObj->gameObject()->activeSelf()); // no best height saved yet

    data->DataHolder().hasHighScore = true;
    // The update is called by hand, so the changed flag takes effect without stepping the host.
    player->Modules().Single<PlayerUI>()->UpdateUI();
    EXPECT_TRUE(canvas->highScoreObj->gameObject()->activeSelf());
    // The mark sits at the best height times 1.11, so 20 gives a y of 22.2.
    EXPECT_NEAR(canvas->highScoreObj->position().y, 20 * 1.11f, 1e-4f);

    auto* bot = SpawnBot(1);
    auto* botCanvas = bot->Modules().Single<PlayerUI>()->PlayerCanvas();
    EXPECT_EQ(botCanvas->nickText->text(), "Bot");
    // A bot shows its nickname only; the height and best-height labels stay hidden.
    EXPECT_FALSE(botCanvas->heightText->gameObject()->activeSelf());
    EXPECT_FALSE(botCanvas->highScoreObj->gameObject()->activeSelf());
}

TEST_F(AppearanceTest, OneTauntAtATime) {
    SpawnLocal();
    auto* bot = SpawnBot(1);
    auto* ui = bot->Modules().Single<PlayerUI>();
    auto* image = ui->PlayerCanvas()->phraseImage.get();
    // The image is active right after this call, so the routine runs up to its first wait before
    // StartCoroutine returns.
    bot->StartCoroutine(ui->ShowPhraseRoutine());
    EXPECT_TRUE(image->gameObject()->activeSelf());
    const std::string first = image->sprite();
    host.AdvanceSeconds(0.2);
    bot->StartCoroutine(ui->ShowPhraseRoutine()); // ignored
    // The wait ends when the first taunt hides its image; the next call comes at that very moment
    // and is refused by the cooldown.
    ASSERT_TRUE(host.StepUntil([&] { return !image->gameObject()->activeSelf(); }, 5));
    bot->StartCoroutine(ui->ShowPhraseRoutine()); // still cooling down
    EXPECT_FALSE(image->gameObject()->activeSelf());
    // The cooldown is over within 1.05 s of the image going, so the next taunt is accepted.
    host.AdvanceSeconds(1.05);
    bot->StartCoroutine(ui->ShowPhraseRoutine());
    EXPECT_TRUE(image->gameObject()->activeSelf());
}

TEST_F(AppearanceTest, NoTauntsConfiguredShowsNothing) {
    AI().phrases.clear();
    SpawnLocal();
    auto* bot = SpawnBot(1);
    auto* ui = bot->Modules().Single<PlayerUI>();
    bot->StartCoroutine(ui->ShowPhraseRoutine());
    // The taunt must not be marked as shown either, or the flag would disagree with the hidden
    // image.
    EXPECT_FALSE(ui->IsPhraseShown());
    EXPECT_FALSE(ui->PlayerCanvas()->phraseImage->gameObject()->activeSelf());
}
