/*
 * Converts between a sport object's config and its position in the list.
 */
#include "Scripts/Configs/SportObjectsData.h"

const PlayerSportObjectConfig* SportObjectsData::GetWithIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(SportObjects.size()))
        return nullptr;
    return &SportObjects[index];
}

int SportObjectsData::GetIndex(const PlayerSportObjectConfig& config) const {
    // Equal contents also match, so a copy is found; of two identical entries, the first index is
    // returned.
    for (std::size_t i = 0; i < SportObjects.size(); ++i)
        if (&SportObjects[i] == &config || SportObjects[i] == config)
            return static_cast<int>(i);
    return -1;
}
