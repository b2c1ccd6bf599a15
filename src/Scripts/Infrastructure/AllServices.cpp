#include "Scripts/Infrastructure/AllServices.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/Log.h"

AllServices& AllServices::Container() {
    static AllServices container;
    return container;
}

AllServices::Slots* AllServices::CurrentSlots() {
    if (!engine::Engine::Exists())
        return nullptr;
    return &engine::Engine::Instance().System<Slots>();
}

std::string AllServices::NameOf(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && readable) ? readable : type.name();
    std::free(readable);
    return name;
}

void AllServices::ReportFailedRegistration(const std::type_info& type, const std::string& what) {
    engine::Log::Error("Registration of " + NameOf(type) + " failed: " + what);
}
