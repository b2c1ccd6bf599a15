/*
 * Schedules a local notification by filling in a channel and a notification, then registering the
 * one and sending the other to it. The data's id names the channel and also identifies the
 * notification, so RemoveNotification takes that same number.
 */
#include "Scripts/MyServices/Notifications/AndroidPushNotificationSender.h"

#include <exception>
#include <string>

#include "Scripts/MyServices/Notifications/NotificationData.h"
#include "Scripts/MyServices/Notifications/NotificationTime.h"
#include "engine/Log.h"
#include "sdk/Notifications/LocalNotifications.h"

void AndroidPushNotificationSender::Send(const NotificationData& data) {
    sdk::NotificationChannel channel;
    channel.id = std::to_string(data.Id());
    channel.name = ChannelName;
    channel.description = ChannelDescription;
    channel.importance = sdk::NotificationImportance::High;
    channel.lockScreenVisibility = 0;

    sdk::LocalNotification notification;
    notification.title = data.Title();
    notification.text = data.Message();
    // Uses either the moment stored in the data or a delay from now: 1 hour 30 minutes, asked for
    // at 10:00, fires at 11:30.
    notification.fireTime = data.GetFromDateTime()
                                ? data.TimeToSend()
                                : NotificationTime::LocalNowPlus(data.TimeInHours(), data.TimeInMinutes());
    if (data.Repeat())
        notification.repeatIntervalSeconds = sdk::LocalNotifications::OneDaySeconds;

    // One refused notification must not keep the others from being scheduled.
    try {
        // The channel goes first, since Android 8 and later do not show a notification whose
        // channel is not registered.
        sdk::LocalNotifications::RegisterNotificationChannel(channel);
        sdk::LocalNotifications::SendNotification(notification, channel.id, data.Id());
    } catch (const std::exception& e) {
        engine::Log::Warning("Notification " + channel.id + " was not scheduled: " + e.what());
    }
}

void AndroidPushNotificationSender::RemoveNotification(int id) {
    sdk::LocalNotifications::CancelNotification(id);
}
