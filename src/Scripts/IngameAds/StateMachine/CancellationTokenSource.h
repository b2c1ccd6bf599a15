#pragma once
#include <memory>

// Lets a running wait be called off; the wait holds the token and checks it when it resumes.
class CancellationTokenSource {
public:
    void Cancel() { *_cancelled = true; }
    bool IsCancellationRequested() const { return *_cancelled; }
    std::shared_ptr<const bool> Token() const { return _cancelled; }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};
