#pragma once

// Resource names of the built-in static data.
struct StaticDataNames {
    static constexpr const char* mainGameConfig = "MainGameConfig";
    static constexpr const char* botNames = "bot_names";
};
