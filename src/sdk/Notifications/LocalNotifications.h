#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/WallClock.h"

namespace sdk {

enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    std::string group;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<long long> vibrationPattern;
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    std::string title;
    std::string text;
    engine::LocalDateTime fireTime;           // device-local
    std::optional<int> repeatIntervalSeconds; // 86400 for a daily repeat
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

// Test scripting of the notifications stand-in. The defaults are what a player gets.
struct LocalNotificationsScript {
    // The player refused notifications: sends are recorded but nothing is scheduled.
    bool permissionDenied = false;
};

// Stand-in for the phone's local notifications. Channels and scheduled
// notifications are kept in "notifications.json" in the data folder, so they
// survive a restart. Every call is recorded in the event log.
class LocalNotifications {
public:
    static constexpr const char* FileName = "notifications.json";
    static constexpr int OneDaySeconds = 24 * 60 * 60;

    static LocalNotificationsScript& Script();

    // Registering a channel with a known id replaces it.
    static void RegisterNotificationChannel(const NotificationChannel& channel);
    static std::vector<NotificationChannel> Channels();

    // Schedules under id, replacing what had that id. Throws std::invalid_argument for
    // an unknown channel or an impossible fire time.
    static void SendNotification(const LocalNotification& notification, const std::string& channelId, int id);
    // Cancels a scheduled notification or removes a shown one; an unknown id is ignored.
    static void CancelNotification(int id);
    static void CancelAllNotifications();

    // In id order.
    static std::vector<ScheduledNotification> ScheduledNotifications();
    // Delivered once a one-off notification's fire time has passed on the device clock.
    static NotificationStatus CheckScheduledNotificationStatus(int id);
};

// "2027-01-02T10:00:00"
std::string ToIsoText(const engine::LocalDateTime& time);

} // namespace sdk
