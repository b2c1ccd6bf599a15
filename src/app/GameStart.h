#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace app {
struct CommandLine;

// What every front end does once its engine runs: honours --fresh and --offline,
// registers the game's content and builds the first scene.
void StartGame(engine::Engine& engine, const CommandLine& cl);

// Why the game could not start, once its boot has given up; empty otherwise.
const std::string& StartFailure();

} // namespace app
