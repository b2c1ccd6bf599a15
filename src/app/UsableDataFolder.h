#pragma once
#include <filesystem>

namespace app {

// Makes the data folder when it is missing and checks that the game can make files in
// it, so that nothing is played that could not be kept. Gives the folder; throws
// std::runtime_error saying why it cannot serve.
std::filesystem::path UsableDataFolder(const std::filesystem::path& folder);

} // namespace app
