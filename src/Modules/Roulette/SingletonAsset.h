#pragma once
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/TypeName.h"

namespace OstrelRoulette {

// A configuration asset kept once, loaded from the resource named after its type.
template <class T> class SingletonAsset {
public:
    static std::shared_ptr<T> instance;

    static std::string FileAssetPath() {
        std::string name = engine::TypeName(typeid(T));
        auto colon = name.rfind(':');
        return colon == std::string::npos ? name : name.substr(colon + 1);
    }
    // Where an author would keep it; nothing reads them.
    static std::string AssetsFolderPath() { return "Assets/Resources/" + FileAssetPath() + ".asset"; }
    static std::string ResourcesPath() { return "Resources/" + FileAssetPath(); }

    static std::shared_ptr<T> Instance() {
        if (!instance)
            instance = engine::Resources::Load<T>(FileAssetPath());
        if (!instance)
            instance = std::make_shared<T>();
        return instance;
    }
};

template <class T> std::shared_ptr<T> SingletonAsset<T>::instance;

} // namespace OstrelRoulette
