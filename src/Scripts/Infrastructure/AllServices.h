#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "Scripts/Infrastructure/Service.h"
#include "engine/Engine.h"

// The game's service locator: one slot per service type, filled at start-up and read by
// type from anywhere. The slots belong to the running engine, so every run starts empty.
class AllServices {
public:
    static AllServices& Container();

    // Stores the service in the slot of exactly TService (replacing what was there), then
    // calls its Initalize. A failing Initalize is logged with the type and rethrown.
    template <class TService> void RegisterSingle(std::shared_ptr<TService> implementation);

    // The service registered under exactly TService, or null when there is none.
    template <class TService> TService* Single() const;

    // A readable name of a type, for log lines.
    static std::string NameOf(const std::type_info& type);

private:
    struct Slots {
        std::map<std::type_index, std::shared_ptr<Service>> services;
    };
    static Slots* CurrentSlots();
    static void ReportFailedRegistration(const std::type_info& type, const std::string& what);
};

template <class TService> void AllServices::RegisterSingle(std::shared_ptr<TService> implementation) {
    static_assert(std::is_base_of_v<Service, TService>, "services derive from Service");
    Slots* slots = CurrentSlots();
    if (!slots)
        throw std::logic_error("AllServices: no engine is running to register " + NameOf(typeid(TService)));
    slots->services[std::type_index(typeid(TService))] = implementation;
    if (!implementation)
        return;
    try {
        implementation->Initalize();
    } catch (const std::exception& e) {
        ReportFailedRegistration(typeid(TService), e.what());
        throw;
    }
}

template <class TService> TService* AllServices::Single() const {
    Slots* slots = CurrentSlots();
    if (!slots)
        return nullptr;
    auto it = slots->services.find(std::type_index(typeid(TService)));
    if (it == slots->services.end())
        return nullptr;
    return static_cast<TService*>(it->second.get());
}
