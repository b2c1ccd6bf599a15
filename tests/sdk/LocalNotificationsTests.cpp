/*
 * Checks LocalNotifications both through its own calls and through the JSON file it keeps in the
 * data folder. A restart of the TestHost makes the next call read that file again, which is how
 * the tests tell stored data from data in memory. The first tests cover storing, replacing,
 * refusing and delivering; the next ones damage the file and expect it to be set aside whole. The
 * rest pin down when it is written: at once for a lone call, but only at the end of a frame, a
 * pause or quit, a scene load or the engine's shutdown. A channel has to be registered before a
 * notification is sent to it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/DamagedCopies.h"
#include "engine/DataFiles.h"
#include "engine/Log.h"
#include "engine/TestHost.h"
#include "sdk/Notifications/LocalNotifications.h"

using namespace engine;
using sdk::LocalNotifications;

namespace {
// Only the id differs between channels; it is the text that SendNotification takes as its channel
// argument.
sdk::NotificationChannel Channel(const std::string& id) {
    sdk::NotificationChannel c;
    c.id = id;
    c.name = "GeneralPushes";
    c.description = "General Description";
    c.importance = sdk::NotificationImportance::High;
    return c;
}

// Checks nothing, so impossible times such as hour 24 can be built for the refusal test. The day
// of the week is left unset.
LocalDateTime At(int year, int month, int day, int hour, int minute = 0) {
    LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    return t;
}

// The dash in the text is not ASCII, so each stored note also tests the file's encoding. Without
// daily the repeat interval stays absent, which is not the same as 0.
sdk::LocalNotification Note(const std::string& title, LocalDateTime when, bool daily = false) {
    sdk::LocalNotification n;
    n.title = title;
    n.text = "New upgrades await \u2013 unlock skills";
    n.fireTime = when;
    if (daily)
        n.repeatIntervalSeconds = LocalNotifications::OneDaySeconds;
    return n;
}

struct LocalNotificationsTest : ::testing::Test {
    // gtest builds a new fixture for each test, so every test has a host of its own.
    TestHost host;
};
} // namespace

TEST_F(LocalNotificationsTest, ScheduledNotificationsSurviveARestart) {
    LocalNotifications::RegisterNotificationChannel(Channel("0"));
    LocalNotifications::RegisterNotificationChannel(Channel("1"));
    LocalNotifications::SendNotification(Note("Power up!", At(2030, 1, 1, 15, 30)), "0", 0);
    LocalNotifications::SendNotification(Note("Boss Alert!", At(2030, 1, 2, 10), true), "1", 1);

    // From here on the list can only come from the file.
    host.Restart();
    auto list = LocalNotifications::ScheduledNotifications();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 0);
    EXPECT_EQ(list[0].notification.title, "Power up!");
    EXPECT_EQ(list[0].notification.text, "New upgrades await \u2013 unlock skills");
    EXPECT_EQ(sdk::ToIsoText(list[0].notification.fireTime), "2030-01-01T15:30:00");
    // A missing interval must come back as missing; read as 0 it would look like a repeat.
    EXPECT_FALSE(list[0].notification.repeatIntervalSeconds.has_value());
    EXPECT_EQ(list[1].notification.repeatIntervalSeconds, LocalNotifications::OneDaySeconds);
    // At() did not set this, so it was worked out from the date.
    EXPECT_EQ(list[1].notification.fireTime.dayOfWeek, 3); // 2030-01-02 is a Wednesday
    EXPECT_EQ(LocalNotifications::Channels().size(), 2u);

    LocalNotifications::CancelNotification(0);
    LocalNotifications::CancelNotification(42); // unknown: ignored
    // The restart shows that the cancellation reached the file and not only the list in memory.
    host.Restart();
    list = LocalNotifications::ScheduledNotifications();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, 1);
}

TEST_F(LocalNotificationsTest, SameIdReplacesAndChannelIsReRegistered) {
    LocalNotifications::RegisterNotificationChannel(Channel("0"));
    // Same id with another description: the second registration must replace the first one, not
    // stand beside it.
    auto changed = Channel("0");
    changed.description = "other";
    LocalNotifications::RegisterNotificationChannel(changed);
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels()[0].description, "other");

    LocalNotifications::SendNotification(Note("a", At(2030, 1, 1, 12)), "0", 5);
    // The id alone decides: title and time differ, yet the second note takes the place of the
    // first.
    LocalNotifications::SendNotification(Note("b", At(2030, 1, 1, 13)), "0", 5);
    auto list = LocalNotifications::ScheduledNotifications();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].notification.title, "b");
}

TEST_F(LocalNotificationsTest, BadRequestsAreRefused) {
    // With a valid channel in place, each refused note below has just one thing wrong with it.
    LocalNotifications::RegisterNotificationChannel(Channel("0"));
    EXPECT_THROW(LocalNotifications::SendNotification(Note("x", At(2030, 1, 1, 12)), "nope", 1),
                 std::invalid_argument);
    // 2030 is not a leap year, so 29 February does not exist; 2028 divides by 4, and the same day
    // is accepted further down.
    EXPECT_THROW(LocalNotifications::SendNotification(Note("x", At(2030, 2, 29, 12)), "0", 1),
                 std::invalid_argument);
    // Hours run from 0 to 23, so midnight cannot be written as hour 24 of the day before.
    EXPECT_THROW(LocalNotifications::SendNotification(Note("x", At(2030, 1, 1, 24)), "0", 1),
                 std::invalid_argument);
    EXPECT_THROW(LocalNotifications::RegisterNotificationChannel(sdk::NotificationChannel{}),
                 std::invalid_argument);
    EXPECT_NO_THROW(LocalNotifications::SendNotification(Note("leap", At(2028, 2, 29, 12)), "0", 1));
    EXPECT_EQ(LocalNotifications::ScheduledNotifications().size(), 1u);
}

TEST_F(LocalNotificationsTest, OneOffsAreDeliveredOnceTheirTimePassesRepeatingOnesStay) {
    LocalNotifications::RegisterNotificationChannel(Channel("0"));
    // Fire times are local times, so the moment one hour ahead is converted from the clock's
    // seconds first.
    auto soon = WallClock::ToLocal(WallClock::NowSeconds() + 3600);
    LocalNotifications::SendNotification(Note("soon", soon), "0", 0);
    LocalNotifications::SendNotification(Note("daily", soon, true), "0", 1);
    EXPECT_EQ(LocalNotifications::CheckScheduledNotificationStatus(0), sdk::NotificationStatus::Scheduled);
    // Two hours on, both notes are one hour overdue. The one-off is done, while the daily one is
    // due again 23 hours later and so stays scheduled.
    host.AdvanceWallClock(2 * 3600);
    EXPECT_EQ(LocalNotifications::CheckScheduledNotificationStatus(0), sdk::NotificationStatus::Delivered);
    EXPECT_EQ(LocalNotifications::CheckScheduledNotificationStatus(1), sdk::NotificationStatus::Scheduled);
    // No note was ever sent under id 7.
    EXPECT_EQ(LocalNotifications::CheckScheduledNotificationStatus(7), sdk::NotificationStatus::Unknown);
    LocalNotifications::CancelNotification(0); // also removes a shown one
    EXPECT_EQ(LocalNotifications::CheckScheduledNotificationStatus(0), sdk::NotificationStatus::Unknown);
}

TEST_F(LocalNotificationsTest, RefusedPermissionSchedulesNothing) {
    LocalNotifications::RegisterNotificationChannel(Channel("0"));
    LocalNotifications::Script().permissionDenied = true;
    // A refusal by the user is no error for the caller: nothing is thrown, and nothing is stored
    // either.
    LocalNotifications::SendNotification(Note("x", At(2030, 1, 1, 12)), "0", 0);
    EXPECT_TRUE(LocalNotifications::ScheduledNotifications().empty());
}

TEST_F(LocalNotificationsTest, UnreadableFileIsKeptAsideNotLost) {
    // JSON broken off in the middle of a value, as an interrupted write could leave it.
    DataFiles::WriteAllText(LocalNotifications::FileName, "{\"notifications\":[{\"id\":");
    // Must exist before the first call below, because that call reads the file and logs the
    // warning.
    LogCapture log;
    EXPECT_TRUE(LocalNotifications::ScheduledNotifications().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "notifications.json is damaged"));
    const auto kept = damaged::KeptCopies(Application::dataFolder(), "notifications.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    // The copy keeps the damaged text exactly as it was, so its contents can still be recovered by
    // hand.
    EXPECT_EQ(DataFiles::ReadAllText(kept[0]), "{\"notifications\":[{\"id\":");
}

// A number in the file that its field cannot hold is damage: the file is kept aside, rather
// than read as the number it would wrap round to.
TEST_F(LocalNotificationsTest, ANumberItsFieldCannotHoldMakesTheFileDamaged) {
    // section and field name the one JSON value that is overwritten in a valid file; damaged tells
    // whether the file must then be refused.
    struct Case {
        const char* what;
        const char* section;
        const char* field;
        Json value;
        bool damaged;
    };
    // The large values are chosen to look harmless if cut to 32 bits: 4294967296 is 2^32, so the
    // repeat of 2^32 + 86400 would turn into exactly one day. The importance of 9 fits an int and
    // is refused only because the enum has no such member.
    const Case cases[] = {
        {"an id in range", "notifications", "id", 7, false},
        {"an id past the int range", "notifications", "id", 4294967297ULL, true}, // would be 1
        {"an id far past it", "notifications", "id", 1e10, true},
        {"a fractional id", "notifications", "id", 1.5, true},
        {"a repeat past the int range", "notifications", "repeatIntervalSeconds", 4294967296ULL + 86400,
         true},
        {"an importance in range", "channels", "importance", 4, false},
        {"an importance past the int range", "channels", "importance", 4294967300ULL, true}, // would be 4
        {"an importance no member names", "channels", "importance", 9, true},
        {"a visibility far past the int range", "channels", "lockScreenVisibility", 1e10, true},
        {"a vibration step past its range", "channels", "vibrationPattern",
         Json::array({18446744073709551615ULL}), true},
        {"a vibration step far past it", "channels", "vibrationPattern", Json::array({1e30}), true},
        {"vibration steps in range", "channels", "vibrationPattern", Json::array({0, 250, 250}), false},
        {"a vibration pattern that is no list", "channels", "vibrationPattern", 250, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the case before left behind; an old damaged copy would spoil the count of
        // copies below.
        DataFiles::Delete(LocalNotifications::FileName);
        for (const auto& copy : damaged::KeptCopies(Application::dataFolder(), "notifications.damaged-"))
            DataFiles::Delete(copy);
        // Comes after the deletions, so that notifications still in memory from the last case are
        // dropped as well.
        host.Restart();
        LocalNotifications::RegisterNotificationChannel(Channel("0"));
        // The file is produced by the real calls and then altered in one place, so the altered
        // value is the only possible reason for a refusal. No frame is running, so it is on disk
        // when the call returns.
        LocalNotifications::SendNotification(Note("Power up!", At(2030, 1, 1, 15, 30), true), "0", 0);
        Json file = Json::parse(*DataFiles::ReadAllText(LocalNotifications::FileName));
        // Each section holds a single entry at this point, so index 0 is the one to alter.
        file[c.section][0][c.field] = c.value;
        DataFiles::WriteAllText(LocalNotifications::FileName, file.dump());

        host.Restart();
        // The restart does not read the file; the first call after it does. A capture made here
        // therefore still sees the warning.
        LogCapture log;
        const auto list = LocalNotifications::ScheduledNotifications();
        EXPECT_EQ(log.Contains(LogLevel::Warning, "notifications.json is damaged"), c.damaged);
        EXPECT_EQ(damaged::KeptCopies(Application::dataFolder(), "notifications.damaged-").size(),
                  c.damaged ? 1u : 0u);
        // One bad field costs the whole file: a wrong importance in a channel loses the
        // notification too.
        EXPECT_EQ(list.size(), c.damaged ? 0u : 1u);
        // Proves that the altered file was really read, since the note was sent with id 0. at()
        // throws on an empty list instead of reading past its end.
        if (!c.damaged && std::string(c.field) == "id") {
            EXPECT_EQ(list.at(0).id, 7);
        }
    }
}

// The game schedules its notifications in a batch inside a frame: the file is written
// once, when the frame ends, and holds the whole batch. Outside a frame every call is
// written at once.
TEST_F(LocalNotificationsTest, ChangesInsideAFrameAreWrittenWhenItEnds) {
    struct Batcher : Component {
        // Starts as true, so the test fails if Update() never runs.
        bool batchInFileDuringFrame = true;
        bool sent = false;
        void Update() override {
            // Update() runs in every frame, but the batch must be sent only once.
            if (sent)
                return;
            sent = true;
            for (int id = 0; id < 3; ++id)
                LocalNotifications::SendNotification(Note("Power up!", At(2030, 1, 1, 15 + id)), "0", id);
            // Cancelled within the same frame, so id 1 must not show up in the file at all.
            LocalNotifications::CancelNotification(1);
            batchInFileDuringFrame =
                DataFiles::ReadAllText(LocalNotifications::FileName)->find("Power up!") != std::string::npos;
        }
    };
    // Also creates the file that Update() reads and dereferences without a check.
    LocalNotifications::RegisterNotificationChannel(Channel("0")); // outside a frame: written at once
    EXPECT_TRUE(DataFiles::ReadAllText(LocalNotifications::FileName).has_value());
    auto* batcher = GameObject::Create("batcher")->AddComponent<Batcher>();
    host.Step();
    EXPECT_FALSE(batcher->batchInFileDuringFrame);
    auto text = DataFiles::ReadAllText(LocalNotifications::FileName);
    ASSERT_TRUE(text.has_value());
    // Notification ids are stored as bare numbers and channel ids in quotes, so this search cannot
    // hit a channel.
    EXPECT_EQ(text->find("\"id\": 1"), std::string::npos);
    EXPECT_NE(text->find("\"id\": 2"), std::string::npos);

    LocalNotifications::RegisterNotificationChannel(Channel("1"));
    EXPECT_NE(DataFiles::ReadAllText(LocalNotifications::FileName)->find("\"id\": \"1\""), std::string::npos);
    host.Restart();
    // Three were sent and one was cancelled.
    ASSERT_EQ(LocalNotifications::ScheduledNotifications().size(), 2u);
}

// Leaving the app is a batch too: the game schedules its reminders when it is paused
// or quits, and the file is written once the whole pause or quit has been dispatched.
TEST_F(LocalNotificationsTest, ChangesWhileThePauseOrQuitIsDispatchedAreWrittenAfterIt) {
    struct Leaver : Component {
        bool batchInFileDuringDispatch = true;
        // Goes into the title, so each round looks for its own text; a file still holding "Come
        // back 1" cannot pass for the second round.
        int calls = 0;
        // Replaces the whole set each time, so repeated leaving does not pile notes up.
        void Schedule() {
            ++calls;
            LocalNotifications::CancelAllNotifications();
            for (int id = 0; id < 3; ++id)
                LocalNotifications::SendNotification(
                    Note("Come back " + std::to_string(calls), At(2030, 1, 1, 15 + id)), "0", id);
            // Reads while the event is still being dispatched, when the file must still hold the
            // older state.
            auto text = DataFiles::ReadAllText(LocalNotifications::FileName);
            batchInFileDuringDispatch =
                text && text->find("Come back " + std::to_string(calls)) != std::string::npos;
        }
        void OnApplicationPause(bool paused) override {
            // Coming back to the app raises the same event with false and must schedule nothing.
            if (paused)
                Schedule();
        }
        void OnApplicationQuit() override { Schedule(); }
        void OnApplicationFocus(bool focused) override {
            if (!focused)
                Schedule();
        }
    };
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*leave)(Engine&);
    };
    const Case cases[] = {
        {"pause", [](Engine& e) { e.SendPause(true); }},
        {"quit", [](Engine& e) { e.SendQuit(); }},
        {"focus lost", [](Engine& e) { e.SendFocus(false); }},
    };
    LocalNotifications::RegisterNotificationChannel(Channel("0"));
    auto* leaver = GameObject::Create("leaver")->AddComponent<Leaver>();
    // Runs a frame first, so the component is live before the events are sent.
    host.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.leave(host.engine());
        EXPECT_FALSE(leaver->batchInFileDuringDispatch);
        // Read right after the dispatch returns. No frame is stepped, so the write cannot have
        // waited for one.
        auto text = DataFiles::ReadAllText(LocalNotifications::FileName);
        ASSERT_TRUE(text.has_value());
        EXPECT_NE(text->find("Come back " + std::to_string(leaver->calls)), std::string::npos);
        // The last id of the batch; finding it shows that the batch was not written in part.
        EXPECT_NE(text->find("\"id\": 2"), std::string::npos);
    }
    host.Restart();
    EXPECT_EQ(LocalNotifications::ScheduledNotifications().size(), 3u);
}

// The game schedules its reminders again when its objects go with the engine.
TEST_F(LocalNotificationsTest, ChangesWhileTheEngineEndsAreWrittenBeforeItHasGone) {
    struct Goer : Component {
        // Points to a variable of the test, because the component is gone by the time the result
        // is checked.
        bool* batchInFileDuringEnd = nullptr;
        void OnDestroy() override {
            for (int id = 0; id < 3; ++id)
                LocalNotifications::SendNotification(Note("See you", At(2030, 1, 1, 15 + id)), "0", id);
            *batchInFileDuringEnd =
                DataFiles::ReadAllText(LocalNotifications::FileName)->find("See you") != std::string::npos;
        }
    };
    // Has to outlive the component, which writes through the pointer in OnDestroy() during the
    // restart below.
    bool batchInFileDuringEnd = true;
    LocalNotifications::RegisterNotificationChannel(Channel("0"));
    GameObject::Create("goer")->AddComponent<Goer>()->batchInFileDuringEnd = &batchInFileDuringEnd;
    host.Step();
    // Ends the engine, which destroys the object and so sends the batch; the list below is then
    // read from the file by the engine that follows.
    host.Restart();
    EXPECT_FALSE(batchInFileDuringEnd);
    EXPECT_EQ(LocalNotifications::ScheduledNotifications().size(), 3u);
}

// The boot schedules the reminders while its first scene is built, before any frame.
TEST_F(LocalNotificationsTest, ChangesWhileASceneIsBuiltAtOnceAreWrittenAfterIt) {
    // Awake() runs while the scene is being built, so its calls come before any frame has begun.
    struct Welcomer : Component {
        bool batchInFileDuringLoad = true;
        void Awake() override {
            LocalNotifications::RegisterNotificationChannel(Channel("0"));
            for (int id = 0; id < 3; ++id)
                LocalNotifications::SendNotification(Note("Welcome", At(2030, 1, 1, 15 + id)), "0", id);
            // The channel is registered in here as well, so until the scene is complete there must
            // be no file at all, not just none with the notes.
            batchInFileDuringLoad = DataFiles::ReadAllText(LocalNotifications::FileName).has_value();
        }
    };
    host.engine().RegisterScene("Boot", [](Scene&) { GameObject::Create("boot")->AddComponent<Welcomer>(); });
    host.engine().LoadSceneNow("Boot");
    // The scene's builder hands out no pointer, so the object is looked up by name.
    auto* welcomer = GameObject::Find("boot")->GetComponent<Welcomer>();
    ASSERT_NE(welcomer, nullptr);
    EXPECT_FALSE(welcomer->batchInFileDuringLoad);
    // Still no frame has been stepped: the end of the scene load must be what writes the file.
    auto text = DataFiles::ReadAllText(LocalNotifications::FileName);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\"id\": 2"), std::string::npos);
}
