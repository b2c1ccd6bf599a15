/*
 * Backs the service locator with storage held by the running engine; the container object itself
 * has no data. Without an engine CurrentSlots gives null, which RegisterSingle turns into an
 * exception and Single into a null result.
 */
#include "Scripts/Infrastructure/AllServices.h"

#include "engine/Log.h"
#include "engine/TypeName.h"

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
    return engine::TypeName(type);
}

void AllServices::ReportFailedRegistration(const std::type_info& type, const std::string& what) {
    engine::Log::Error("Registration of " + NameOf(type) + " failed: " + what);
}
