/*
 * Starts games on data that is damaged, stretched to the limits of its number types, or impossible
 * to write, and checks that they still reach the level without losing what can be kept. The
 * fixture plays one game in its suite set-up, and its tests damage copies of those folders, so the
 * original stays intact. The other tests plant prefs.json and data.json themselves, play the
 * action that touches a value, and read the value back from the preferences, the save or the
 * screens. Hosts live in inner scopes, so a game has ended before its folder is examined or
 * removed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Utils/Encryption.h"
#include "Scripts/Battle/BattleManager.h"
#include "Scripts/Battle/BattlePlayerController.h"
#include "Scripts/Data/DataHolder.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/BattleState.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Infrastructure/States/StoreState.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/UI/Screens/BattleLobbyScreen/BattleLobbyScreen.h"
#include "Scripts/UI/Screens/BattleResultScreen/BattleResultScreen.h"
#include "Scripts/UI/Screens/BattleScreen/BattleScreen.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "Scripts/UI/Screens/InGameScreen/RewardedResetHeight.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectItem.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectsList.h"
#include "Scripts/UI/Screens/StoreScreen/StoreCategoryItem.h"
#include "Scripts/UI/Screens/StoreScreen/StoreItem.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradeItem.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradesScreen.h"
#include "e2e/GameHost.h"
#include "engine/AtomicFile.h"
#include "engine/DamagedCopies.h"
#include "engine/DataFiles.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Input/TestPointer.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Rendering/Screen.h"
#include "engine/Resources.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

using damaged::Kind;
using e2e::GameHost;
namespace fs = std::filesystem;

namespace {
// Added to the money of a new game, which starts at 0, so a run that loaded the save shows exactly
// this amount and a run that began anew shows 0.
constexpr float SavedMoney = 1234;

// The process id keeps test processes that run side by side out of each other's folders. Calling
// it again with the same name wipes the earlier folder, so two folders with one name cannot be in
// use at once. The caller removes the folder when done.
fs::path FreshFolder(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("lg-damaged-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A file the game reads at start, and what a damaged copy of it must bring.
struct ReadFile {
    std::string path;   // "data/..." or "assets/..."
    const char* logged; // a fragment of the log line that tells of it
    // Text that parses but holds a value of another type than the reader expects, such as a word
    // where a list belongs.
    std::string wrongTypes;
    // Nesting of 50000 levels, which would exhaust the stack of a reader that goes down one call
    // per level without a limit.
    std::string deep;
    bool keptAside; // the player's own file: moved out of the way, never written over
};

float Money() {
    return AllServices::Container().Single<CurrencyService>()->GetCurrencyAmount(CurrencyID::Money);
}

// Any size: a kept copy may be far bigger than the game reads.
std::string Contents(const fs::path& file) {
    // A file that cannot be opened gives an empty string, so a comparison with the expected text
    // fails by itself unless that text is empty too.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The parameter is an index into the table of files in the TEST_P below. GoogleTest runs the
// parameterised tests and the plain TEST_F as two suites, so the set-up and tear-down run once for
// each of them.
class DamagedFilesTest : public ::testing::TestWithParam<int> {
protected:
    // The folders of a game played once: money saved, notifications scheduled, remote
    // values and the assets beside them.
    static void SetUpTestSuite() {
        played = FreshFolder("played");
        // The assets are copied too, because one of the files to damage is an asset and the
        // default folder must stay as it is.
        fs::copy(engine::DefaultAssetsFolder(), played / "assets", fs::copy_options::recursive);
        fs::create_directories(played / "data");
        // Written before the host starts, so the game finds remote values already stored by an
        // earlier run.
        engine::WriteFileAtomically(played / "data" / "remote_config.json", R"({"ad_and_shop":"2"})");
        engine::TestHost::Options o;
        o.dataDir = played / "data";
        o.assetsDir = played / "assets";
        GameHost game(o);
        ASSERT_TRUE(game.StepUntilState<LevelState>(30));
        AllServices::Container().Single<CurrencyService>()->AddCurrency(CurrencyID::Money, SavedMoney,
                                                                        nullptr, true);
        // The pause makes the game write its files. Without it the money would exist in memory
        // only and the copies would hold no save to lose.
        game.host().engine().SendPause(true);
        game.host().engine().SendPause(false);
        // Both texts are encrypted with the toolkit's own routine, so the damage lies in the JSON
        // inside and not in the cipher text around it.
        keyListWrongTypes = Ostrel::Encryption::AESEncryption(R"({"keys":"none"})");
        keyListDeep = Ostrel::Encryption::AESEncryption("{\"keys\":" + damaged::Nested(50000) + "}");
    }
    static void TearDownTestSuite() { fs::remove_all(played); }

    static fs::path played;
    static std::string keyListWrongTypes, keyListDeep;
};
fs::path DamagedFilesTest::played;
std::string DamagedFilesTest::keyListWrongTypes, DamagedFilesTest::keyListDeep;
} // namespace

// Puts every kind of damage on one file, one game for each kind, and checks three things: the
// level is reached within 30 s, the log tells of the damage, and the money is still there unless
// the save itself was hit.
TEST_P(DamagedFilesTest, NoDamageCrashesHangsOrLosesTheGame) {
    // The set-up game must have written these two by itself. If it did not, there would be nothing
    // to damage and the rest would prove little.
    ASSERT_TRUE(fs::is_regular_file(played / "data" / "notifications.json"));
    ASSERT_TRUE(fs::is_regular_file(played / "data" / "prefs.json"));
    const std::vector<ReadFile> files = {
        {"data/data.json", "data.json is damaged", R"({"currencyData":{"currencyEntities":"lots"}})",
         "{\"battleBotNicknames\":" + damaged::Nested(50000) + "}", true},
        {"data/prefs.json", "prefs.json", R"({"firstLaunch":{"type":"int","value":"yes"}})",
         damaged::Nested(50000), true},
        {"data/notifications.json", "notifications.json is damaged", R"({"notifications":[{"id":"one"}]})",
         "{\"channels\":" + damaged::Nested(50000) + "}", true},
        {"data/remote_config.json", "[GameAnalytics]", R"({"ad_and_shop":{"strategy":2}})",
         damaged::Nested(50000), false},
        {"assets/OstrelGames/SdkKeys.txt", "Start-up stopped: the SDK key list 'OstrelGames/SdkKeys'",
         keyListWrongTypes, keyListDeep, false},
    };
    // The order of the table is the order of the parameters: Range(0, 5) at the end of the test
    // gives the indices 0 to 4. A new row needs a wider range, or it is never run.
    const ReadFile& file = files.at(static_cast<std::size_t>(GetParam()));
    const fs::path run = FreshFolder("run");
    for (const auto& damage : damaged::All()) {
        SCOPED_TRACE(file.path + ", " + damage.what);
        // Each damage starts from a clean copy, so a file kept aside under the previous one cannot
        // be counted again below.
        fs::remove_all(run);
        fs::copy(played, run, fs::copy_options::recursive);
        const fs::path target = run / file.path;
        // Read before the damage is done, since the text kinds are made out of the intact content.
        const auto original = engine::ReadWholeFile(target);
        ASSERT_TRUE(original);
        // Kinds that are not text, such as a folder or a pipe in place of the file, need no
        // content and get an empty string.
        const std::string text = damaged::IsText(damage.kind)
                                     ? damaged::Text(damage.kind, *original, file.wrongTypes, file.deep)
                                     : "";
        damaged::Put(target, damage.kind, text);

        // Set up before the host, as the damage is reported while the game starts.
        engine::LogCapture log;
        {
            engine::TestHost::Options o;
            o.dataDir = run / "data";
            o.assetsDir = run / "assets";
            GameHost game(o);
            ASSERT_TRUE(game.StepUntilState<LevelState>(30));
            EXPECT_TRUE(log.Contains(file.logged)) << "no log line tells of the damage";
            // Only a damaged save costs the money. Damage to the other four files must leave
            // data.json untouched and loaded.
            if (file.path == "data/data.json") {
                EXPECT_FLOAT_EQ(Money(), 0); // a new game, beside the kept one
            } else {
                EXPECT_FLOAT_EQ(Money(), SavedMoney);
            }
            // Makes the game write its files over the damaged state, so the checks below also show
            // that a later save does not overwrite the kept copy.
            game.host().engine().SendPause(true);
        }
        if (!file.keptAside)
            continue;
        // For example "data/prefs.json" has the stem "prefs", so copies whose names begin with
        // "prefs.damaged-" are looked for.
        const std::string stem = fs::path(file.path).stem().string();
        const auto kept = damaged::KeptCopies(run / "data", stem + ".damaged-");
        if (file.path == "data/prefs.json" && damage.kind == Kind::WrongTypes) {
            EXPECT_TRUE(kept.empty()); // one bad entry costs only itself
            continue;
        }
        // Exactly one copy: the start sets the file aside, and the save on pause must not set
        // aside anything more.
        ASSERT_EQ(kept.size(), 1u);
        if (damaged::IsText(damage.kind)) {
            // Compared inside EXPECT_TRUE, so a mismatch prints the name of the file and not two
            // texts of 50000 levels or more.
            EXPECT_TRUE(Contents(run / "data" / kept[0]) == text) << kept[0] << " is not the damaged file";
        }
    }
    fs::remove_all(run);
}

// Saved game, preferences, notifications, remote values, the key list.
INSTANTIATE_TEST_SUITE_P(EachFile, DamagedFilesTest, ::testing::Range(0, 5));

namespace {
// 2147483647. One more is out of range for an int, and a wrapped counter would read as
// -2147483648.
constexpr int Top = std::numeric_limits<int>::max();

// The data folder of a game started before, whose preferences (ints) and saved game hold
// what is given.
fs::path PlantedGame(const engine::Json& prefs, const engine::Json& save) {
    // Every planted game uses the same folder name, so a caller has to end one game and be done
    // with its files before planting the next.
    const fs::path dir = FreshFolder("top");
    engine::Json stored = {{"firstLaunch", {{"type", "int"}, {"value", 1}}}};
    // Each number becomes an entry with its type. {"LaunchCount": 2147483647} is stored as
    // {"LaunchCount": {"type": "int", "value": 2147483647}} beside firstLaunch; an empty object
    // leaves firstLaunch alone.
    for (const auto& [key, value] : prefs.items())
        stored[key] = {{"type", "int"}, {"value", value}};
    engine::WriteFileAtomically(dir / "prefs.json", stored.dump());
    engine::WriteFileAtomically(dir / "data.json", save.dump());
    return dir;
}

StaticDataService& StaticData() {
    return *AllServices::Container().Single<StaticDataService>();
}
// Opens nothing itself: it returns the screen if the service has it open, and null otherwise. The
// waits below rely on that null to tell that a screen has not come yet.
template <class T> T* Open(ScreenID id) {
    T* screen = nullptr;
    AllServices::Container().Single<ScreensService>()->TryGet(id, screen);
    return screen;
}
InGameScreen* LevelScreen() {
    return Open<InGameScreen>(ScreenID::InGameScreen);
}
const std::vector<PlayerSportObjectConfig>& SportObjects() {
    return StaticData().MainGameConfig().playersConfig.playerItemConfigs;
}
// Reads what was last written, not what is in memory, so a pause or a departure from the store
// must come first. A missing file counts as an empty object.
engine::Json SavedGame() {
    return engine::Json::parse(engine::DataFiles::ReadAllText("data.json").value_or("{}"));
}
// A tap on the level's free area: true once its lift has paid some mass.
bool TapAndLift(GameHost& game) {
    // The mass is read before the tap and compared afterwards, so it does not matter how much a
    // lift pays. If nothing is paid within 10 s the result is false.
    auto& currency = *AllServices::Container().Single<CurrencyService>();
    const float before = currency.GetCurrencyAmount(CurrencyID::Mass);
    engine::TestPointer finger(game.host());
    finger.Tap({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f});
    return game.host().StepUntil([&] { return currency.GetCurrencyAmount(CurrencyID::Mass) > before; }, 10);
}

// A counter at the top of the int range, and the play that raises it.
struct TopCounter {
    const char* what;
    // prefs holds plain name and number pairs, which PlantedGame wraps; save is written to
    // data.json as it stands.
    engine::Json prefs, save;
    // Called with the game in the level and its screen open. It does the action that would raise
    // the counter and checks the outcome itself.
    std::function<void(GameHost&)> play;
};
} // namespace

// Each row plants one value at the maximum, then plays whatever adds one to it or reads the entry
// after it. Adding must leave the maximum in place, and a look-up past the end of a list must
// settle on the last entry.
TEST(TopOfTheRangeTest, CountersAtTheIntMaximumStayThereAsTheGameRaisesThem) {
    const TopCounter counters[] = {
        {"LaunchCount",
         {{"LaunchCount", Top}},
         engine::Json::object(),
         [](GameHost& game) {
             EXPECT_EQ(engine::PlayerPrefs::GetInt("LaunchCount"), Top);
             // The pause comes before the restart so that the preferences are on disk. The second
             // start then raises the count once more, from the maximum again.
             game.host().engine().SendPause(true);
             game.Restart();
             ASSERT_TRUE(game.StepUntilState<LevelState>(30));
             EXPECT_EQ(engine::PlayerPrefs::GetInt("LaunchCount"), Top);
         }},
        {"LevelStartCount",
         {{"LevelStartCount", Top}},
         {{"currencyData", {{"currencyEntities", {{{"currencyID", 0}, {"amount", 1e6}}}}}}},
         [](GameHost& game) {
             // Buying the next sport object starts the next level.
             const auto& cards = LevelScreen()->sportObjectsList->SpawnedItems();
             // Card 0 is the object a new game begins with, and card 1 is the next one. The
             // planted 1e6 of money is there to make its button pressable.
             ASSERT_GE(cards.size(), 2u);
             ASSERT_TRUE(cards[1]->buyMoneyButton->IsInteractable());
             cards[1]->buyMoneyButton->Press();
             // Shows that the purchase went through. Without it an unchanged LevelStartCount would
             // prove nothing, as no level might have been started.
             ASSERT_EQ(StaticData().DataHolder().playerSportObjectsData.currObjectIndex, 1);
             EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelStartCount"), Top);
             // The level number also goes to analytics, so the records are searched for the
             // wrapped value.
             EXPECT_EQ(game.CountRecords("-2147483648"), 0);
         }},
        {"RewardedLevelIndex",
         {{"RewardedLevelIndex", Top}},
         {{"playerSportObjectsData", {{"currObjectIndex", 4}}}},
         [](GameHost& game) {
             // A showing of the rewarded sale that runs out moves the offer one row on, as far
             // as the last.
             RewardedResetHeight* rewarded = LevelScreen()->resetHeightRwButton.get();
             ASSERT_TRUE(rewarded->isShowing);
             // The game is stepped until the offer runs out by itself, since that is what moves
             // the index.
             ASSERT_TRUE(game.host().StepUntil([&] { return !rewarded->isShowing; }, 200));
             const auto& rows = StaticData().MainGameConfig().rewardedButtonConfig.ButtonsData();
             // Here the value does not stay at the maximum. It is brought back to the last row:
             // with n rows the index becomes n - 1.
             EXPECT_EQ(engine::PlayerPrefs::GetInt("RewardedLevelIndex"), static_cast<int>(rows.size()) - 1);
             // The offer has to come back after its pause and show the last row. The sprite proves
             // that the row was really used and not just the index corrected.
             ASSERT_TRUE(game.host().StepUntil([&] { return rewarded->isShowing; }, 40));
             EXPECT_EQ(rewarded->Button()->image()->sprite(), rows.back().sprite);
         }},
        {"upgrade levels",
         engine::Json::object(),
         {{"upgradesData",
           {{"upgradeDatas",
             {{{"upgradeType", 0}, {"upgradeLevel", Top}},
              {{"upgradeType", 1}, {"upgradeLevel", Top}},
              {{"upgradeType", 2}, {"upgradeLevel", Top}}}}}}},
         [](GameHost& game) {
             // A lift takes its time from the level above the bought one.
             EXPECT_TRUE(TapAndLift(game));
             LevelScreen()->upgradesButton->Press();
             game.host().AdvanceSeconds(1);
             UpgradesScreen* upgrades = nullptr;
             ASSERT_TRUE(AllServices::Container().Single<ScreensService>()->TryGet(ScreenID::UpgradeScreen,
                                                                                   upgrades));
             // One row for each planted upgrade type. The count is checked first, because the loop
             // below would pass on an empty list.
             ASSERT_EQ(upgrades->UpgradeItems().size(), 3u);
             for (const auto& row : upgrades->UpgradeItems()) {
                 EXPECT_TRUE(row->maxLevel->activeSelf());
                 EXPECT_FALSE(row->MoneyUpgradeButton()->gameObject()->activeSelf());
             }
             game.host().engine().SendPause(true);
             const engine::Json saved = SavedGame();
             ASSERT_EQ(saved["upgradesData"]["upgradeDatas"].size(), 3u);
             // The level is treated as the highest one on offer but not cut down to it: the save
             // keeps the number it was given.
             for (const auto& upgrade : saved["upgradesData"]["upgradeDatas"])
                 EXPECT_EQ(upgrade["upgradeLevel"], Top);
         }},
        {"currObjectIndex",
         {{"BattleEnterIndex", 4}},
         {{"playerSportObjectsData", {{"currObjectIndex", Top}}}},
         [](GameHost& game) {
             // The fourth battle gives the opponent the object after the player's: past the
             // end of the list, the last one.
             ASSERT_TRUE(LevelScreen()->battleButton->gameObject()->activeSelf());
             // With currObjectIndex at the maximum, the object after the player's would be number
             // 2147483648, which no int can hold. The opponent must get the last object of the
             // list instead.
             LevelScreen()->battleButton->Press();
             ASSERT_TRUE(game.InState<BattleState>());
             const PlayerSportObjectConfig* held = nullptr;
             ASSERT_TRUE(game.host().StepUntil(
                 [&] {
                     // The manager, the bot and its items appear over several frames. Any of them
                     // missing gives null, which means try again on the next step, for up to 10 s.
                     auto* battle = engine::FindObjectOfType<BattleManager>();
                     auto* items = battle && battle->BotPlayer()
                                       ? battle->BotPlayer()->Modules().Single<PlayerItems>()
                                       : nullptr;
                     held = items ? items->ActiveSportObjectConfig() : nullptr;
                     return held != nullptr;
                 },
                 10));
             ASSERT_NE(held, nullptr);
             // Compares the configs by value, not by address.
             EXPECT_EQ(*held, SportObjects().back());
             game.host().engine().SendPause(true);
             EXPECT_EQ(SavedGame()["playerSportObjectsData"]["currObjectIndex"], Top);
         }},
        {"afterResetLifts",
         engine::Json::object(),
         {{"playerSportObjectsData", {{"afterResetLifts", Top}}}},
         [](GameHost& game) {
             // A tap's lift pays its mass and counts one more lift since the sale.
             ASSERT_TRUE(TapAndLift(game));
             // The lift has paid its mass, so the count has been touched. The pause then writes it
             // out, where a wrapped number would show.
             game.host().engine().SendPause(true);
             EXPECT_EQ(SavedGame()["playerSportObjectsData"]["afterResetLifts"], Top);
         }},
        {"BattleEnterIndex",
         {{"BattleEnterIndex", Top}},
         {{"playerSportObjectsData", {{"currObjectIndex", 2}}}},
         [](GameHost& game) {
             // The end of a battle counts one more battle entered.
             ASSERT_TRUE(LevelScreen()->battleButton->gameObject()->activeSelf());
             LevelScreen()->battleButton->Press();
             ASSERT_TRUE(game.InState<BattleState>());
             // The fight button is switched on some time after the lobby opens, so the wait asks
             // for both the screen and the button. The second look-up below is then sure to find
             // the screen.
             ASSERT_TRUE(game.host().StepUntil(
                 [] {
                     auto* lobby = Open<BattleLobbyScreen>(ScreenID::BattleLobbyScreen);
                     return lobby && lobby->fightButton->gameObject()->activeSelf();
                 },
                 10));
             Open<BattleLobbyScreen>(ScreenID::BattleLobbyScreen)->fightButton->Press();
             ASSERT_NE(Open<BattleScreen>(ScreenID::BattleScreen), nullptr);
             // One press on the background is all the player does. The battle then has 30 s to
             // come to its end by itself and open the result screen.
             Open<BattleScreen>(ScreenID::BattleScreen)->BgButton()->Press();
             ASSERT_TRUE(game.host().StepUntil(
                 [] { return Open<BattleResultScreen>(ScreenID::BattleResultScreen) != nullptr; }, 30));
             EXPECT_EQ(engine::PlayerPrefs::GetInt("BattleEnterIndex"), Top);
         }},
        {"adsWatched",
         engine::Json::object(),
         {{"storeData", {{"storeItemsData", {{{"id", "character_0"}, {"adsWatched", Top}}}}}}},
         [](GameHost& game) {
             // A full count opens the character under any strategy: pressing it puts him on,
             // and the count is saved as it was.
             LevelScreen()->StoreButton()->Press();
             ASSERT_TRUE(game.StepUntilState<StoreState>(10));
             game.host().AdvanceSeconds(1);
             auto* store = Open<StoreScreen>(ScreenID::StoreScreen);
             ASSERT_NE(store, nullptr);
             // Presses the character tab only while another category is open. CurrentCategory is
             // read anew for each tab, so nothing more is pressed once the tab has taken effect.
             for (const auto& tab : store->CategoryItems())
                 if (tab->CategoryConfig()->storeCategoryType == StoreCategoryType::Character &&
                     store->CurrentCategory != StoreCategoryType::Character)
                     tab->SelectButton()->Press();
             ASSERT_EQ(store->CurrentCategory, StoreCategoryType::Character);
             StoreItem* cell = nullptr;
             // Leaves cell null when no item has the id, which the assertion after the loop
             // reports.
             for (const auto& single : store->SingleItems())
                 if (single->ItemConfig()->id == "character_0")
                     cell = single.get();
             ASSERT_NE(cell, nullptr);
             cell->SelectButton()->Press();
             store->backButton->Press(); // leaving the store saves the game
             ASSERT_TRUE(game.StepUntilState<LevelState>(10));
             // The id is checked along with the count, so the entry at index 0 is known to be the
             // planted one and not another item saved ahead of it.
             EXPECT_EQ(SavedGame()["storeData"]["storeItemsData"][0]["id"], "character_0");
             EXPECT_EQ(SavedGame()["storeData"]["storeItemsData"][0]["adsWatched"], Top);
         }},
    };
    for (const auto& counter : counters) {
        SCOPED_TRACE(counter.what);
        const fs::path dir = PlantedGame(counter.prefs, counter.save);
        {
            engine::TestHost::Options o;
            o.dataDir = dir;
            GameHost game(o);
            ASSERT_TRUE(game.StepUntilState<LevelState>(30));
            game.host().AdvanceSeconds(0.5);
            ASSERT_NE(LevelScreen(), nullptr);
            // An ASSERT that fails inside play leaves only that lambda. The folder is still
            // removed and the remaining counters still run.
            counter.play(game);
        }
        fs::remove_all(dir);
    }
}

// A saved game written by hand or by another build may hold numbers no int can: each
// keeps the nearest int, as the preferences do, and the game plays on from there.
TEST(TopOfTheRangeTest, SavedIntsBeyondTheRangeReadAsTheNearestInt) {
    constexpr int Bottom = std::numeric_limits<int>::min();
    // Three forms of number that no int can hold: a negative integer below the range, an unsigned
    // one above it, and a floating value. Reading -5000000000 gives -2147483648, while 3000000000
    // and 1e20 both give 2147483647.
    const engine::Json save = {
        {"currentLevelCounter", -5000000000LL},
        {"playerSportObjectsData", {{"currObjectIndex", 3000000000ULL}}},
        {"upgradesData", {{"upgradeDatas", {{{"upgradeType", 0}, {"upgradeLevel", 1e20}}}}}}};
    const fs::path dir = PlantedGame(engine::Json::object(), save);
    {
        engine::LogCapture log;
        engine::TestHost::Options o;
        o.dataDir = dir;
        GameHost game(o);
        ASSERT_TRUE(game.StepUntilState<LevelState>(30));
        game.host().AdvanceSeconds(0.5);
        // Each warning names the field, the number as it was found and the number used instead, so
        // a changed value does not go by in silence.
        for (const char* line :
             {"Saved field \"currentLevelCounter\" holds -5000000000, which is not an int; read "
              "as -2147483648",
              "Saved field \"currObjectIndex\" holds 3000000000, which is not an int; read as "
              "2147483647",
              "Saved field \"upgradeLevel\" holds 1e+20, which is not an int; read as "
              "2147483647"})
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, line)) << line;

        // The first upgrade is bought out; the others stay where a new game has them.
        ASSERT_NE(LevelScreen(), nullptr);
        LevelScreen()->upgradesButton->Press();
        game.host().AdvanceSeconds(1);
        UpgradesScreen* upgrades = nullptr;
        ASSERT_TRUE(
            AllServices::Container().Single<ScreensService>()->TryGet(ScreenID::UpgradeScreen, upgrades));
        ASSERT_FALSE(upgrades->UpgradeItems().empty());
        EXPECT_TRUE(upgrades->UpgradeItems()[0]->maxLevel->activeSelf());

        // The next save holds the clamped numbers, so the file is within range from then on.
        game.host().engine().SendPause(true);
        const engine::Json saved = SavedGame();
        EXPECT_EQ(saved["currentLevelCounter"], Bottom);
        EXPECT_EQ(saved["playerSportObjectsData"]["currObjectIndex"], Top);
        EXPECT_EQ(saved["upgradesData"]["upgradeDatas"][0]["upgradeLevel"], Top);
    }
    fs::remove_all(dir);
}

// A play time no float can hold still gives an offer of money that one can, and pays it.
TEST(TopOfTheRangeTest, APlayTimeBeyondTheFloatRangeOffersTheLargestFloatOfMoney) {
    // About 3.4e38. The planted timer of 1e39 lies above it but fits a double, so the play time
    // itself can be loaded, and the trouble begins where money is made of it as a float.
    constexpr float most = std::numeric_limits<float>::max();
    const fs::path dir = PlantedGame(engine::Json::object(), {{"timer", 1e39}});
    {
        engine::LogCapture log;
        engine::TestHost::Options o;
        o.dataDir = dir;
        GameHost game(o);
        ASSERT_TRUE(game.StepUntilState<LevelState>(30));
        game.host().AdvanceSeconds(0.5);
        ASSERT_NE(LevelScreen(), nullptr);
        LevelScreen()->StoreButton()->Press();
        ASSERT_TRUE(game.StepUntilState<StoreState>(10));
        game.host().AdvanceSeconds(1);
        auto* store = Open<StoreScreen>(ScreenID::StoreScreen);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->ExtraMoneyAmount(), most);
        // The largest float is about 3.402823e38. Divided by the 1e12 that T stands for, it is
        // 3.402823e26, written out here in full with seven significant digits.
        EXPECT_EQ(store->extraMoneyAmountText->text(), "340282300000000000000000000T");
        // The whole periods of play are logged as a number, not a wrapped-round one.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "5555555555555555"));
        // Taken before the offer is accepted, so the last check shows that money was paid. The sum
        // must equal the largest float exactly; a balance that had run over to infinity would
        // fail.
        const float before = Money();
        store->extraMoneyButton->Press();
        EXPECT_EQ(Money(), most);
        EXPECT_GT(Money(), before);
    }
    fs::remove_all(dir);
}

// Damaged preferences on a full disk: the start that cannot write their replacement says
// so, and the damaged file stays as the sign that the game ran before, so the next start
// still loads the saved game instead of taking it for an old one.
TEST_F(DamagedFilesTest, DamagedPreferencesOnAFullDiskNeverCostTheSavedGame) {
    // Five kinds of damage, each with two kinds of full disk, make ten runs. Every run starts the
    // game twice on the same folder: first with the disk full, then with it working again.
    for (const Kind kind : {Kind::Truncated, Kind::Empty, Kind::Folder, Kind::Fifo, Kind::Link})
        for (const bool keepingAsideFails : {false, true}) {
            const fs::path run = FreshFolder("full");
            fs::remove_all(run);
            fs::copy(played, run, fs::copy_options::recursive);
            const fs::path prefs = run / "data" / "prefs.json";
            // The damaged text is made from the intact file, so it has to be read before Put
            // replaces it. The two empty strings stand for the wrong types and the deep nesting,
            // which are not among the kinds used here.
            const std::string text =
                damaged::IsText(kind) ? damaged::Text(kind, *engine::ReadWholeFile(prefs), "", "") : "";
            SCOPED_TRACE(damaged::IsText(kind) ? "text " + std::to_string(text.size()) : "special");
            SCOPED_TRACE(keepingAsideFails ? "nothing can be kept aside" : "only writes fail");
            damaged::Put(prefs, kind, text);
            engine::TestHost::Options o;
            o.dataDir = run / "data";
            o.assetsDir = run / "assets";
            {
                // Returning true makes the operation fail. Only prefs.json is affected. With
                // keepingAsideFails false its writes fail but it can still be moved aside; with
                // true both fail. The saved game can be written throughout.
                o.fullDisk = [=](const std::string& name, bool keepingAside) {
                    return name == "prefs.json" && (keepingAsideFails || !keepingAside);
                };
                engine::LogCapture log;
                GameHost game(o);
                ASSERT_TRUE(game.StepUntilState<LevelState>(30));
                // The preferences cannot be read or replaced, and still the saved game has to be
                // loaded in this very start.
                EXPECT_FLOAT_EQ(Money(), SavedMoney);
                EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saving preferences failed"));
                EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                         "This start could not be recorded in the preferences"));
                // Tries to save once more while the disk is still full. This attempt must not
                // remove the damaged file either.
                game.host().engine().SendPause(true);
            }
            // symlink_status looks at the entry itself and does not follow it, so a link counts as
            // present even when its target does not exist.
            EXPECT_TRUE(fs::exists(fs::symlink_status(prefs)))
                << "the damaged preferences went before a new file was there";
            {
                o.fullDisk = nullptr;
                engine::LogCapture log;
                GameHost game(o);
                ASSERT_TRUE(game.StepUntilState<LevelState>(30));
                EXPECT_FLOAT_EQ(Money(), SavedMoney);
                // Taking this for a first start would mean that the sign of the earlier runs was
                // lost, and the saved game would be treated as left over from an old installation.
                EXPECT_FALSE(log.Contains("first start"));
                game.host().engine().SendPause(true);
            }
            // No copy named "data.old-" may exist: neither of the two starts set the saved game
            // aside.
            EXPECT_TRUE(damaged::KeptCopies(run / "data", "data.old-").empty());
            // Whatever stood in its place, be it a folder, a pipe or a link, a plain preferences
            // file has been written there by the second run.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(prefs)));
            const auto kept = damaged::KeptCopies(run / "data", "prefs.damaged-");
            // At least one copy, not exactly one, since both starts may have met the damaged file.
            // Each copy of a text kind must still hold the damaged text unchanged.
            ASSERT_FALSE(kept.empty());
            if (damaged::IsText(kind)) {
                for (const auto& copy : kept)
                    EXPECT_TRUE(Contents(run / "data" / copy) == text) << copy << " is not the damaged file";
            }
            fs::remove_all(run);
        }
}
