/*
 * Carries notification ids from one run to the next so that old pushes can be cancelled. Awake
 * reads the stored ids, cancels those notifications and fills the text lists. OnDestroy then draws
 * a text pair for each planned push, hands the push to the sender, and stores the ids it used. The
 * id list is shared by both halves: it has to be emptied in Awake before new ids are given out,
 * because each new id is the current length of the list.
 */
#include "Scripts/MyServices/Notifications/NotificationService.h"

#include <charconv>

#include "Scripts/MyServices/Notifications/AndroidPushNotificationSender.h"
#include "Scripts/MyServices/Notifications/NotificationData.h"
#include "Scripts/MyServices/Notifications/NotificationTime.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"

namespace {
// Titles and Texts belong together by position and need equal lengths, because DrawTexts uses one
// index for both.
const char* const Titles[] = {"Lift heavy, win big!", "Power up!",         "Boss Alert!",
                              "Compete now!",         "Upgrade frenzy!",   "Mega Lift Challenge!",
                              "Global Showdown!",     "Anniversary Bash!", "Double XP Weekend!",
                              "Power Evolution!"};
const char* const Texts[] = {"Crush competitions and boss battles for glory!",
                             "New upgrades await \u2013 unlock skills, conquer challenges!",
                             "Strengthen, conquer, advance \u2013 face mighty titans now!",
                             "Prove you're the strongest in thrilling battles!",
                             "Enhance your hero for the pinnacle of strength!",
                             "Lift massive weights, reap epic rewards!",
                             "Climb leaderboards, compete worldwide!",
                             "Special events, rewards \u2013 celebrate your strength!",
                             "Maximize gains, level up faster!",
                             "Transform your hero \u2013 become a force to reckon!"};

// These are hours ahead. With DailyHours they make six draws against ten text pairs, so a pass
// that starts with full lists repeats no text.
constexpr int OneOffDelays[] = {3, 24, 36, 72};
constexpr int DailyHours[] = {10, 18};
} // namespace

void NotificationService::Awake() {
    // OnDestroy checks this flag because the sender does not exist until Awake has run.
    _runBegan = true;
    _pushNotificationSender = std::make_unique<AndroidPushNotificationSender>();
    _sendedNotificationIds = LoadFromPrefs();
    // Needs both the sender and the loaded ids, so it comes after them.
    ClearPreviousPushes();
    FillTexts();
}

void NotificationService::OnDestroy() {
    if (_runBegan)
        ScheduleNotifications();
}

// Splits the stored text at commas, so "0,1,2" gives three ids and an empty text gives an empty
// list.
std::vector<int> NotificationService::LoadFromPrefs() const {
    std::vector<int> ids;
    const std::string text = engine::PlayerPrefs::GetString(PrefsID, "");
    std::size_t begin = 0;
    // The `<=` lets a trailing comma produce one last empty piece, which is logged and skipped
    // like other damaged pieces.
    while (!text.empty() && begin <= text.size()) {
        std::size_t end = text.find(',', begin);
        if (end == std::string::npos)
            end = text.size();
        int id = 0;
        const char* first = text.data() + begin;
        const char* last = text.data() + end;
        // Parsing "3x" succeeds with 3 but stops before the x, so the pointer must also have
        // reached the end of the piece.
        auto [ptr, ec] = std::from_chars(first, last, id);
        // Only this service writes the list; a damaged piece is skipped, the rest still cancelled.
        if (ec == std::errc() && ptr == last)
            ids.push_back(id);
        else
            engine::Log::Warning(std::string("Ignoring a stored notification id that is not a number: \"") +
                                 std::string(first, last) + "\"");
        begin = end + 1;
    }
    return ids;
}

void NotificationService::ClearPreviousPushes() {
    for (int id : _sendedNotificationIds)
        _pushNotificationSender->RemoveNotification(id);
    _sendedNotificationIds.clear();
}

void NotificationService::FillTexts() {
    Headers.assign(std::begin(Titles), std::end(Titles));
    Descriptions.assign(std::begin(Texts), std::end(Texts));
}

std::pair<std::string, std::string> NotificationService::DrawTexts() {
    // Refills when the pairs have run out, or when the two public lists no longer match in length
    // and one index could not serve both.
    if (Headers.empty() || Headers.size() != Descriptions.size())
        FillTexts();
    const int index = engine::Random::Range(0, static_cast<int>(Headers.size()));
    std::pair<std::string, std::string> texts{Headers[index], Descriptions[index]};
    // Removing the same index from both lists keeps the remaining pairs aligned and stops this
    // pair from being drawn again before a refill.
    Headers.erase(Headers.begin() + index);
    Descriptions.erase(Descriptions.begin() + index);
    return texts;
}

void NotificationService::ScheduleNotifications() {
    for (int delay : OneOffDelays) {
        auto [title, message] = DrawTexts();
        RegisterNotification(title, message, delay, 0, false);
    }
    for (int hour : DailyHours) {
        auto [title, message] = DrawTexts();
        // NextDay moves only the date and keeps the current time of day, so the hour, minute and
        // second are set afterwards.
        engine::LocalDateTime timeIn = NotificationTime::NextDay(engine::WallClock::LocalNow());
        timeIn.hour = hour;
        timeIn.minute = 0;
        timeIn.second = 0;
        RegisterNotification(title, message, timeIn, true);
    }
    // Comes last because the registrations above are what fill the id list.
    SaveToPrefsIds();
}

void NotificationService::RegisterNotification(const std::string& title, const std::string& message,
                                               int timeInHours, int timeInMinutes, bool repeat) {
    // A refused push returns before its id is stored, so ids have no gaps. At 19:30 the delays of
    // 3 and 36 hours are refused (hours 22 and 7); those of 24 and 72 hours get ids 0 and 1, and
    // the daily pushes get 2 and 3.
    const int id = static_cast<int>(_sendedNotificationIds.size());
    NotificationData data(id, title, message, timeInHours, timeInMinutes, repeat);
    if (!data.CanBeSended())
        return;
    _sendedNotificationIds.push_back(id);
    _pushNotificationSender->Send(data);
}

void NotificationService::RegisterNotification(const std::string& title, const std::string& message,
                                               const engine::LocalDateTime& timeIn, bool repeat) {
    const int id = static_cast<int>(_sendedNotificationIds.size());
    _sendedNotificationIds.push_back(id);
    engine::LocalDateTime fireTime = timeIn;
    fireTime.second = 0;
    const engine::LocalDateTime now = engine::WallClock::LocalNow();
    // Only whole hours are compared: 18:00 today, asked for at 18:20, moves to 18:00 tomorrow. The
    // daily pushes already start tomorrow and pass through unchanged.
    if (NotificationTime::SameDate(fireTime, now) && now.hour >= fireTime.hour)
        fireTime = NotificationTime::NextDay(fireTime);
    _pushNotificationSender->Send(NotificationData(id, title, message, fireTime, repeat));
}

void NotificationService::SaveToPrefsIds() {
    std::string text;
    for (std::size_t i = 0; i < _sendedNotificationIds.size(); ++i) {
        if (i > 0)
            text += ",";
        text += std::to_string(_sendedNotificationIds[i]);
    }
    engine::PlayerPrefs::SetString(PrefsID, text);
    engine::PlayerPrefs::Save();
}
