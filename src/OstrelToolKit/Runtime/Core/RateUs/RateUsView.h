#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"

namespace Ostrel {

// The rate-us dialog at the root of its template. This base keeps the two
// callbacks; the star dialog builds its look and motion on it.
class RateUsView : public engine::Component {
public:
    using Submitted = std::function<void(std::int32_t starCount)>;
    using Closed = std::function<void()>;

    virtual void Show(Submitted submitted, Closed closed);
    bool IsShown() const { return _shown; }

protected:
    Submitted _rateUsSubmitted;
    Closed _rateClosed;
    bool _shown = false;
};

} // namespace Ostrel
