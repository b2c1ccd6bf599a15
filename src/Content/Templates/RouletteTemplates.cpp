/*
 * Builds the multiplier roulette: coloured slices set along an arc, an arrow that sweeps over them
 * and a label below. The slice angles come from the slot edges that Arrow supplies, so the drawn
 * slices and the arrow's slots share one source. The manager on the root refers to the wheel, and
 * the wheel to its slices and arrow. Both registered templates run the same builder and differ in
 * the buttons and the demo component.
 */
#include <cmath>
#include <vector>

#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "Modules/Roulette/Arrow.h"
#include "Modules/Roulette/CurvedRoulette.h"
#include "Modules/Roulette/Demo/DemoManager.h"
#include "Modules/Roulette/RouletteManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/NumberFormat.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Templates {

namespace {
// In canvas units. The slices and the arrow's offset both derive from it, so changing it moves
// them together.
constexpr float WheelRadius = 260;

struct SliceLook {
    float boost;
    engine::Color color;
};

// Listed left to right. The list is built on the first call and lives until the program ends, so
// the returned reference stays valid.
const std::vector<SliceLook>& BattleSlices() {
    static const std::vector<SliceLook> slices = {{2, {0.3f, 0.75f, 0.35f, 1}},
                                                  {3, {0.25f, 0.55f, 0.95f, 1}},
                                                  {5, {0.95f, 0.35f, 0.3f, 1}},
                                                  {3, {0.25f, 0.55f, 0.95f, 1}},
                                                  {2, {0.3f, 0.75f, 0.35f, 1}}};
    return slices;
}
} // namespace

OstrelRoulette::RouletteManager* BuildCurvedRoulette(engine::GameObject& root, bool withButtons) {
    auto* manager = root.AddComponent<OstrelRoulette::RouletteManager>();

    auto* wheelObject = UiBuilder::Rect("Wheel", root.transform(), {0.5f, 0.3f}, {600, 320});
    auto* wheel = wheelObject->AddComponent<OstrelRoulette::CurvedRoulette>();
    wheel->angleWheel = 180;
    wheel->angleWheelOffset = 0;
    wheel->arrowDuration = 2;
    wheel->offsetYarrow = WheelRadius;
    wheel->wheelSize = WheelRadius * 2;
    manager->roulette = wheel;

    // Slices left to right: the sweep starts at the left end, which is slot 0. Each slice is the
    // chord under the arc its slot covers, so the pointer's tip always lies on the slice it reads.
    const auto& looks = BattleSlices();
    const int n = static_cast<int>(looks.size());
    const float arc = 178;
    // The loop reads entries 0 to n, so n slots need n + 1 edges.
    const std::vector<float> edges = OstrelRoulette::Arrow::SlotEdges(n);
    // Degrees per unit of edge: the whole run of edges is scaled to fill the arc, whatever units
    // the edges use.
    const float step = arc / (edges.back() - edges.front());
    for (int i = 0; i < n; ++i) {
        // Angles grow to the left and the edges run from the lowest: slot i is span n - 1 - i.
        const float from = edges[static_cast<std::size_t>(n - i - 1)] * step;
        const float to = edges[static_cast<std::size_t>(n - i)] * step;
        const float angle = (from + to) / 2;
        const float half = (to - from) / 2 * engine::Mathf::Deg2Rad;
        const float rad = angle * engine::Mathf::Deg2Rad;
        // Distance from the wheel's centre to the middle of the chord. For a slot from 30 to 60
        // degrees, angle is 45 and half is 15 degrees, so inner is about 251 and the chord about
        // 135 wide.
        const float inner = WheelRadius * std::cos(half);
        auto* slice = UiBuilder::Rect("Slice" + std::to_string(i), wheelObject->transform(), {0.5f, 0},
                                      {2 * WheelRadius * std::sin(half), 70});
        // With the pivot at the middle of the bottom edge, the position below places the chord
        // itself and the rotation turns the slice about that point, leaving its height to extend
        // outwards.
        UiBuilder::RectOf(slice)->SetPivot({0.5f, 0});
        // Angle 0 is straight up and positive angles lie to the left, hence the minus sign. The 45
        // degree slice above lands at about (-178, 178).
        UiBuilder::RectOf(slice)->SetAnchoredPosition({-inner * std::sin(rad), inner * std::cos(rad)});
        slice->transform()->SetLocalEulerAngles({0, 0, angle});
        UiBuilder::AddImage(slice, looks[static_cast<std::size_t>(i)].color);
        UiBuilder::AddText(UiBuilder::Stretched("Label", slice->transform()),
                           engine::Format("x{0}", looks[static_cast<std::size_t>(i)].boost), 36);
        // Both lists grow in the same pass, so an index means the same slice in each.
        wheel->slices.push_back(
            {looks[static_cast<std::size_t>(i)].boost, looks[static_cast<std::size_t>(i)].color});
        wheel->slicesTr.push_back(slice->transform());
    }

    // Anchored at the wheel's bottom middle like the slices, so the arrow and the arc share one
    // centre; created after them, it is drawn on top.
    auto* arrowObject = UiBuilder::Rect("Arrow", wheelObject->transform(), {0.5f, 0}, {10, 10});
    // The arrow starts fully transparent.
    arrowObject->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    auto* arrow = arrowObject->AddComponent<OstrelRoulette::Arrow>();
    auto* pointer = UiBuilder::Rect("Pointer", arrowObject->transform(), {0.5f, 0.5f}, {30, 90});
    UiBuilder::AddImage(pointer, engine::Color::white());
    arrow->_arrow = pointer->transform();
    wheel->_arrow = arrow;

    manager->_label = UiBuilder::AddText(
        UiBuilder::Rect("CollectLabel", root.transform(), {0.5f, 0.12f}, {500, 70}), "Collect!", 44);

    // Without buttons these two manager fields are not set here, so code that uses them must allow
    // for that.
    if (withButtons) {
        manager->_resultBtn = UiBuilder::MakeButton("ResultButton", root.transform(), {0.5f, 0.05f},
                                                    {300, 90}, {-170, 0}, "COLLECT");
        manager->_declineBtn =
            UiBuilder::MakeButton("DeclineButton", root.transform(), {0.5f, 0.05f}, {300, 90}, {170, 0},
                                  "NO, THANKS", {0.5f, 0.5f, 0.5f, 1});
    }
    return manager;
}

void RegisterRouletteTemplates() {
    engine::Engine::Instance().RegisterTemplate(engine::Template::WithRoot<engine::RectTransform>(
        "Roulette/CurvedRoulette", [](engine::GameObject& root) { BuildCurvedRoulette(root, false); }));
    engine::Engine::Instance().RegisterTemplate(engine::Template::WithRoot<engine::RectTransform>(
        "Roulette/RouletteDemo", [](engine::GameObject& root) {
            auto* manager = BuildCurvedRoulette(root, true);
            root.AddComponent<OstrelRoulette::DemoManager>()->_rouletteManager = manager;
        }));
}

} // namespace Templates
