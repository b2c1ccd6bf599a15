#pragma once
#include <filesystem>

namespace Ostrel {

// A build step for Android builds with DevToDev: the code shrinker must keep
// the SDK's classes. Nothing calls it while the game runs.
class DevToDevBuildPipelineHelper {
public:
    // Adds the SDK's rules that "Assets/Plugins/Android/proguard-user.txt" under the
    // working folder lacks, keeping every line already there.
    static void CreateProguard();
    // The same under `projectRoot`.
    static void CreateProguard(const std::filesystem::path& projectRoot);

    static constexpr const char* ProguardPath = "Assets/Plugins/Android/proguard-user.txt";
};

} // namespace Ostrel
