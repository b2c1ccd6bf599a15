#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Scripts/MyServices/Notifications/IPushNotificationSender.h"
#include "engine/Component.h"
#include "engine/WallClock.h"

// Invites the player back: cancels last run's notifications when created, and when
// destroyed schedules one-off ones 3, 24, 36 and 72 hours ahead (if they fall between
// 10:00 and 20:59) and two daily ones at 10:00 and 18:00 from tomorrow on.
class NotificationService : public engine::Component {
public:
    static constexpr const char* PrefsID = "SendedPushes";

    void Awake() override;
    void OnDestroy() override;

    std::vector<int> LoadFromPrefs() const;
    void ClearPreviousPushes();
    void RegisterNotification(const std::string& title, const std::string& message, int timeInHours,
                              int timeInMinutes, bool repeat);
    void RegisterNotification(const std::string& title, const std::string& message,
                              const engine::LocalDateTime& timeIn, bool repeat);
    void SaveToPrefsIds();

    const std::vector<int>& SendedNotificationIds() const { return _sendedNotificationIds; }

    std::vector<std::string> Headers;
    std::vector<std::string> Descriptions;

private:
    void FillTexts();
    void ScheduleNotifications();
    // Takes a random pair out of the lists.
    std::pair<std::string, std::string> DrawTexts();

    std::unique_ptr<IPushNotificationSender> _pushNotificationSender;
    std::vector<int> _sendedNotificationIds;
    bool _runBegan = false;
};
