/*
 * Fills in a notification in either of its two forms and settles at construction whether it may be
 * sent: the relative form is checked against the clock, the dated form passes unchecked.
 */
#include "Scripts/MyServices/Notifications/NotificationData.h"

#include "Scripts/MyServices/Notifications/NotificationTime.h"

NotificationData::NotificationData(int id, std::string title, std::string message, int timeInHours,
                                   int timeInMinutes, bool repeat)
    : _id(id), _title(std::move(title)), _message(std::move(message)), _timeInHours(timeInHours),
      _timeInMinutes(timeInMinutes), _repeat(repeat), _canBeSended(CheckTimePeriod(timeInHours)) {}

NotificationData::NotificationData(int id, std::string title, std::string message,
                                   const engine::LocalDateTime& sentTime, bool repeat)
    : _id(id), _title(std::move(title)), _message(std::move(message)), _timeInHours(sentTime.hour),
      _timeInMinutes(sentTime.minute), _repeat(repeat), _canBeSended(true), _timeToSend(sentTime),
      _getFromDateTime(true) {}

bool NotificationData::CheckTimePeriod(int hours) {
    // At 19:30, 3 hours ahead gives hour 22 and false, while 24 hours ahead gives 19 and true.
    const int hour = NotificationTime::LocalNowPlus(hours, 0).hour;
    return hour > 9 && hour <= 20;
}
