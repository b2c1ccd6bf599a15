/*
 * Adds up real play time and, at each full minute, sends a completion event for that minute and a
 * start event for the next. The minute number and the leftover seconds are kept in the player
 * preferences, so counting resumes in the next run. Only the instance holding the engine-held slot
 * saves the seconds.
 */
#include "Scripts/Sdks/TimeProgressionTracker.h"

#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "sdk/Analytics/GameAnalytics.h"

namespace {
struct TrackerSlot {
    engine::Ref<TimeProgressionTracker> instance;
};

TrackerSlot& Slot() {
    return engine::Engine::Instance().System<TrackerSlot>();
}

// Reads the minute from storage at each call, so the stored value decides which minute an event
// reports.
void SendProgression(sdk::GAProgressionStatus status) {
    const int minute = engine::PlayerPrefs::GetInt(TimeProgressionTracker::playedMinutesKey, 1);
    sdk::GameAnalytics::NewProgressionEvent(status, TimeProgressionTracker::ProgressionName,
                                            std::to_string(minute));
}
} // namespace

TimeProgressionTracker* TimeProgressionTracker::CreateInstance() {
    return engine::GameObject::Create("TimeProgressionTracker")->AddComponent<TimeProgressionTracker>();
}

TimeProgressionTracker* TimeProgressionTracker::Instance() {
    if (!engine::Engine::Exists())
        return nullptr;
    return Slot().instance.get();
}

void TimeProgressionTracker::Awake() {
    TrackerSlot& slot = Slot();
    if (slot.instance && slot.instance.get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    slot.instance = this;
    _isInstance = true;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void TimeProgressionTracker::Start() {
    // With 42 seconds saved, the current minute completes after 18 more.
    currentDelayBeforeSendingEvent = engine::PlayerPrefs::GetFloat(savedSecondsKey, 0.0f);
    if (!engine::PlayerPrefs::HasKey(playedMinutesKey))
        engine::PlayerPrefs::SetInt(playedMinutesKey, 1);
    SendStartEvent();
}

void TimeProgressionTracker::Update() {
    // Unscaled time keeps counting while the game's time scale is slowed or zero.
    currentDelayBeforeSendingEvent += engine::Engine::Instance().Clock().unscaledDeltaTime;
    if (currentDelayBeforeSendingEvent >= requiredDelayBeforeSendingEvent) {
        SendCompleteEvent();
        currentDelayBeforeSendingEvent = 0;
    }
}

void TimeProgressionTracker::OnDestroy() {
    // A rejected duplicate would otherwise overwrite the saved seconds with its own count.
    if (_isInstance)
        engine::PlayerPrefs::SetFloat(savedSecondsKey, currentDelayBeforeSendingEvent);
}

void TimeProgressionTracker::SendStartEvent() {
    SendProgression(sdk::GAProgressionStatus::Start);
}

void TimeProgressionTracker::SendCompleteEvent() {
    // Must come before the stored minute is raised: with 7 stored, this reports 7 complete, 8 is
    // saved, and the start event then reports 8.
    SendProgression(sdk::GAProgressionStatus::Complete);
    // A stored count at the top of the range stays there rather than wrapping.
    const int minute = engine::PlayerPrefs::GetInt(playedMinutesKey, 1);
    if (minute < std::numeric_limits<int>::max())
        engine::PlayerPrefs::SetInt(playedMinutesKey, minute + 1);
    SendStartEvent();
}
