/*
 * Checks the defaults of the store records, the nickname list, and how static data loads from its
 * assets. Tests of plain structs build them by hand; the others put up an engine::TestHost and
 * then call RegisterDataServices(), where the loading happens and where a bad asset comes out as
 * std::runtime_error. Asset files are therefore written before the host is made. An OwnAssets is
 * declared ahead of its host, so the host is destroyed first and the folder outlives it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "Scripts/Data/DataHelper.h"
#include "engine/AtomicFile.h"
#include "engine/DamagedCopies.h"
#include "engine/DataFiles.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/TestHost.h"
#include "game/data/GameDataTestSupport.h"

namespace {
// One concrete type serves for skins, hats and characters alike, because store creation is checked
// here through id and adsRequired alone.
std::shared_ptr<AbstractStoreItemConfig> Item(const std::string& id, int adsRequired = 0) {
    auto item = std::make_shared<SkinStoreItemConfig>();
    item->id = id;
    item->adsRequired = adsRequired;
    return item;
}

// Assets of our own in a temporary folder.
struct OwnAssets {
    std::filesystem::path dir;
    // The folder name joins the run's seed and the running test's name, so an instance can be made
    // only while a test runs: current_test_info() is null elsewhere. Two alive at once in one test
    // would share a folder, so the looping tests make one per pass and let it go before the next.
    // Clearing first removes what a run that ended early left behind.
    OwnAssets() {
        dir = std::filesystem::temp_directory_path() /
              ("lg-h6-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~OwnAssets() { std::filesystem::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        engine::WriteFileAtomically(dir / name, text);
    }
    engine::TestHost::Options Options() const {
        engine::TestHost::Options o;
        o.assetsDir = dir;
        return o;
    }
};
} // namespace

// A look-up by category is also an insertion: the first call leaves one record, and four different
// categories leave four. Unknown gets a record too, with an empty active id.
TEST(StoreDataTest, LookUpsCreateWhatIsMissingWithDefaults) {
    StoreData store;
    EXPECT_EQ(store.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_0");
    ASSERT_EQ(store.storeCategoriesData.size(), 1u);
    EXPECT_EQ(store.GetStoreCategoryActiveItemId(StoreCategoryType::Skin), "skin_0");
    EXPECT_EQ(store.GetStoreCategoryActiveItemId(StoreCategoryType::Character), "character_0");
    EXPECT_EQ(store.GetStoreCategoryActiveItemId(StoreCategoryType::Unknown), "");
    EXPECT_EQ(store.storeCategoriesData.size(), 4u);

    // This reference is held across the appends below. Storage that moves its elements as it
    // grows, like std::vector, would leave it dangling.
    StoreItemData& first = store.GetStoreItemData("Skin_1");
    first.adsWatched = 2;
    // Records handed out stay valid while later look-ups append.
    for (int i = 0; i < 100; ++i)
        store.GetStoreItemData("item_" + std::to_string(i));
    EXPECT_EQ(first.adsWatched, 2);
    // Comparing addresses shows that a repeated look-up finds the first record and does not append
    // a second one with the same id.
    EXPECT_EQ(&store.GetStoreItemData("Skin_1"), &first);
    EXPECT_NE(&store.GetStoreItemData("skin_1"), &first); // ids are case-sensitive
    EXPECT_FALSE(store.GetStoreItemData("skin_1").isBoughtWithMoney);
}

// The three categories cover a default at the first item, at a later item, and none at all.
TEST(DataHelperTest, EachCategoryStartsWithItsDefaultItemOwnedOrNone) {
    MainGameConfig config;
    auto& categories = config.uiGeneralConfig.storeScreenConfig.categoryConfigs;
    categories.resize(3);
    categories[0].storeCategoryType = StoreCategoryType::Skin;
    categories[0].items = {Item("skin_0", 2), Item("skin_1", 3)};
    categories[0].defaultItemIndex = 0;
    categories[1].storeCategoryType = StoreCategoryType::Hat;
    categories[1].items = {Item("hat_0"), Item("hat_1", 1)};
    categories[1].defaultItemIndex = 1;
    categories[2].storeCategoryType = StoreCategoryType::Character;
    categories[2].items = {Item("character_0")};
    // An index of -1 means no default: the category's active id stays empty and character_0 starts
    // unowned.
    categories[2].defaultItemIndex = -1;

    StoreData store = DataHelper::CreateStoreData(config);
    ASSERT_EQ(store.storeCategoriesData.size(), 3u);
    EXPECT_EQ(store.storeCategoriesData[0].activeItemId, "skin_0");
    EXPECT_EQ(store.storeCategoriesData[1].activeItemId, "hat_1");
    EXPECT_EQ(store.storeCategoriesData[2].activeItemId, "");
    ASSERT_EQ(store.storeItemsData.size(), 5u);
    // Items of all categories land in one flat list, in category order: 2 + 2 + 1 = 5. A default
    // item counts as fully paid, so its adsWatched equals its adsRequired (2 for skin_0, 1 for
    // hat_1). The others start at 0, even skin_1, which asks for 3.
    const struct {
        const char* id;
        bool owned;
        int ads;
    } expected[] = {{"skin_0", true, 2},
                    {"skin_1", false, 0},
                    {"hat_0", false, 0},
                    {"hat_1", true, 1},
                    {"character_0", false, 0}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(store.storeItemsData[i].id, expected[i].id);
        EXPECT_EQ(store.storeItemsData[i].isBoughtWithMoney, expected[i].owned) << expected[i].id;
        EXPECT_EQ(store.storeItemsData[i].adsWatched, expected[i].ads) << expected[i].id;
    }
}

TEST(DataHelperTest, WithoutAConfigurationTheListsAreEmpty) {
    engine::TestHost host;
    // Made directly, without RegisterDataServices(), so there is no configuration to build the
    // lists from.
    DataHolder holder;
    EXPECT_TRUE(holder.upgradesData.upgradeDatas.empty());
    EXPECT_TRUE(holder.storeData.storeCategoriesData.empty());
}

// The host is a member, so it is up before SetUp() registers the services on it. A test that
// restarts the host registers again and does not go on using data.
struct NicknameTest : ::testing::Test {
    engine::TestHost host;
    StaticDataService* data = nullptr;
    void SetUp() override { data = &RegisterDataServices(); }
};

TEST_F(NicknameTest, NamesComeInListOrderAndGoRoundTheList) {
    // Reading the list does not move the counter: the first GetNextNickName() after it still gives
    // the first name.
    const auto all = data->GetNickNames(240);
    ASSERT_EQ(all.size(), 240u);
    EXPECT_EQ(data->GetNextNickName(), all[0]);
    EXPECT_EQ(data->GetNextNickName(), all[1]);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NextNicknameIndex"), 2);

    // 239 is the last index of a list of 240, so the call after it must wrap to the first name.
    engine::PlayerPrefs::SetInt("NextNicknameIndex", 239);
    EXPECT_EQ(data->GetNextNickName(), all[239]);
    EXPECT_EQ(data->GetNextNickName(), all[0]);
    // A counter left past the end by an earlier run still gives a name.
    engine::PlayerPrefs::SetInt("NextNicknameIndex", 1000);
    // 1000 % 240 is 40, so the name at index 40 is expected.
    EXPECT_EQ(data->GetNextNickName(), all[1000 % 240]);
    // In C++ -5 % 240 is -5, so a bare remainder would index before the list. The expected place
    // is -5 + 240 = 235.
    engine::PlayerPrefs::SetInt("NextNicknameIndex", -5);
    EXPECT_EQ(data->GetNextNickName(), all[235]);
}

// The requested count is clamped at both ends: 500 gives the 240 there are, and zero or less gives
// an empty list.
TEST_F(NicknameTest, AskingForMoreNamesThanLoadedGivesAllOfThem) {
    EXPECT_EQ(data->GetNickNames(500).size(), 240u);
    const auto all = data->GetNickNames(240);
    EXPECT_EQ(data->GetNickNames(3), std::vector<std::string>(all.begin(), all.begin() + 3));
    EXPECT_TRUE(data->GetNickNames(0).empty());
    EXPECT_TRUE(data->GetNickNames(-1).empty());
}

TEST_F(NicknameTest, MeetingAnOpponentDrawsNamesUpToItAndKeepsThem) {
    const auto all = data->GetNickNames(3);
    DataHolder& holder = data->DataHolder();
    // Index 2 needs three names, so the holder draws those for 0, 1 and 2 in one go, and its list
    // equals the first three of the service.
    holder.currentBattleBotIndex = 2;
    EXPECT_EQ(holder.GetCurrentBattleBotNickname(), all[2]);
    EXPECT_EQ(holder.battleBotNicknames, all);
    EXPECT_EQ(holder.GetCurrentBattleBotNickname(), all[2]); // no new draw
    // The drawn names live in the saved data, so they must be written out before the restart.
    LocalData().SaveDataFile();

    host.Restart();
    DataHolder& next = RegisterDataServices().DataHolder();
    EXPECT_EQ(next.GetCurrentBattleBotNickname(), all[2]); // a new run draws a new list, the met keep theirs
    // An index below zero gives an empty name and must not reach into the list.
    next.currentBattleBotIndex = -1;
    EXPECT_EQ(next.GetCurrentBattleBotNickname(), "");
}

TEST(ResourceStaticDataTest, NicknamesAreDrawnFromTheLinesOfBotNames) {
    OwnAssets assets;
    assets.Write("MainGameConfig.json", "{}");
    assets.Write("bot_names.txt", "Ann\nBob");
    engine::TestHost host(assets.Options());
    StaticDataService& data = RegisterDataServices();
    const auto names = data.GetNickNames(240);
    // Two lines must serve a request for many names, so names repeat. Comparing sets leaves order
    // and repeats out of the check.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"Ann", "Bob"}));
}

// Each case leaves one thing missing or wrong and expects the error text to name it. An empty
// mainGameConfig means the file is not written at all, which differs from a file that holds no
// valid JSON.
TEST(ResourceStaticDataTest, MissingResourcesFailTheLoadNamingWhatIsMissing) {
    const struct {
        const char* what;
        std::string mainGameConfig;
        bool botNames;
        const char* named;
    } cases[] = {
        {"no MainGameConfig", "", true, "MainGameConfig"},
        {"MainGameConfig not JSON", "{oops", true, "MainGameConfig"},
        {"a held asset missing", R"({"playersConfig": {"$asset": "Configs/Nowhere"}})", true,
         "Configs/Nowhere"},
        {"a field of the wrong type", R"({"levelRewardCycle": "five"})", true, "MainGameConfig"},
        {"no bot_names", "{}", false, "bot_names"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnAssets assets;
        if (!c.mainGameConfig.empty())
            assets.Write("MainGameConfig.json", c.mainGameConfig);
        if (c.botNames)
            assets.Write("bot_names.txt", "Ann");
        engine::TestHost host(assets.Options());
        // Caught by hand, not with EXPECT_THROW, because the message is checked as well. An
        // exception of another type escapes the catch and fails the test.
        try {
            RegisterDataServices();
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(ResourceStaticDataTest, DamagedAssetsFailTheLoadWithAClearLineAndLeaveTheSavedGameAlone) {
    const struct {
        const char* file;
        const char* named;
        std::string wrongTypes, deep;
    } files[] = {
        {"MainGameConfig.json", "MainGameConfig", R"({"playersConfig":5})",
         "{\"screensConfig\":" + damaged::Nested(50000) + "}"},
        {"Configs/PlayersConfig.json", "MainGameConfig", R"({"playerItemConfigs":"none"})",
         "{\"playerItemConfigs\":" + damaged::Nested(engine::MaxJsonDepth) + "}"},
        {"bot_names.txt", "bot_names", "", ""},
    };
    const std::string savedGame = R"({"currentLevelCounter":6})";
    for (const auto& file : files) {
        for (const auto& damage : damaged::All()) {
            OwnAssets assets;
            // The full default assets are copied, so the damaged file is the one thing that can
            // make the load fail.
            std::filesystem::copy(engine::DefaultAssetsFolder(), assets.dir,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
            const auto target = assets.dir / file.file;
            // Read before the damage is done, because the damaged text is made from the original.
            const std::string original = engine::ReadWholeFile(target).value_or("");
            if (damage.kind == damaged::Kind::WrongTypes && file.wrongTypes.empty())
                continue;
            // A text asset holds any bytes; only what cannot be read is damage to it.
            const bool textAsset = std::string(file.file).ends_with(".txt");
            // For bot_names.txt this leaves Huge and the kinds that are not a matter of text.
            if (textAsset && damaged::IsText(damage.kind) && damage.kind != damaged::Kind::Huge)
                continue;
            SCOPED_TRACE(std::string(file.file) + ", " + damage.what);
            damaged::Put(target, damage.kind,
                         damaged::IsText(damage.kind)
                             ? damaged::Text(damage.kind, original, file.wrongTypes, file.deep)
                             : "");
            engine::TestHost host(assets.Options());
            engine::PlayerPrefs::SetInt("firstLaunch", 1);
            // Written after the host is up and before the load, so the failing load has a saved
            // game it could spoil. The comparison at the end wants it back unchanged.
            engine::DataFiles::WriteAllText("data.json", savedGame);
            engine::LogCapture log;
            try {
                RegisterDataServices();
                ADD_FAILURE() << "loaded";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find(file.named), std::string::npos) << e.what();
            }
            EXPECT_EQ(engine::DataFiles::ReadAllText("data.json"), savedGame);
        }
    }
}

TEST(ResourceStaticDataTest, BotNamesWithoutANameOrNotInUtf8LoadWithALineNamingTheAsset) {
    // The literal with the invalid bytes is split after \xfe because a hex escape takes in all hex
    // digits that follow, and the B of Bob is one.
    const struct {
        const char* what;
        std::string text;
        const char* told; // empty: nothing to tell
    } cases[] = {
        {"empty", "", "Asset 'bot_names' holds no nickname"},
        {"only line feeds", "\n\n", "Asset 'bot_names' holds no nickname"},
        {"not UTF-8",
         "Ann\n\xff\xfe"
         "Bob\n",
         "Asset 'bot_names' is not UTF-8 text"},
        {"names", "Ann\nBj\xc3\xb6rn\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnAssets assets;
        assets.Write("MainGameConfig.json", "{}");
        assets.Write("bot_names.txt", c.text);
        engine::TestHost host(assets.Options());
        // Capturing starts before the services register, since the line is logged during the load.
        engine::LogCapture log;
        StaticDataService& data = RegisterDataServices();
        // Odd content is not a failure here: even a file without any name must still yield a full
        // list.
        EXPECT_EQ(data.GetNickNames(240).size(), 240u);
        // Tests the first character, so an empty string selects the branch that wants no mention
        // of the asset at any level.
        if (*c.told) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.told));
        } else {
            EXPECT_FALSE(log.Contains("bot_names"));
        }
    }
}
