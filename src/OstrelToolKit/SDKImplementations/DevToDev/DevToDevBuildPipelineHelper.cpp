#include "OstrelToolKit/SDKImplementations/DevToDev/DevToDevBuildPipelineHelper.h"

#include <fstream>
#include <stdexcept>

namespace Ostrel {

void DevToDevBuildPipelineHelper::CreateProguard() {
    CreateProguard(std::filesystem::current_path());
}

void DevToDevBuildPipelineHelper::CreateProguard(const std::filesystem::path& projectRoot) {
    const std::filesystem::path file = projectRoot / ProguardPath;
    if (!std::filesystem::exists(file))
        std::filesystem::create_directories(file.parent_path());
    // Written anew every time, so a hand-edited copy never keeps stale rules.
    std::ofstream out(file, std::ios::trunc);
    out << "-keep class com.devtodev.** { *; }\n"
        << "-dontwarn com.devtodev.**\n";
    if (!out)
        throw std::runtime_error("Could not write " + file.string());
}

} // namespace Ostrel
