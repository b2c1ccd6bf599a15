#pragma once
#include <memory>
#include <vector>

#include "Modules/CheatMenu/Core/IWidgetData.h"
#include "engine/Event.h"

namespace CheatMenu {

// What the panel shows: a list of widget descriptions. Every content starts with
// the built-in ones (unlock all, clear progress, the two transparency sliders)
// and a game's subclass adds its own after the "Project" separator.
class CheatContent {
public:
    engine::Event<float> OnShouldSetOpenButtonAlpha;
    engine::Event<float> OnShouldSetCheatPanelAlpha;
    std::vector<std::shared_ptr<IWidgetData>> data;

    virtual ~CheatContent() = default;
    CheatContent(const CheatContent&) = delete;
    CheatContent& operator=(const CheatContent&) = delete;

    virtual void OnUnlockAll() = 0;

    // Deletes every stored preference, then quits; files are left alone.
    void OnClearPrefs();
    void AlphaCheatButton(float alpha);
    void AlphaCheatMenu(float alpha);

protected:
    CheatContent();
    void AddWidget(std::shared_ptr<IWidgetData> widgetData);
};

} // namespace CheatMenu
