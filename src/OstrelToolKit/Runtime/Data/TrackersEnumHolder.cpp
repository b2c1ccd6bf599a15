/*
 * Reads and writes the tracker lists of each event kind as JSON arrays. Both directions run
 * through ForEachList, which pairs every list with its JSON key and hands the pair to a visitor,
 * so the key names exist in one place. Entries may be read as numbers or names, but are written as
 * numbers.
 */
#include "OstrelToolKit/Runtime/Data/TrackersEnumHolder.h"

#include <stdexcept>

namespace Ostrel {
namespace {
// A list added to the struct must be added here as well, or it is neither saved nor loaded. The
// holder is taken by non-const reference because the reading visitor fills the lists.
template <class Visit> void ForEachList(Visit visit, TrackersEnumHolder& h) {
    visit("LevelStartTrackers", h.LevelStartTrackers);
    visit("LevelCompleteTrackers", h.LevelCompleteTrackers);
    visit("LevelFailTrackers", h.LevelFailTrackers);
    visit("DesignEventsTrackers", h.DesignEventsTrackers);
    visit("HardCurrencyTrackers", h.HardCurrencyTrackers);
    visit("SoftCurrencyTrackers", h.SoftCurrencyTrackers);
    visit("CurrentBalanceTrackers", h.CurrentBalanceTrackers);
    visit("RewardButtonAppearTrackers", h.RewardButtonAppearTrackers);
    visit("TutorialStepTrackers", h.TutorialStepTrackers);
    visit("TutorialCompleteTrackers", h.TutorialCompleteTrackers);
    visit("StageCompleteTrackers", h.StageCompleteTrackers);
    visit("StageFailTrackers", h.StageFailTrackers);
    visit("StageStartTrackers", h.StageStartTrackers);
    visit("ExtraLevelCompleteTrackers", h.ExtraLevelCompleteTrackers);
    visit("ExtraLevelFailTrackers", h.ExtraLevelFailTrackers);
    visit("ExtraLevelStartTrackers", h.ExtraLevelStartTrackers);
    visit("LevelUpTrackers", h.LevelUpTrackers);
}

TrackersEnum ReadTracker(const engine::Json& j) {
    // A number is accepted even when it matches no member, so values unknown to this enum survive
    // a load and a save; only names are checked.
    if (j.is_number_integer())
        return static_cast<TrackersEnum>(j.get<std::int32_t>());
    auto name = j.get<std::string>();
    if (auto member = TrackersEnumFromName(name))
        return *member;
    throw std::invalid_argument("'" + name + "' is not a tracker name");
}
} // namespace

void to_json(engine::Json& j, const TrackersEnumHolder& h) {
    j = engine::Json::object();
    // The const_cast below only satisfies ForEachList's signature; this visitor must go on just
    // reading the lists, since h may be a const object.
    ForEachList(
        [&](const char* name, std::vector<TrackersEnum>& list) {
            auto& out = j[name] = engine::Json::array();
            for (auto value : list)
                out.push_back(static_cast<std::int32_t>(value));
        },
        const_cast<TrackersEnumHolder&>(h));
}

void from_json(const engine::Json& j, TrackersEnumHolder& h) {
    ForEachList(
        [&](const char* name, std::vector<TrackersEnum>& list) {
            auto it = j.find(name);
            if (it == j.end())
                return;
            // Emptied only once the key is found: an absent key keeps the current list, while a
            // present [] clears it. If a later entry throws, the entries read before it stay in
            // the list.
            list.clear();
            for (const auto& entry : *it)
                list.push_back(ReadTracker(entry));
        },
        h);
}

} // namespace Ostrel
