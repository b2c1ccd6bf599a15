#pragma once
#include <string>

#include "engine/WallClock.h"

// One local notification to schedule: either relative (hours and minutes after sending)
// or dated (a fixed local fire time).
class NotificationData {
public:
    // Relative form; it may be sent only when it would fire between 10:00 and 20:59.
    NotificationData(int id, std::string title, std::string message, int timeInHours, int timeInMinutes,
                     bool repeat);
    // Dated form; always sendable.
    NotificationData(int id, std::string title, std::string message, const engine::LocalDateTime& sentTime,
                     bool repeat);

    // Whether the local hour `hours` from now lies within 10..20.
    static bool CheckTimePeriod(int hours);

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    const std::string& Title() const { return _title; }
    void SetTitle(std::string title) { _title = std::move(title); }
    const std::string& Message() const { return _message; }
    void SetMessage(std::string message) { _message = std::move(message); }
    int TimeInHours() const { return _timeInHours; }
    void SetTimeInHours(int hours) { _timeInHours = hours; }
    int TimeInMinutes() const { return _timeInMinutes; }
    void SetTimeInMinutes(int minutes) { _timeInMinutes = minutes; }
    bool Repeat() const { return _repeat; }
    void SetRepeat(bool repeat) { _repeat = repeat; }
    bool CanBeSended() const { return _canBeSended; }
    void SetCanBeSended(bool canBeSended) { _canBeSended = canBeSended; }
    // Meaningful only when GetFromDateTime() is true.
    const engine::LocalDateTime& TimeToSend() const { return _timeToSend; }
    void SetTimeToSend(const engine::LocalDateTime& time) { _timeToSend = time; }
    bool GetFromDateTime() const { return _getFromDateTime; }
    void SetGetFromDateTime(bool fromDateTime) { _getFromDateTime = fromDateTime; }

private:
    int _id = 0;
    std::string _title;
    std::string _message;
    int _timeInHours = 0;
    int _timeInMinutes = 0;
    bool _repeat = false;
    bool _canBeSended = false;
    engine::LocalDateTime _timeToSend;
    bool _getFromDateTime = false;
};
