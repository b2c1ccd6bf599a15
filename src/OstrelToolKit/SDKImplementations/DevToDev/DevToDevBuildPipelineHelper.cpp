/*
 * Makes sure the Android shrinker rules file exists and holds the DevToDev rules. It reads the
 * current text, compares its trimmed lines with Rules and appends just those that are absent, so a
 * second run changes nothing. A failed read or write throws.
 */
#include "OstrelToolKit/SDKImplementations/DevToDev/DevToDevBuildPipelineHelper.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Ostrel {
namespace {
const char* const Rules[] = {"-keep class com.devtodev.** { *; }", "-dontwarn com.devtodev.**"};

// Carriage returns are stripped too, so a rule still matches in a file with Windows line endings.
// A blank line gives an empty string.
std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}
} // namespace

void DevToDevBuildPipelineHelper::CreateProguard() {
    CreateProguard(std::filesystem::current_path());
}

void DevToDevBuildPipelineHelper::CreateProguard(const std::filesystem::path& projectRoot) {
    const std::filesystem::path file = projectRoot / ProguardPath;
    std::string text;
    if (!std::filesystem::exists(file)) {
        std::filesystem::create_directories(file.parent_path());
    } else {
        // The file may hold the project's own rules: they stay as written.
        std::ifstream in(file, std::ios::binary);
        // Taking an unreadable file for an empty one would append rules it may already have.
        if (!in)
            throw std::runtime_error("Could not read " + file.string());
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            throw std::runtime_error("Could not read " + file.string());
    }

    std::vector<std::string> present;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        present.push_back(Trimmed(line));
    std::string missing;
    // A rule must match a whole line: "# -dontwarn com.devtodev.**" does not count as present, so
    // the rule is added.
    for (const char* rule : Rules)
        if (std::find(present.begin(), present.end(), rule) == present.end())
            missing += std::string(rule) + "\n";
    if (missing.empty())
        return;

    std::ofstream out(file, std::ios::binary | std::ios::app);
    // Without this, a last line that lacks its newline would run into the first added rule.
    if (!text.empty() && text.back() != '\n')
        out << '\n';
    out << missing;
    // Closing flushes the buffer, so a late write error shows in the check that follows.
    out.close();
    if (!out)
        throw std::runtime_error("Could not write " + file.string());
}

} // namespace Ostrel
