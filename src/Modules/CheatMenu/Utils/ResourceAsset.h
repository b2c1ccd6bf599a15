#pragma once
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Template.h"

namespace CheatMenu {

// A template looked up by resource path on first use and kept. T is the
// component on the template's root that the caller wants.
template <class T> class ResourceAsset {
public:
    std::string path;
    // A copy, so it stays valid whatever happens to the registry.
    std::optional<engine::Template> asset;

    explicit ResourceAsset(std::string path_) : path(std::move(path_)) {}
    ResourceAsset(const std::string& path_, const std::string& name) : path(path_ + name) {}

    // Null while the resource is missing; asked for again on the next call.
    const engine::Template* Value() {
        static_assert(std::is_base_of_v<engine::Component, T>, "a template resource names a component type");
        if (!asset) {
            if (const engine::Template* found = engine::Resources::LoadTemplate(path);
                found && found->IsValid())
                asset = *found;
        }
        return asset ? &*asset : nullptr;
    }
};

} // namespace CheatMenu
