#pragma once
#include "Scripts/MyServices/Notifications/IPushNotificationSender.h"

// Sends through the phone's local notifications, one channel per notification id.
class AndroidPushNotificationSender : public IPushNotificationSender {
public:
    static constexpr const char* ChannelName = "GeneralPushes";
    static constexpr const char* ChannelDescription = "General Description";

    void Send(const NotificationData& data) override;
    // Cancels a scheduled notification as well as one already shown.
    void RemoveNotification(int id) override;
};
