/*
 * Registers three particle effects through one shared builder; here they differ only in name. Each
 * is set to last one second and play once when started.
 */
#include "Content/Templates/Templates.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Template.h"

namespace Templates {

void RegisterFxTemplates() {
    auto& engine = engine::Engine::Instance();
    for (const char* name : {"Effects/PSRed", "Effects/PSGreen", "Effects/PSBlue"})
        engine.RegisterTemplate(engine::Template(name, [](engine::GameObject& root) {
            auto* effect = root.AddComponent<engine::ParticleSystem>();
            // The pool starts them.
            effect->SetPlayOnAwake(false);
            effect->SetDuration(1);
            // Without looping, a started effect ends by itself.
            effect->SetLoop(false);
        }));
}

} // namespace Templates
