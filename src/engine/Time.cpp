/*
 * Gives static access to the clock of the current engine, which is looked up again on each call.
 * Getters with AsDouble return the running totals without narrowing them to float.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

float Time::time() {
    return static_cast<float>(Engine::Instance().Clock().time);
}
double Time::timeAsDouble() {
    return Engine::Instance().Clock().time;
}
float Time::deltaTime() {
    return Engine::Instance().Clock().deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(Engine::Instance().Clock().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return Engine::Instance().Clock().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return Engine::Instance().Clock().unscaledDeltaTime;
}
float Time::realtimeSinceStartup() {
    return unscaledTime();
}
float Time::timeScale() {
    return Engine::Instance().Clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so this setter can stop game time but not turn it back.
    Engine::Instance().Clock().timeScale = scale < 0 ? 0 : scale;
}
int Time::frameCount() {
    return Engine::Instance().Clock().frameCount;
}

} // namespace engine
