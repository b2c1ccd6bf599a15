#pragma once

namespace Ostrel {

// A manager that says whether it has its real adapter yet.
class IReadyCheck {
public:
    virtual ~IReadyCheck() = default;
    virtual bool IsReady() const = 0;
};

} // namespace Ostrel
