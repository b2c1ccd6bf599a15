#pragma once
#include <string>
#include <vector>

#include "Scripts/Player/UserData.h"

// Display names of the level's characters.
class UserGenerator {
public:
    // totalAmount entries; the one at localPlayerPlace (1-based) is the local "You", the
    // others take the loaded nicknames by position.
    static std::vector<UserData> GenerateListOfUserData(int totalAmount, int localPlayerPlace);
    static std::string UserFlag();
    static std::string GenerateRandomFlag();
};
