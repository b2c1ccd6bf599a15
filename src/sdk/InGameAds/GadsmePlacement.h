#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/UI/Image.h"

namespace sdk {

// The in-game advertising service's placement on a video surface. Once content has
// loaded it plays adverts by itself: the image is on while a video plays and off between
// videos. A placement in a later scene asks for its own content once the service runs.
class GadsmePlacement : public engine::Component {
public:
    engine::Ref<engine::Image> video;
    float videoSeconds = 30;
    float pauseSeconds = 20;

    bool HasContent() const { return _hasContent; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnContentLoaded(const std::string& placement);
    void StartPlaying();
    engine::Routine Play();
    engine::Routine LoadWhenServiceRuns();

    bool _hasContent = false;
    engine::Coroutine _playing;
    engine::Connection _contentLoaded;
};

} // namespace sdk
