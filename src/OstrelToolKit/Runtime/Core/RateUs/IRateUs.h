#pragma once

namespace Ostrel {

// The store's review flow.
class IRateUs {
public:
    virtual ~IRateUs() = default;
    virtual void ShowRateUS() = 0;
};

// Offline placeholder: does nothing.
class NoInternetRateUs : public IRateUs {
public:
    void ShowRateUS() override {}
};

} // namespace Ostrel
