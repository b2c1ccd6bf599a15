#include "Scripts/Player/Modules/AllPlayerModules.h"

void AllPlayerModules::InitializeModules() {
    // Index loop: a module's Init may look others up.
    for (std::size_t i = 0; i < _modules.size(); ++i)
        _modules[i]->Init();
}

void AllPlayerModules::TeardownModules() {
    for (std::size_t i = 0; i < _modules.size(); ++i)
        _modules[i]->Teardown();
}
