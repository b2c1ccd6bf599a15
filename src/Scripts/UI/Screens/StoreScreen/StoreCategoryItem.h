#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
struct StoreCategoryConfig;
struct StoreScreenConfig;

// One category tab of the store screen.
class StoreCategoryItem : public engine::Component {
public:
    // Set on the template.
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> titleText;

    void Init(const StoreCategoryConfig* categoryConfig);
    // The chosen tab shows the selected sprite and cannot be pressed again.
    void ChangeSelection(bool selected);

    engine::Button* SelectButton() const { return selectButton.get(); }
    const StoreCategoryConfig* CategoryConfig() const { return _categoryConfig; }

private:
    const StoreCategoryConfig* _categoryConfig = nullptr;
    const StoreScreenConfig* _storeScreenConfig = nullptr;
};
