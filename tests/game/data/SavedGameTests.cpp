/*
 * Checks the saved game from start to file and back: fresh values, exact reloading, damaged or
 * incomplete files, refused writes and the play timer. Start() registers the data services and
 * loads data.json into a DataHolder; tests change that holder, save it through LocalData() and
 * call Restart() to read it as the next run would. The host's data directory outlives a restart,
 * so the file and the preferences carry state from run to run. A start without the "firstLaunch"
 * preference moves an existing data.json aside, which is why most planted files go through
 * PlantSave.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Scripts/Data/DataHolder.h"
#include "engine/AtomicFile.h"
#include "engine/Culture.h"
#include "engine/DamagedCopies.h"
#include "engine/DataFiles.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/TestHost.h"
#include "engine/Time.h"
#include "game/data/GameDataTestSupport.h"

namespace {
// A run of the game as far as the saved game goes; Restart() is the next run.
struct SavedGameTest : ::testing::Test {
    // One host serves all runs of a test. A holder reference taken before a restart belongs to the
    // earlier run, so tests fetch it again from what Restart() returns.
    engine::TestHost host;

    StaticDataService& Start() { return RegisterDataServices(); }
    StaticDataService& Restart() {
        host.Restart();
        return Start();
    }
    // A missing file and an empty one both give "", so tests that care about the difference ask
    // DataFiles::Exists.
    std::string SavedText() { return engine::DataFiles::ReadAllText("data.json").value_or(""); }
    // Gives file names without the directory; join them to host.dataDir() before using them as
    // paths.
    std::vector<std::string> DamagedCopies() { return damaged::KeptCopies(host.dataDir(), "data.damaged-"); }
    // Puts a file in place as a later run would find it (the game has started before).
    void PlantSave(const std::string& text) {
        // Without this flag the next start would count as the first one, put the file aside as
        // "data.old-" and begin fresh, so the planted text would not be loaded.
        engine::PlayerPrefs::SetInt("firstLaunch", 1);
        engine::DataFiles::WriteAllText("data.json", text);
    }
};

// Null means the currency has no entry, which is how a fresh game looks before anything is added.
// The result points into the holder's own list, so use it before an entry is added or the host
// restarts.
const CurrencyEntity* Find(const DataHolder& holder, CurrencyID id) {
    for (const auto& e : holder.currencyData.currencyEntities)
        if (e.currencyID == id)
            return &e;
    return nullptr;
}
} // namespace

TEST_F(SavedGameTest, AFreshGameHasEveryConfiguredUpgradeAndStoreEntry) {
    StaticDataService& data = Start();
    DataHolder& holder = data.DataHolder();
    const MainGameConfig& config = data.MainGameConfig();

    // The loop below indexes both lists with one counter, so their sizes must match first. In a
    // fresh game the records also stand in configuration order, which a loaded game does not
    // promise.
    ASSERT_EQ(holder.upgradesData.upgradeDatas.size(), config.upgradeConfigs.size());
    for (std::size_t i = 0; i < config.upgradeConfigs.size(); ++i) {
        EXPECT_EQ(holder.upgradesData.upgradeDatas[i].upgradeType, config.upgradeConfigs[i].upgradeType);
        EXPECT_EQ(holder.upgradesData.upgradeDatas[i].upgradeLevel, 1);
    }
    EXPECT_EQ(holder.storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character), "character_0");
    EXPECT_EQ(holder.storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Skin), "skin_0");
    EXPECT_EQ(holder.storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Hat), "hat_0");
    for (const auto& category : config.uiGeneralConfig.storeScreenConfig.categoryConfigs)
        for (const auto& item : category.items) {
            const StoreItemData& record = holder.storeData.GetStoreItemData(item->id);
            // An item is the default by its position in the category, not by its id. The default
            // starts out owned both ways: bought with money, and with its advert count already
            // full. With adsRequired at 3, it would begin at 3 and the other items at 0.
            const bool isDefault = item == category.items[category.defaultItemIndex];
            EXPECT_EQ(record.isBoughtWithMoney, isDefault) << item->id;
            EXPECT_EQ(record.adsWatched, isDefault ? item->adsRequired : 0) << item->id;
            EXPECT_FALSE(record.isBoughtWithTickets);
        }
    EXPECT_TRUE(holder.hasBanner);
    EXPECT_EQ(holder.currentLevelCounter, 1);
    EXPECT_FLOAT_EQ(holder.lastHeight, 1.4f);
    EXPECT_FLOAT_EQ(holder.lastMaxHeight, 10.0f);
    EXPECT_FALSE(holder.hasHighScore); // no best height until the first sale
    // Currencies are not created up front: an entry appears with the first AddCurrency.
    EXPECT_TRUE(holder.currencyData.currencyEntities.empty());
    EXPECT_EQ(holder.dailyRewardData.dayCounter, 1);
    EXPECT_FALSE(holder.dailyRewardData.claimedToday);
    EXPECT_EQ(holder.playerSportObjectsData.currObjectIndex, 0);
    EXPECT_EQ(holder.playerSportObjectsData.afterResetLifts, 0);
    EXPECT_TRUE(holder.tutorialsData.completedTutorials.empty());
    EXPECT_TRUE(holder.battleBotNicknames.empty());
    EXPECT_EQ(holder.currentBattleBotIndex, 0);
    EXPECT_FLOAT_EQ(holder.timer, 0);
    EXPECT_TRUE(holder.savedBoosters.empty());
}

TEST_F(SavedGameTest, SavingAndReloadingInANewRunKeepsEverythingAndFloatsExact) {
    {
        // The inner block ends this reference's life before the restart, so nothing below can read
        // the old run's holder by mistake.
        DataHolder& holder = Start().DataHolder();
        // The amounts strain the text form in different ways: 0.1 has no exact binary value,
        // 16777215 (2^24 - 1) uses all 24 bits of a float's precision, and 1.0e-7 needs a small
        // exponent or many decimals.
        holder.currencyData.AddCurrency(CurrencyID::Money, 0.1f);
        holder.currencyData.AddCurrency(CurrencyID::Mass, 1234.5678f);
        holder.currencyData.AddCurrency(CurrencyID::Tickets, 16777215.0f);
        holder.currencyData.AddCurrency(CurrencyID::GrabTicketProgress, 1.0e-7f);
        holder.upgradesData.upgradeDatas[1].upgradeLevel = 4;
        holder.playerSportObjectsData.currObjectIndex = 3;
        holder.tutorialsData.completedTutorials.push_back(TutorialType::Introduce);
        holder.storeData.GetStoreItemData("skin_2").isBoughtWithMoney = true;
        holder.storeData.GetStoreCategoryData(StoreCategoryType::Skin).activeItemId = "skin_2";
        holder.savedBoosters = {BoosterType::DoubleMass, BoosterType::AutoClick};
        holder.lastHeight = 3.3f;
        holder.timer = 61.25f;
        ASSERT_TRUE(LocalData().SaveDataFile());
    }
    DataHolder& back = Restart().DataHolder();
    // Compared with EXPECT_EQ on purpose: EXPECT_FLOAT_EQ accepts a few steps of difference and
    // would pass a save that drifts a little on each reload.
    EXPECT_EQ(Find(back, CurrencyID::Money)->amount, 0.1f);
    EXPECT_EQ(Find(back, CurrencyID::Mass)->amount, 1234.5678f);
    EXPECT_EQ(Find(back, CurrencyID::Tickets)->amount, 16777215.0f);
    EXPECT_EQ(Find(back, CurrencyID::GrabTicketProgress)->amount, 1.0e-7f);
    EXPECT_EQ(back.upgradesData.upgradeDatas[1].upgradeLevel, 4);
    EXPECT_EQ(back.playerSportObjectsData.currObjectIndex, 3);
    EXPECT_TRUE(back.tutorialsData.IsCompleted(TutorialType::Introduce));
    EXPECT_FALSE(back.tutorialsData.IsCompleted(TutorialType::Battle));
    EXPECT_TRUE(back.storeData.GetStoreItemData("skin_2").isBoughtWithMoney);
    EXPECT_EQ(back.storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Skin), "skin_2");
    EXPECT_EQ(back.savedBoosters,
              (std::vector<BoosterType>{BoosterType::DoubleMass, BoosterType::AutoClick}));
    EXPECT_EQ(back.lastHeight, 3.3f);
    EXPECT_EQ(back.timer, 61.25f);
}

TEST_F(SavedGameTest, TheFileIsCompactOrderedAndLeavesTheInMemoryMapOut) {
    DataHolder& holder = Start().DataHolder();
    // The map gets an entry first, so its absence from the text shows that the field is left out,
    // not that it was empty.
    holder.storeData.GetStoreCategoryData(StoreCategoryType::Hat).activeItemForCharacterMap["character_1"] =
        "hat_2";
    ASSERT_TRUE(LocalData().SaveDataFile());
    const std::string text = SavedText();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find("activeItemForCharacterMap"), std::string::npos);
    EXPECT_NE(text.find("\"todayDate\":\"\""), std::string::npos); // an absent date is an empty text

    const char* order[] = {"hasBanner",
                           "currencyData",
                           "upgradesData",
                           "dailyRewardData",
                           "playerSportObjectsData",
                           "tutorialsData",
                           "storeData",
                           "currentLevelCounter",
                           "hasHighScore",
                           "lastHeight",
                           "lastMaxHeight",
                           "battleBotNicknames",
                           "currentBattleBotIndex",
                           "timer",
                           "savedBoosters"};
    std::size_t last = 0;
    for (const char* field : order) {
        // The quotes and the colon make this match a whole field name rather than part of a longer
        // one or a value.
        const std::size_t at = text.find(std::string("\"") + field + "\":");
        ASSERT_NE(at, std::string::npos) << field;
        // Starting from 0 works because the opening brace takes position 0: "hasBanner" is found
        // at 1, and each later field must lie beyond the one before.
        EXPECT_GT(at, last) << field << " out of order";
        last = at;
    }
    // The searched text "storeCategoriesData":[ is 23 characters long with its quotes, colon and
    // bracket, so the first record must begin right after the bracket, with its type as its first
    // field. If neither text were found, npos + 23 would wrap to 22 and the check would still
    // fail.
    EXPECT_EQ(text.find("{\"storeCategoryType\":"), text.find("\"storeCategoriesData\":[") + 23);
}

TEST_F(SavedGameTest, NumbersAreWrittenTheSameWhateverTheCulture) {
    // German writes 2.5 as "2,5", and a comma inside a JSON number would break the file.
    engine::CultureInfo::SetCurrent(engine::CultureInfo::FromName("de-DE"));
    Start().DataHolder().currencyData.AddCurrency(CurrencyID::Money, 2.5f);
    ASSERT_TRUE(LocalData().SaveDataFile());
    // Put back before the reload, so this test covers writing under the German culture; the
    // reading is done under the invariant one.
    engine::CultureInfo::SetCurrent(engine::CultureInfo::Invariant());
    EXPECT_NE(SavedText().find("\"amount\":2.5"), std::string::npos);
    EXPECT_EQ(Find(Restart().DataHolder(), CurrencyID::Money)->amount, 2.5f);
}

TEST_F(SavedGameTest, ADamagedFileIsKeptAsideWithAWarningAndTheGameStartsFresh) {
    // A real save is made first, so the truncated case is cut from text the game itself wrote. It
    // holds 500 Money, which must not turn up in any of the fresh games below.
    const std::string goodSave = [&] {
        Start().DataHolder().currencyData.AddCurrency(CurrencyID::Money, 500);
        LocalData().SaveDataFile();
        return SavedText();
    }();
    // Damage covers more than broken syntax: valid JSON of the wrong shape or with a text where a
    // number or a bool belongs counts too, even deep inside a list.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "this is not a saved game"},
        {"truncated", goodSave.substr(0, goodSave.size() / 2)},
        {"empty", ""},
        {"a wrong type", R"({"hasBanner":"yes"})"},
        {"a nested wrong type",
         R"({"currencyData":{"currencyEntities":[{"currencyID":"Money","amount":5}]}})"},
        {"not an object", "[1,2,3]"},
        {"null", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.Restart();
        // Copies from the previous case are removed, so the count of one below speaks for this
        // case alone.
        for (const auto& old : DamagedCopies())
            std::filesystem::remove(host.dataDir() / old);
        PlantSave(c.text);

        // Begun after the file is planted and right before the start, so the warnings found come
        // from this load.
        engine::LogCapture log;
        StaticDataService& data = Start();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "data.json is damaged"));
        EXPECT_EQ(Find(data.DataHolder(), CurrencyID::Money), nullptr); // fresh
        EXPECT_EQ(data.DataHolder().upgradesData.upgradeDatas.size(), 3u);

        const auto copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        // The fallback "?" matters for the empty case: with "" a copy that could not be read would
        // look like a correct copy of an empty file.
        EXPECT_EQ(engine::DataFiles::ReadAllText(copies[0]).value_or("?"), c.text); // progress not lost
        EXPECT_TRUE(log.Contains(copies[0]));

        // The next save writes a new file beside the kept one.
        ASSERT_TRUE(LocalData().SaveDataFile());
        EXPECT_TRUE(engine::DataFiles::Exists("data.json"));
        // Saving must not touch the kept copy or add another one.
        EXPECT_EQ(DamagedCopies().size(), 1u);
    }
}

TEST_F(SavedGameTest, TwoDamagedFilesInOneSecondAreBothKept) {
    PlantSave("{broken");
    Start();
    host.Restart();
    // The first start moved the broken file away, so this writes a new data.json. No time is
    // advanced between the two starts: a copy named by the time alone would get the same name and
    // replace the first.
    PlantSave("{broken again");
    Start();
    EXPECT_EQ(DamagedCopies().size(), 2u);
}

TEST_F(SavedGameTest, MissingFieldsStillGiveCompleteRecords) {
    // One record per list, each with fields left out, plus one field the game does not know. None
    // of this is damage: gaps are filled from the configuration or the fresh values, and the
    // unknown field is passed over.
    PlantSave(R"({"currencyData":{"currencyEntities":[{"currencyID":0,"amount":5}]},
                 "upgradesData":{"upgradeDatas":[{"upgradeType":1,"upgradeLevel":4}]},
                 "storeData":{"storeItemsData":[{"id":"skin_3","isBoughtWithMoney":true}]},
                 "dailyRewardData":{},
                 "somethingFromAnotherVersion":42})");
    DataHolder& holder = Start().DataHolder();

    EXPECT_EQ(Find(holder, CurrencyID::Money)->amount, 5.0f);
    EXPECT_EQ(Find(holder, CurrencyID::Money)->ticketPart, 0.0f);
    // Every configured upgrade is there; the saved level is kept.
    ASSERT_EQ(holder.upgradesData.upgradeDatas.size(), 3u);
    // The saved record keeps its place at the front and the missing upgrades follow it, so a
    // position in this list does not tell the type. Here index 0 is Earnings, although type 0 is
    // LiftSpeed.
    EXPECT_EQ(holder.upgradesData.upgradeDatas[0].upgradeType, UpgradeType::Earnings);
    EXPECT_EQ(holder.upgradesData.upgradeDatas[0].upgradeLevel, 4);
    EXPECT_EQ(holder.upgradesData.upgradeDatas[1].upgradeLevel, 1);
    EXPECT_EQ(holder.upgradesData.upgradeDatas[2].upgradeLevel, 1);
    // Every configured category and item is there, with its default owned.
    EXPECT_EQ(holder.storeData.storeCategoriesData.size(), 3u);
    EXPECT_TRUE(holder.storeData.GetStoreItemData("skin_3").isBoughtWithMoney);
    EXPECT_TRUE(holder.storeData.GetStoreItemData("skin_0").isBoughtWithMoney);
    EXPECT_FALSE(holder.storeData.GetStoreItemData("hat_4").isBoughtWithMoney);
    // The counts are those of the three categories, 24 items in all. The saved skin_3 is completed
    // in place; a second record for it would make 25.
    EXPECT_EQ(holder.storeData.storeItemsData.size(), 6u + 9u + 9u);
    // Plain fields keep their fresh values.
    EXPECT_EQ(holder.dailyRewardData.dayCounter, 1);
    EXPECT_TRUE(holder.hasBanner);
    EXPECT_EQ(holder.currentLevelCounter, 1);
    EXPECT_FLOAT_EQ(holder.lastMaxHeight, 10.0f);
    EXPECT_TRUE(holder.battleBotNicknames.empty());
    EXPECT_TRUE(DamagedCopies().empty());
}

// Enumerations are stored as ints: a number that names no member, or that an int cannot
// hold, is none of them, whatever it would wrap round to. Floats keep the nearest float.
TEST_F(SavedGameTest, EveryStoredNumberIsReadWithinTheRangeOfItsField) {
    // Static, so the checks below can use it in lambdas that capture nothing.
    static constexpr float top = std::numeric_limits<float>::max();
    // The builders take Json, so one helper can plant an integer, a fraction or a number too wide
    // for int. The extra pair of braces around the record makes a list with one object in it;
    // without it the library would read the pairs as a plain object.
    const auto entity = [](const engine::Json& id) {
        return engine::Json{{"currencyData", {{"currencyEntities", {{{"currencyID", id}, {"amount", 5}}}}}}};
    };
    const auto upgrade = [](const engine::Json& type) {
        return engine::Json{
            {"upgradesData", {{"upgradeDatas", {{{"upgradeType", type}, {"upgradeLevel", 9}}}}}}};
    };
    const auto category = [](const engine::Json& type) {
        return engine::Json{
            {"storeData",
             {{"storeCategoriesData", {{{"storeCategoryType", type}, {"activeItemId", "character_3"}}}}}}};
    };
    const auto currencyOf = [](const DataHolder& holder) {
        return holder.currencyData.currencyEntities.at(0).currencyID;
    };
    // Searches by type, because the saved record may stand before the ones filled in. The result 0
    // means no such record, which differs from both expected levels: 1 when filled in and 9 when
    // saved.
    const auto liftSpeedLevel = [](const DataHolder& holder) {
        for (const auto& e : holder.upgradesData.upgradeDatas)
            if (e.upgradeType == UpgradeType::LiftSpeed)
                return e.upgradeLevel;
        return 0;
    };
    const auto character = [](DataHolder& holder) {
        return holder.storeData.GetStoreCategoryActiveItemId(StoreCategoryType::Character);
    };
    struct Case {
        const char* what;
        engine::Json save;
        std::function<void(DataHolder&)> check;
        // The text expected right after "Saved field " in the log.
        std::string warning; // empty: none
    };
    const std::string none = "which names none of its values; read as its default";
    // The replacement is the largest float with the sign of the stored number: 1e39 becomes
    // 3.4028234663852886e+38 and -1e300 its negative. As a double, 3.4028235e38 lies slightly
    // above that bound, yet it rounds to it and must give no warning. The timer holds more than a
    // float can, so 1e39 stays as it is there.
    const std::string beyond = "which is beyond the float range; read as ";
    // The large numbers are chosen so that keeping just the low 32 bits would give a valid member:
    // 4294967297 would become 1 (Mass), 4294967296 would become 0 (LiftSpeed) and 4294967298 would
    // become 2 (Character). Each must read as the default instead, even though the wrapped number
    // names something.
    const Case cases[] = {
        {"a currency in range", entity(2),
         [&](DataHolder& h) { EXPECT_EQ(currencyOf(h), CurrencyID::Tickets); }, ""},
        {"a currency past the int range", entity(4294967297ULL), // would wrap round to Mass
         [&](DataHolder& h) { EXPECT_EQ(currencyOf(h), CurrencyID::Unknown); },
         "\"currencyID\" holds 4294967297, "},
        {"a currency far past it", entity(1e10),
         [&](DataHolder& h) { EXPECT_EQ(currencyOf(h), CurrencyID::Unknown); },
         "\"currencyID\" holds 10000000000.0, " + none},
        {"a currency no member names", entity(4),
         [&](DataHolder& h) { EXPECT_EQ(currencyOf(h), CurrencyID::Unknown); },
         "\"currencyID\" holds 4, " + none},
        {"a currency below the members", entity(-2),
         [&](DataHolder& h) { EXPECT_EQ(currencyOf(h), CurrencyID::Unknown); },
         "\"currencyID\" holds -2, " + none},
        {"a fraction", entity(1.5), [&](DataHolder& h) { EXPECT_EQ(currencyOf(h), CurrencyID::Unknown); },
         "\"currencyID\" holds 1.5, " + none},
        {"the last currency", entity(3),
         [&](DataHolder& h) { EXPECT_EQ(currencyOf(h), CurrencyID::GrabTicketProgress); }, ""},
        {"the unknown currency", entity(-1),
         [&](DataHolder& h) { EXPECT_EQ(currencyOf(h), CurrencyID::Unknown); }, ""},
        {"a whole number written as a float", entity(1.0),
         [&](DataHolder& h) { EXPECT_EQ(currencyOf(h), CurrencyID::Mass); }, ""},
        // The saved level belongs to no upgrade, so lift speed starts unbought.
        {"an upgrade past the int range", upgrade(4294967296ULL),
         [&](DataHolder& h) { EXPECT_EQ(liftSpeedLevel(h), 1); },
         "\"upgradeType\" holds 4294967296, " + none},
        {"an upgrade in range", upgrade(0), [&](DataHolder& h) { EXPECT_EQ(liftSpeedLevel(h), 9); }, ""},
        {"the last upgrade", upgrade(2),
         [&](DataHolder& h) {
             EXPECT_EQ(h.upgradesData.upgradeDatas.at(0).upgradeType, UpgradeType::OfflineIncome);
         },
         ""},
        {"a store category past the int range", category(4294967298ULL),
         [&](DataHolder& h) { EXPECT_EQ(character(h), "character_0"); },
         "\"storeCategoryType\" holds 4294967298, " + none},
        {"a store category in range", category(2),
         [&](DataHolder& h) { EXPECT_EQ(character(h), "character_3"); }, ""},
        // In a list, what names no member is left out and the rest kept.
        {"completed tutorials",
         {{"tutorialsData", {{"completedTutorials", {0, 4294967297ULL, -2, 1e10, 1}}}}},
         [](DataHolder& h) {
             // Of 0, 4294967297, -2, 1e10 and 1 only the first and the last remain. A wrapped
             // 4294967297 would show up as an additional Battle.
             EXPECT_EQ(h.tutorialsData.completedTutorials,
                       (std::vector<TutorialType>{TutorialType::Introduce, TutorialType::Battle}));
         },
         "\"completedTutorials\" holds 4294967297, which names none of its values; left out"},
        {"saved boosters",
         {{"savedBoosters", {1, 4294967296ULL, 3, 2}}},
         [](DataHolder& h) {
             // The remaining boosters keep their saved order, 1 before 2, after the two numbers
             // between them are dropped.
             EXPECT_EQ(h.savedBoosters,
                       (std::vector<BoosterType>{BoosterType::AutoClick, BoosterType::DoubleMass}));
         },
         "\"savedBoosters\" holds 3, which names none of its values; left out"},
        {"an amount past the float range",
         {{"currencyData", {{"currencyEntities", {{{"currencyID", 0}, {"amount", 1e39}}}}}}},
         [](DataHolder& h) { EXPECT_EQ(h.currencyData.currencyEntities.at(0).amount, top); },
         "\"amount\" holds 1e+39, " + beyond + "3.4028234663852886e+38"},
        {"a height past the float range",
         {{"lastHeight", -1e300}},
         [](DataHolder& h) { EXPECT_EQ(h.lastHeight, -top); },
         "\"lastHeight\" holds -1e+300, " + beyond + "-3.4028234663852886e+38"},
        // The largest float as another runtime writes it rounds to itself.
        {"the largest float",
         {{"lastMaxHeight", 3.4028235e38}},
         [](DataHolder& h) { EXPECT_EQ(h.lastMaxHeight, top); },
         ""},
        {"a timer past the float range",
         {{"timer", 1e39}},
         [](DataHolder& h) { EXPECT_EQ(h.timer, 1e39); },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlantSave(c.save.dump());
        engine::LogCapture log;
        DataHolder& holder = Restart().DataHolder();
        c.check(holder);
        // A case without a warning must log none for any field, so the search uses just the common
        // beginning of the message.
        if (c.warning.empty())
            EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Saved field"));
        else
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Saved field " + c.warning)) << c.warning;
        // An odd number costs at most its own field or entry; the file as a whole is not treated
        // as damaged.
        EXPECT_TRUE(DamagedCopies().empty());
    }
}

TEST_F(SavedGameTest, TheFirstStartKeepsAnOldFileAsideAndRemembersItAtOnce) {
    const std::string old = R"({"currentLevelCounter":9})";
    // Written directly and not through PlantSave: the "firstLaunch" flag must be missing for this
    // to be a first start.
    engine::DataFiles::WriteAllText("data.json", old);
    engine::LogCapture log;
    EXPECT_EQ(Start().DataHolder().currentLevelCounter, 1);
    EXPECT_FALSE(engine::DataFiles::Exists("data.json"));
    const auto kept = damaged::KeptCopies(host.dataDir(), "data.old-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(engine::DataFiles::ReadAllText(kept[0]), old);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, kept[0]));
    // Written to disk now, not only at the next pause.
    auto prefs = engine::ReadWholeFile(host.dataDir() / "prefs.json");
    ASSERT_TRUE(prefs);
    EXPECT_NE(prefs->find("firstLaunch"), std::string::npos);

    // A second start in the same run. The flag is set by now, so the level saved here must survive
    // the restart below; another first start would give 1 instead of 7.
    Start().DataHolder().currentLevelCounter = 7;
    LocalData().SaveDataFile();
    EXPECT_EQ(Restart().DataHolder().currentLevelCounter, 7); // later starts keep the file
}

TEST_F(SavedGameTest, DamagedPreferencesAreNoFirstStartAndTheSavedGameLoads) {
    PlantSave(R"({"currentLevelCounter":9})");
    // Puts the preferences on disk, so that there is a prefs.json before the loop replaces it.
    engine::PlayerPrefs::Save();
    host.Restart();
    const std::filesystem::path prefs = host.dataDir() / "prefs.json";
    // Both texts are valid JSON but no usable preferences: one is not an object, the other has an
    // entry with a type and no value.
    for (const std::string& damage :
         {std::string("[]"), std::string("{\"firstLaunch\":{\"type\":\"int\"}}")}) {
        SCOPED_TRACE(damage);
        // The file is damaged between two restarts: the earlier run is closed before the text is
        // written, and the next one begins with the damaged text on disk.
        host.Restart();
        engine::WriteFileAtomically(prefs, damage);
        host.Restart();
        // The flag cannot be read from such a file, yet the start must not take that for a first
        // launch; it would put the save aside and give level 1.
        EXPECT_EQ(Start().DataHolder().currentLevelCounter, 9);
        // The start sets the flag again, so the run after the loop, which gets no new damage,
        // loads the save as well.
        EXPECT_TRUE(engine::PlayerPrefs::HasKey("firstLaunch"));
    }
    host.Restart();
    EXPECT_EQ(Start().DataHolder().currentLevelCounter, 9);
}

TEST_F(SavedGameTest, AWriteThatWouldNotReadBackIsRefusedAndTheOldFileKept) {
    DataHolder& holder = Start().DataHolder();
    holder.currentLevelCounter = 4;
    ASSERT_TRUE(LocalData().SaveDataFile());
    const std::string good = SavedText();
    // JSON has no number for infinity, so a file with this height could not give it back.
    holder.lastHeight = std::numeric_limits<float>::infinity();
    engine::LogCapture log;
    EXPECT_FALSE(LocalData().SaveDataFile());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not write data.json"));
    EXPECT_EQ(SavedText(), good);
    // A refused write is remembered under its file name until a later write of that file succeeds,
    // as the empty list further down shows.
    EXPECT_EQ(engine::DataFiles::FailedWrites().count("data.json"), 1u);

    holder.lastHeight = 2;
    holder.battleBotNicknames = {"Bad\xff"}; // bytes that are not UTF-8 are replaced, not refused
    EXPECT_TRUE(LocalData().SaveDataFile());
    EXPECT_TRUE(engine::DataFiles::FailedWrites().empty());
    // Only the number of names is compared, since the replaced byte changes the text itself.
    EXPECT_EQ(Restart().DataHolder().battleBotNicknames.size(), 1u);
}

TEST_F(SavedGameTest, ASaveIsWrittenUpToTheSizeTheNextStartReadsAndRefusedPastIt) {
    DataHolder& holder = Start().DataHolder();
    // One empty name puts its quotes and brackets into the measured size. After that each added
    // 'n' costs exactly one byte: with a limit of 5000 and a measured 1000, a name of 4000 letters
    // fills the file to the limit.
    holder.battleBotNicknames = {""};
    const std::size_t rest = engine::DumpJson(nlohmann::ordered_json(holder)).size();
    holder.battleBotNicknames = {std::string(engine::MaxReadBytes - rest, 'n')};
    ASSERT_TRUE(LocalData().SaveDataFile());
    EXPECT_EQ(SavedText().size(), engine::MaxReadBytes);
    const std::string atTheBound = SavedText();

    // One byte past the limit. Such a file could be written but not read by the next start, so the
    // refusal has to come at saving, while the old file is still there.
    holder.battleBotNicknames[0] += 'n';
    engine::LogCapture log;
    EXPECT_FALSE(LocalData().SaveDataFile());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not write data.json"));
    EXPECT_EQ(engine::DataFiles::FailedWrites().count("data.json"), 1u);
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of the maximum size.
    EXPECT_TRUE(SavedText() == atTheBound); // the old file stays

    engine::LogCapture next;
    EXPECT_EQ(Restart().DataHolder().battleBotNicknames.at(0).size(), engine::MaxReadBytes - rest);
    EXPECT_FALSE(next.Contains("damaged"));
}

TEST_F(SavedGameTest, SavingAGivenHolderWritesThatOne) {
    Start();
    DataHolder other;
    // A fresh holder has level 1, so the 12 read back can only come from this one and not from the
    // registered holder.
    other.currentLevelCounter = 12;
    ASSERT_TRUE(LocalData().SaveDataFile(&other));
    EXPECT_EQ(Restart().DataHolder().currentLevelCounter, 12);
}

TEST_F(SavedGameTest, DeleteAllDataRemovesTheFileAndToleratesNone) {
    Start();
    // A service of its own, not the registered one. It needs no SetDataService call here because
    // SaveFile is given the holder, and it works on the same data.json.
    PersistentLocalDataService local;
    local.SaveFile(DataHolder{}, PersistentLocalDataService::DataFileName);
    local.DeleteAllData();
    EXPECT_FALSE(engine::DataFiles::Exists("data.json"));
    // Nothing is left to delete; the call passes by simply returning, as an exception would fail
    // the test.
    local.DeleteAllData();
}

TEST_F(SavedGameTest, ThePlayTimerCountsGameSecondsOnTheBootObject) {
    // Must come before Start(): the timer is set up during the start and needs the boot object's
    // per-frame event by then.
    TestBootObject::Create();
    DataHolder& holder = Start().DataHolder();
    host.AdvanceSeconds(2.0);
    // Time advances in frames, so the sum may miss 2 by a little.
    EXPECT_NEAR(holder.timer, 2.0f, 0.05f);
    // With the scale at 0 the host's second still passes, but no game time does, so the timer must
    // stand still.
    engine::Time::SetTimeScale(0);
    host.AdvanceSeconds(1.0);
    EXPECT_NEAR(holder.timer, 2.0f, 0.05f);
}

TEST_F(SavedGameTest, WithoutABootObjectThePlayTimerIsReportedMissing) {
    // The capture begins before Start() because the warning is logged during the start itself.
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "play time"));
}
