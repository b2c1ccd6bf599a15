/*
 * Keeps the notification channels and the scheduled notifications in memory, in a state held by
 * the engine, and mirrors them in a JSON file. Public calls reach that state through State(),
 * which reads the file on first use; changes end in Save(), which writes at once or leaves it to
 * the end of the batch. A channel has to be registered before a notification can be sent to it. No
 * timer runs here: whether a notification counts as delivered is worked out from its fire time and
 * the local clock when asked.
 */
#include "sdk/Notifications/LocalNotifications.h"

#include <climits>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/DataFiles.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/JsonInt.h"
#include "engine/Log.h"
#include "sdk/Common/SdkEventLog.h"

namespace sdk {
namespace {
constexpr const char* Service = "LocalNotifications";

struct NotificationsState;
// Declared ahead because Flush, inside the struct, calls it.
void WriteFile(const NotificationsState& s);

// Changes made inside a frame, a scene load, or while the app is paused or quits,
// are written once when that ends: the game schedules its notifications in a batch.
struct NotificationsState {
    NotificationsState() {
        // The hook holds this pointer, so the state has to stay at one address.
        engine::Engine::Instance().AddPhaseHook(engine::FramePhase::BatchEnd, [this] { Flush(); });
    }
    ~NotificationsState() { Flush(); }
    void Flush() noexcept {
        if (!unsaved)
            return;
        // Cleared before the write, so a failed write is logged once and not tried again at every
        // batch end. The change stays in memory, and the next Save writes the whole state again.
        unsaved = false;
        try {
            WriteFile(*this);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[LocalNotifications] ") + LocalNotifications::FileName +
                               " could not be written: " + e.what());
        }
    }
    LocalNotificationsScript script;
    bool loaded = false;
    bool unsaved = false;
    std::vector<NotificationChannel> channels;
    std::map<int, ScheduledNotification> scheduled;
};

bool IsLeapYear(int y) {
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table unchecked.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// The month is tested before the day, because DaysInMonth would read outside its table for a month
// such as 13.
bool IsValid(const engine::LocalDateTime& t) {
    return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysInMonth(t.year, t.month) &&
           t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

// Fills the day of the year and of the week from the date.
engine::LocalDateTime Normalised(engine::LocalDateTime t) {
    // 1 March 2024 gives 1 + 31 + 29 = 61.
    t.dayOfYear = t.day;
    for (int m = 1; m < t.month; ++m)
        t.dayOfYear += DaysInMonth(t.year, m);
    // Days from 1970-01-01 (a Thursday), by the civil-calendar formula.
    int y = t.month <= 2 ? t.year - 1 : t.year;
    // Division truncates towards zero, so negative years are shifted first to round down: year -1
    // falls in era -1 with yoe 399, which keeps yoe within 0..399.
    int era = (y >= 0 ? y : y - 399) / 400;
    int yoe = y - era * 400;
    // Counts months from March (0) to February (11), with January and February belonging to the
    // year before. A leap day is then the last day of its year and shifts no other month.
    int mp = (t.month + 9) % 12;
    int doy = (153 * mp + 2) / 5 + t.day - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 has y 1969, era 4, yoe 369 and doy 306, so doe is 135080 and days is 584388 +
    // 135080 - 719468 = 0.
    long long days = static_cast<long long>(era) * 146097 + doe - 719468;
    // The remainder lies in -6..6, so adding 11 (4 for Thursday plus 7) keeps the sum positive.
    // Day 0 gives 4, Thursday; day -1 gives 10 % 7 = 3, Wednesday.
    t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);
    return t;
}

// Orders times by date, then time of day, leaving out the derived day fields. The tuple holds
// references, so it must not outlive its argument.
auto Tie(const engine::LocalDateTime& t) {
    return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

bool ParseIso(const std::string& text, engine::LocalDateTime& out) {
    engine::LocalDateTime t;
    char end = 0;
    // The final %c catches trailing text: "2024-05-01T10:00:00Z" yields 7 conversions and is
    // refused, as is a text with a field missing. out is written only on success.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second, &end) != 6)
        return false;
    if (!IsValid(t))
        return false;
    out = Normalised(t);
    return true;
}

engine::OrderedJson ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", static_cast<int>(c.importance)},
            {"group", c.group},
            {"canBypassDnd", c.canBypassDnd},
            {"canShowBadge", c.canShowBadge},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration},
            {"vibrationPattern", c.vibrationPattern},
            {"lockScreenVisibility", c.lockScreenVisibility}};
}

// A stored number that its field cannot hold makes the file damaged, rather than wrap
// round to some other number.
int StoredInt(const engine::Json& number, const char* field) {
    const engine::JsonInt read = engine::ReadJsonInt(number);
    if (!read.fits)
        throw std::runtime_error(std::string(field) + " " + number.dump() + " is not an int");
    return read.value;
}
long long StoredLong(const engine::Json& number, const char* field) {
    // is_number_integer is true for unsigned values too, so those are split off and checked
    // against LLONG_MAX below. A fraction such as 1.5 falls through to the last throw.
    if (number.is_number_integer() && !number.is_number_unsigned())
        return number.get<long long>();
    if (number.is_number_unsigned() &&
        number.get<unsigned long long>() <= static_cast<unsigned long long>(LLONG_MAX))
        return number.get<long long>();
    if (!number.is_number())
        throw std::runtime_error(std::string(field) + " holds " + number.type_name() + ", not a number");
    throw std::runtime_error(std::string(field) + " " + number.dump() + " is not a whole number it can hold");
}
NotificationImportance StoredImportance(const engine::Json& number) {
    const int value = StoredInt(number, "importance");
    // Checked before the cast, so no value outside None..High gets into the enum.
    if (value < static_cast<int>(NotificationImportance::None) ||
        value > static_cast<int>(NotificationImportance::High))
        throw std::runtime_error("importance " + number.dump() + " names no importance");
    return static_cast<NotificationImportance>(value);
}

NotificationChannel ChannelFromJson(const engine::Json& j) {
    NotificationChannel c;
    // The id is required: at() throws without it, and Load then treats the whole file as damaged.
    // The other fields fall back to defaults when absent, but one of the wrong type still throws.
    c.id = j.at("id").get<std::string>();
    c.name = j.value("name", "");
    c.description = j.value("description", "");
    c.importance =
        j.contains("importance") ? StoredImportance(j.at("importance")) : NotificationImportance::Default;
    c.group = j.value("group", "");
    c.canBypassDnd = j.value("canBypassDnd", false);
    c.canShowBadge = j.value("canShowBadge", false);
    c.enableLights = j.value("enableLights", false);
    c.enableVibration = j.value("enableVibration", false);
    // get_ref throws unless the value is an array; a plain loop would take a single number as a
    // pattern of one step.
    if (j.contains("vibrationPattern"))
        for (const auto& step : j.at("vibrationPattern").get_ref<const engine::Json::array_t&>())
            c.vibrationPattern.push_back(StoredLong(step, "vibrationPattern"));
    c.lockScreenVisibility = j.contains("lockScreenVisibility")
                                 ? StoredInt(j.at("lockScreenVisibility"), "lockScreenVisibility")
                                 : 0;
    return c;
}

engine::OrderedJson ToJson(const ScheduledNotification& n) {
    engine::OrderedJson j = {{"id", n.id},
                             {"channelId", n.channelId},
                             {"title", n.notification.title},
                             {"text", n.notification.text},
                             {"fireTime", ToIsoText(n.notification.fireTime)}};
    // Null stands for a notification that does not repeat; NotificationFromJson reads it back as
    // no interval.
    j["repeatIntervalSeconds"] = n.notification.repeatIntervalSeconds
                                     ? engine::OrderedJson(*n.notification.repeatIntervalSeconds)
                                     : nullptr;
    return j;
}

ScheduledNotification NotificationFromJson(const engine::Json& j) {
    ScheduledNotification n;
    n.id = StoredInt(j.at("id"), "id");
    n.channelId = j.at("channelId").get<std::string>();
    n.notification.title = j.value("title", "");
    n.notification.text = j.value("text", "");
    if (!ParseIso(j.at("fireTime").get<std::string>(), n.notification.fireTime))
        throw std::runtime_error("bad fire time");
    // Anything but a whole number, null included, leaves the notification without a repeat, while
    // a whole number too large for int throws.
    if (j.contains("repeatIntervalSeconds") && j["repeatIntervalSeconds"].is_number_integer())
        n.notification.repeatIntervalSeconds = StoredInt(j["repeatIntervalSeconds"], "repeatIntervalSeconds");
    return n;
}

void WriteFile(const NotificationsState& s) {
    engine::OrderedJson j = {{"channels", engine::OrderedJson::array()},
                             {"notifications", engine::OrderedJson::array()}};
    for (const auto& c : s.channels)
        j["channels"].push_back(ToJson(c));
    for (const auto& [id, n] : s.scheduled)
        j["notifications"].push_back(ToJson(n));
    engine::DataFiles::WriteAllText(LocalNotifications::FileName, engine::DumpJson(j, 2));
}

// Keeps an unusable file for a look rather than overwrite it.
void KeepAside(const std::string& why) {
    engine::Log::Warning(
        std::string("[LocalNotifications] ") + LocalNotifications::FileName + " is damaged (" + why + "); " +
        engine::DataFiles::KeepAsideAndDescribe(LocalNotifications::FileName) + ", starting empty");
}

// Call after every change to channels or scheduled. Inside a batch it only sets the mark, and the
// BatchEnd hook writes; outside one the file is written before this returns.
void Save(NotificationsState& s) {
    s.unsaved = true;
    if (!engine::Engine::Instance().InBatch())
        s.Flush();
}

void Load(NotificationsState& s) {
    engine::FileRead read = engine::DataFiles::Read(LocalNotifications::FileName);
    // No file yet is the normal first start, so nothing is logged or set aside.
    if (read.outcome == engine::FileRead::Outcome::Missing)
        return;
    if (read.IsRefused())
        return KeepAside(read.reason);
    try {
        auto j = engine::ParseJson(read.text);
        // Both lists are built aside and moved in only when every entry has been read, so one bad
        // entry leaves the state empty rather than half filled.
        std::vector<NotificationChannel> channels;
        std::map<int, ScheduledNotification> scheduled;
        for (const auto& c : j.value("channels", engine::Json::array()))
            channels.push_back(ChannelFromJson(c));
        for (const auto& n : j.value("notifications", engine::Json::array())) {
            auto notification = NotificationFromJson(n);
            // When an id occurs twice in the file, the later entry wins.
            scheduled[notification.id] = notification;
        }
        s.channels = std::move(channels);
        s.scheduled = std::move(scheduled);
    } catch (const std::exception& e) {
        KeepAside(e.what());
    }
}

NotificationsState& State() {
    auto& s = engine::Engine::Instance().System<NotificationsState>();
    if (!s.loaded) {
        // Set before loading, so the file is read once even if that fails; a second read could
        // replace changes already made in memory.
        s.loaded = true;
        Load(s);
    }
    return s;
}

// The pointer leads into the vector, so it holds only until the channels change. Null when the id
// is unknown.
const NotificationChannel* FindChannel(const NotificationsState& s, const std::string& id) {
    for (const auto& c : s.channels)
        if (c.id == id)
            return &c;
    return nullptr;
}
} // namespace

std::string ToIsoText(const engine::LocalDateTime& t) {
    char buffer[32];
    // snprintf cuts the text to the buffer, which matters because SendNotification also passes
    // times that failed IsValid, to name them in its error. A four-digit year needs 19 characters.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buffer;
}

LocalNotificationsScript& LocalNotifications::Script() {
    return State().script;
}

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    if (channel.id.empty() || channel.name.empty())
        throw std::invalid_argument("a notification channel needs an id and a name");
    auto& s = State();
    // Recorded after the argument check, so a channel that is refused leaves no record.
    SdkEventLog::Record(Service, "RegisterNotificationChannel", ToJson(channel));
    bool replaced = false;
    for (auto& c : s.channels)
        if (c.id == channel.id) {
            // Replaced in place, which keeps its position and keeps ids unique. Notifications
            // refer to a channel by id, so those already scheduled now belong to the new one.
            c = channel;
            replaced = true;
        }
    if (!replaced)
        s.channels.push_back(channel);
    Save(s);
}

std::vector<NotificationChannel> LocalNotifications::Channels() {
    return State().channels;
}

void LocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId,
                                          int id) {
    auto& s = State();
    // The three checks come before any record or change, so a call that throws leaves the state
    // and the event log as they were.
    if (!FindChannel(s, channelId))
        throw std::invalid_argument("no notification channel '" + channelId + "'");
    if (!IsValid(notification.fireTime))
        throw std::invalid_argument("not a fire time: " + ToIsoText(notification.fireTime));
    if (notification.repeatIntervalSeconds && *notification.repeatIntervalSeconds <= 0)
        throw std::invalid_argument("a repeat interval must be positive");
    ScheduledNotification entry{id, channelId, notification};
    // The caller's day of the year and of the week are ignored and worked out from the date.
    entry.notification.fireTime = Normalised(notification.fireTime);
    auto args = ToJson(entry);
    // A denied permission is no error to the caller: the call is recorded with the reason, and
    // nothing is scheduled. An earlier notification with the same id stays.
    if (s.script.permissionDenied) {
        args["rejected"] = "permission denied";
        SdkEventLog::Record(Service, "SendNotification", args);
        return;
    }
    SdkEventLog::Record(Service, "SendNotification", args);
    // An id already in use has its notification replaced.
    s.scheduled[id] = entry;
    Save(s);
}

void LocalNotifications::CancelNotification(int id) {
    auto& s = State();
    SdkEventLog::Record(Service, "CancelNotification", {{"id", id}});
    // The call is recorded even for an unknown id, but the file is rewritten only if something was
    // removed.
    if (s.scheduled.erase(id))
        Save(s);
}

void LocalNotifications::CancelAllNotifications() {
    auto& s = State();
    SdkEventLog::Record(Service, "CancelAllNotifications");
    if (!s.scheduled.empty()) {
        s.scheduled.clear();
        Save(s);
    }
}

std::vector<ScheduledNotification> LocalNotifications::ScheduledNotifications() {
    std::vector<ScheduledNotification> list;
    // The map yields them by ascending id, not by fire time.
    for (const auto& [id, n] : State().scheduled)
        list.push_back(n);
    return list;
}

NotificationStatus LocalNotifications::CheckScheduledNotificationStatus(int id) {
    auto& s = State();
    auto it = s.scheduled.find(id);
    if (it == s.scheduled.end())
        return NotificationStatus::Unknown;
    const auto& n = it->second.notification;
    // A repeating notification counts as scheduled even after its first fire time, since another
    // is due.
    if (n.repeatIntervalSeconds)
        return NotificationStatus::Scheduled;
    auto now = engine::WallClock::LocalNow();
    // Delivered entries stay in the map until cancelled or replaced, so the clock decides. With a
    // fire time of 10:00:00, 09:59:59 gives Scheduled and 10:00:00 gives Delivered.
    return Tie(n.fireTime) <= Tie(now) ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

} // namespace sdk
