#pragma once

class NotificationData;

// Schedules and cancels the device's local notifications.
class IPushNotificationSender {
public:
    virtual ~IPushNotificationSender() = default;
    virtual void Send(const NotificationData& data) = 0;
    virtual void RemoveNotification(int id) = 0;
};
