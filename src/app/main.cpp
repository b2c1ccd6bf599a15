#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/desktop/DesktopWindow.h"
#include "engine/Engine.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
    app::CommandLine cl;
    std::string error;
    if (!app::ParseCommandLine(argc, argv, cl, error)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (!cl.headless && app::DisplayAvailable())
        return app::RunDesktop(cl);
    return app::RunHeadless(cl);
}
