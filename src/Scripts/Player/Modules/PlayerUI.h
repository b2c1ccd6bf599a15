#pragma once
#include "Scripts/Helpers/ShownNumber.h"
#include "Scripts/Player/Modules/PlayerModule.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class PlayerCanvas;

// The overhead canvas: name, height, best-height marker and a bot's taunt.
class PlayerUI : public PlayerModule {
public:
    using PlayerModule::PlayerModule;

    void Init() override;
    void UpdateUI();
    // One taunt at a time, with a 1 s pause after it.
    engine::Routine ShowPhraseRoutine();

    ::PlayerCanvas* PlayerCanvas() const { return _playerCanvas.get(); }
    bool IsPhraseShown() const { return _phraseShown; }

private:
    engine::Ref<::PlayerCanvas> _playerCanvas;
    bool _phraseShown = false;
    bool _stopPhraseShowing = false;
    engine::ScopedConnection _heightChanged;
    ShownNumber _shownHeight;
};
