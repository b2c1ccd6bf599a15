#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Transform;
} // namespace engine

namespace Ostrel {

class RateUsScaleAnimation;
class StarView;

// The star dialog at the root of its template: pops in, fills stars one at a
// time up to the one picked, reports the count on OK and pops out. Without its
// parts (a bare template) it still keeps the callbacks.
class RateUsView : public engine::Component {
public:
    using Submitted = std::function<void(std::int32_t starCount)>;
    using Closed = std::function<void()>;

    void Awake() override;
    void OnDestroy() override;

    virtual void Show(Submitted submitted, Closed closed);
    void OnStarClicked(std::int32_t index);
    void OnOkButtonClicked();
    void OnCloseClicked();
    void Close();
    void SetFilledStars(std::int32_t starIndex, std::int32_t endIndex);

    bool IsShown() const { return _shown; }
    bool IsClosing() const { return _closing; }
    bool FillFinished() const { return _fillFinished; }
    std::int32_t CurrentStarIndex() const { return _currentStarIndex; }
    engine::Button* OkButton() const { return _okButton.get(); }

    // Authored on the template.
    engine::Ref<RateUsScaleAnimation> _okButtonAnimation;
    engine::Ref<RateUsScaleAnimation> _closeButtonAnimation;
    std::vector<engine::Ref<StarView>> _starViews;
    engine::Ref<engine::Transform> _viewHolder;

protected:
    Submitted _rateUsSubmitted;
    Closed _rateClosed;
    bool _shown = false;

private:
    StarView* StarAt(std::int32_t index) const;
    void Finish();

    std::int32_t _currentStarIndex = 0;
    // Where the running (or last) chain ends: what OK reports, even before the fill gets there.
    std::int32_t _pickedStarIndex = 0;
    bool _fillFinished = false;
    bool _closing = false;
    engine::Ref<engine::Button> _okButton;
};

} // namespace Ostrel
