/*
 * Builds the list of users for a level and looks up flags, both from the static data service, and
 * gives unnamed users or empty flags when that service is missing.
 */
#include "Scripts/Level/UserGenerator.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/Random.h"

std::vector<UserData> UserGenerator::GenerateListOfUserData(int totalAmount, int localPlayerPlace) {
    std::vector<UserData> users;
    if (totalAmount <= 0)
        return users;
    std::vector<std::string> names;
    if (auto* data = AllServices::Container().Single<StaticDataService>())
        names = data->GetNickNames(totalAmount);
    for (int index = 0; index < totalAmount; ++index) {
        UserData user;
        // With localPlayerPlace 1 the entry at index 0 is the local player, and the nickname at
        // index 0 goes unused. A place outside 1 to totalAmount marks nobody as local.
        user.isLocalUser = localPlayerPlace == index + 1;
        if (user.isLocalUser)
            user.userName = "You";
        else if (index < static_cast<int>(names.size()))
            user.userName = names[static_cast<std::size_t>(index)];
        users.push_back(user);
    }
    return users;
}

std::string UserGenerator::UserFlag() {
    auto* data = AllServices::Container().Single<StaticDataService>();
    return data ? data->MainGameConfig().localPlayerFlag : std::string();
}

std::string UserGenerator::GenerateRandomFlag() {
    auto* data = AllServices::Container().Single<StaticDataService>();
    if (!data || data->MainGameConfig().allFlags.empty())
        return {};
    const auto& flags = data->MainGameConfig().allFlags;
    // The empty list was turned away above, so there is at least one flag to draw.
    return flags[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(flags.size())))];
}
