/*
 * Gives writers and readers of event payloads one shared set of key texts, so that a value stored
 * under a key is found again by the same key. The strings are inline static members, so all the
 * code that includes this header uses the same objects.
 */
#pragma once
#include <string>

namespace Ostrel {

// Payload keys of the bus events, shared with the analytics events.
struct ObservableEventKeys {
    // Lookups compare the whole text with its case, so "level_index" and "Level_Index" would be
    // two different keys. A changed text affects the analytics events as well as the bus.
    inline static const std::string LevelIndex = "level_index";
    inline static const std::string LevelCycleNumber = "level_cycle_number";
    inline static const std::string LevelNumber = "level_number";
    inline static const std::string LevelType = "level_type";
    inline static const std::string LevelTime = "level_time";
    inline static const std::string LevelName = "level_name";
    inline static const std::string LevelCount = "level_count";
    inline static const std::string TutorialName = "tutorial_name";
    inline static const std::string TutorialStep = "tutorial_step";
    inline static const std::string StageName = "stage_name";
    inline static const std::string StageNumber = "stage_number";
    inline static const std::string AdPlacement = "ad_placement";
    inline static const std::string AdAvailabilityStatus = "ad_availability_status";
    inline static const std::string AdWatchResult = "ad_watch_result";
    inline static const std::string AdType = "ad_type";
    inline static const std::string CurrencyType = "currency_type";
    inline static const std::string CurrencyName = "currency_name";
    inline static const std::string CurrencyChangeValue = "currency_change_value";
    inline static const std::string CurrencyInitialAmount = "currency_initial_amount";
    inline static const std::string CurrencyTransitionType = "currency_transition_type";
    inline static const std::string CurrencyPlacement = "currency_placement";
    // Kept apart from level_name and level_number because a map holds one value per key; this way
    // a payload can carry both pairs at once.
    inline static const std::string ExtraLevelName = "extra_level_name";
    inline static const std::string ExtraLevelNumber = "extra_level_number";
};

} // namespace Ostrel
