#pragma once
#include <cmath>

#include "Modules/Roulette/Arrow.h"
#include "Modules/Roulette/BaseRoulette.h"
#include "engine/Transform.h"
#include "engine/UI/RectTransform.h"

// Where the roulette's pointer is over its slices, as they are laid out (before the highlight
// enlarges one).
struct PointerOverSlice {
    int slice = -1;      // -1: over none
    bool onEdge = false; // within a hair of a slice's side, where either neighbour may read
};

inline PointerOverSlice SliceUnderPointer(OstrelRoulette::BaseRoulette* roulette) {
    const engine::Vector3 tip = roulette->Arrow()->_arrow->position();
    PointerOverSlice over;
    for (std::size_t i = 0; i < roulette->slicesTr.size(); ++i) {
        auto* slice = dynamic_cast<engine::RectTransform*>(roulette->slicesTr[i].get());
        const engine::Vector3 local = slice->InverseTransformPoint(tip);
        const engine::Rect r = slice->rect();
        const float x = local.x * slice->localScale().x;
        const float y = local.y * slice->localScale().y;
        if (std::abs(x - r.x) < 0.5f || std::abs(x - (r.x + r.width)) < 0.5f)
            over.onEdge = true;
        if (x >= r.x && x < r.x + r.width && y >= r.y)
            over.slice = static_cast<int>(i);
    }
    return over;
}

inline int HighlightedSlice(OstrelRoulette::BaseRoulette* roulette) {
    int highlighted = -1;
    for (std::size_t i = 0; i < roulette->slicesTr.size(); ++i)
        if (roulette->slicesTr[i]->localScale().x > 1.1f)
            highlighted = highlighted < 0 ? static_cast<int>(i) : -2;
    return highlighted;
}
