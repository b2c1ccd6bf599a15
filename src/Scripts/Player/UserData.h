#pragma once
#include <string>

// The name shown over a character.
struct UserData {
    bool isLocalUser = false;
    std::string userName;
    std::string flagSprite;
};
