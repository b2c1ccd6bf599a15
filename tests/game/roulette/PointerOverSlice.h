#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Modules/Roulette/Arrow.h"
#include "Modules/Roulette/BaseRoulette.h"
#include "engine/TestHost.h"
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

// Steps the frames of a whole sweep there and back from the start end; on every frame with the
// pointer clearly over a slice, checks that the roulette highlights and reports that slice and
// hands the slice to `alsoCheck`. The slices visited, in order.
inline std::vector<int> SweepThereAndBack(engine::TestHost& host, OstrelRoulette::BaseRoulette* roulette,
                                          const std::function<void(int slice)>& alsoCheck = {}) {
    const std::size_t stops = 2 * roulette->slicesTr.size() - 1;
    std::vector<int> visited;
    for (int frame = 0; frame < 200 && visited.size() < stops; ++frame) {
        const PointerOverSlice over = SliceUnderPointer(roulette);
        if (!over.onEdge) {
            SCOPED_TRACE(frame);
            EXPECT_GE(over.slice, 0);
            if (over.slice < 0)
                return visited;
            EXPECT_EQ(HighlightedSlice(roulette), over.slice);
            EXPECT_FLOAT_EQ(roulette->CurrentBoost(),
                            roulette->slices[static_cast<std::size_t>(over.slice)].boost);
            if (alsoCheck)
                alsoCheck(over.slice);
            if (visited.empty() || visited.back() != over.slice)
                visited.push_back(over.slice);
        }
        host.Step();
    }
    return visited;
}
