#pragma once

// A state of the in-world advert cycle; it enters the next state itself.
class IGadsmeState {
public:
    virtual ~IGadsmeState() = default;
    virtual void Enter() = 0;
};
