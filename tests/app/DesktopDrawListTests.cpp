/*
 * Checks how a scene of engine objects becomes the flat list of items the desktop window draws. A
 * test builds canvases, controls or shapes with the fixtures' helpers, calls AddInterface or
 * AddWorld with the window size, then looks items up by source name and kind. The objects are not
 * passed in: the collectors find them in the running engine that the fixture's TestHost holds, so
 * the scene must be complete before the call. List order is drawing order, which is why some tests
 * compare whole sequences of names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/DesktopDrawList.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/Screen.h"
#include "engine/TestHost.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace {
using app::DrawItem;
using app::DrawList;
using engine::Color;
using engine::Vector2;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A window of half the reference phone's size, so screen canvases scale by 0.5.
class DrawListTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the size is set while the host's engine
    // already exists.
    DrawListTest() { engine::Screen::SetResolution(kWidth, kHeight); }

    static engine::GameObject* Canvas(const std::string& name, int order) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
        go->AddComponent<engine::Canvas>()->SetSortingOrder(order);
        return go;
    }
    // The anchors keep their default, the middle of the parent, so position is an offset from
    // there with y pointing up. A test that wants another edge sets the anchors itself.
    static engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2 size,
                                    Vector2 position = {}) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent->transform());
        auto* rt = go->GetComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return go;
    }
    // Gives the first item with both this source and this kind, or null. The kind is needed
    // because an image's rectangle and its sprite label are looked up under the same name. The
    // pointer leads into the list, so it holds while the list is alive and unchanged.
    static const DrawItem* Find(const DrawList& list, const std::string& source, DrawItem::Kind kind) {
        for (const auto& item : list)
            if (item.source == source && item.kind == kind)
                return &item;
        return nullptr;
    }
    // Keeps the list's order, so one comparison catches a wrong sequence, a missing item and a
    // duplicate.
    static std::vector<std::string> Sources(const DrawList& list, DrawItem::Kind kind) {
        std::vector<std::string> out;
        for (const auto& item : list)
            if (item.kind == kind)
                out.push_back(item.source);
        return out;
    }

    engine::TestHost host;
};

TEST_F(DrawListTest, ScreenCanvasesDrawInSortingOrderAtTheirScreenRectangles) {
    // Made first but sorted above the other.
    auto* top = Canvas("Top", 5);
    Rect("TopImage", top, {200, 100})->AddComponent<engine::Image>()->SetColor(Color::red());
    auto* bottom = Canvas("Bottom", 1);
    // At the canvas's top edge: 50 units (25 pixels) below it.
    auto* banner = Rect("Banner", bottom, {1080, 100}, {0, -100});
    auto* rt = banner->GetComponent<engine::RectTransform>();
    // Positions now count from the top edge: the centre lies 100 units down and half the height is
    // 50, which leaves 100 - 50 = 50 units above the banner.
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    banner->AddComponent<engine::Image>();

    DrawList list;
    app::AddInterface(list, kWidth, kHeight);
    EXPECT_EQ(Sources(list, DrawItem::Kind::Rect), (std::vector<std::string>{"Banner", "TopImage"}));

    const DrawItem* image = Find(list, "TopImage", DrawItem::Kind::Rect);
    ASSERT_NE(image, nullptr);
    // At scale 0.5, 200 by 100 units become 100 by 50 pixels. Centred, that leaves (540 - 100) / 2
    // = 220 to the left and (960 - 50) / 2 = 455 above.
    EXPECT_FLOAT_EQ(image->rect.width, 100);
    EXPECT_FLOAT_EQ(image->rect.height, 50);
    EXPECT_FLOAT_EQ(image->rect.x, 220);
    EXPECT_FLOAT_EQ(image->rect.y, 455);
    const DrawItem* bar = Find(list, "Banner", DrawItem::Kind::Rect);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->rect.y, 25); // window rows count from the top
    EXPECT_FLOAT_EQ(bar->rect.width, kWidth);
}

TEST_F(DrawListTest, ImagesShowGroupAlphaFillAndSpriteNames) {
    auto* canvas = Canvas("Canvas", 0);
    auto* faded = Rect("Faded", canvas, {400, 200});
    // The group's alpha multiplies the image's own: 0.5 * 0.8 = 0.4.
    faded->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    faded->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.8f});
    auto* bar = Rect("Bar", canvas, {400, 40})->AddComponent<engine::Image>();
    bar->SetType(engine::ImageType::Filled);
    // The 400 units are 200 pixels wide, and a quarter of that is 50: the fill shows as a narrower
    // rectangle.
    bar->SetFillAmount(0.25f);
    Rect("Coin", canvas, {120, 120})->AddComponent<engine::Image>()->SetSprite("coin");
    auto* hidden = Rect("Hidden", canvas, {120, 120});
    // A group alpha of 0 must drop the item from the list, not leave a transparent one in it.
    hidden->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    hidden->AddComponent<engine::Image>();

    DrawList list;
    app::AddInterface(list, kWidth, kHeight);
    ASSERT_NE(Find(list, "Faded", DrawItem::Kind::Rect), nullptr);
    EXPECT_FLOAT_EQ(Find(list, "Faded", DrawItem::Kind::Rect)->color.a, 0.4f);
    ASSERT_NE(Find(list, "Bar", DrawItem::Kind::Rect), nullptr);
    EXPECT_FLOAT_EQ(Find(list, "Bar", DrawItem::Kind::Rect)->rect.width, 50);
    const DrawItem* label = Find(list, "Coin", DrawItem::Kind::SpriteLabel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "coin");
    // An image without a sprite name gets no label.
    EXPECT_EQ(Find(list, "Faded", DrawItem::Kind::SpriteLabel), nullptr);
    EXPECT_EQ(Find(list, "Hidden", DrawItem::Kind::Rect), nullptr);
}

TEST_F(DrawListTest, ControlsThatTakeNoInputAreGreyed) {
    auto* canvas = Canvas("Canvas", 0);
    const Color blue{0.2f, 0.6f, 0.95f, 1};
    auto add = [&](const std::string& name) {
        auto* go = Rect(name, canvas, {200, 80});
        auto* image = go->AddComponent<engine::Image>();
        // Every image keeps this blue as its own colour, so a difference in the list can come only
        // from the state of its button.
        image->SetColor(blue);
        auto* button = go->AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        return go;
    };
    add("On");
    add("Off")->GetComponent<engine::Button>()->SetInteractable(false);
    // The button's own flag stays on here and the group on the same object turns it off, so
    // checking the button's flag alone would miss this case.
    add("Locked")->AddComponent<engine::CanvasGroup>()->SetInteractable(false);

    DrawList list;
    app::AddInterface(list, kWidth, kHeight);
    EXPECT_EQ(Find(list, "On", DrawItem::Kind::Rect)->color, blue);
    for (const char* name : {"Off", "Locked"}) {
        const DrawItem* item = Find(list, name, DrawItem::Kind::Rect);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_NE(item->color, blue) << name;
        // The exact grey is left open: any colour with less blue than 0.95 passes.
        EXPECT_LT(item->color.b, blue.b) << name;
    }
}

TEST_F(DrawListTest, TextsScaleWithTheCanvasAndShowInlineSprites) {
    auto* canvas = Canvas("Canvas", 0);
    auto* text = Rect("Mass", canvas, {600, 100})->AddComponent<engine::Text>();
    // Style tags disappear and a sprite tag turns into its name in square brackets.
    text->SetText("<b>Mass</b> <sprite name=\"coin\"> 12");
    // 40 units at scale 0.5 give the 20 pixels expected below.
    text->SetFontSize(40);
    text->SetColor(Color::yellow());
    // No string is set, and such a text must add no item.
    Rect("Empty", canvas, {600, 100})->AddComponent<engine::Text>();

    DrawList list;
    app::AddInterface(list, kWidth, kHeight);
    const DrawItem* item = Find(list, "Mass", DrawItem::Kind::Text);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text, "Mass [coin] 12");
    EXPECT_FLOAT_EQ(item->fontPixels, 20);
    EXPECT_EQ(item->color, Color::yellow());
    EXPECT_EQ(Find(list, "Empty", DrawItem::Kind::Text), nullptr);
}

class WorldDrawTest : public DrawListTest {
protected:
    // Stands at z -10 and looks towards positive z, so an object's depth is its z plus 10: z 5 is
    // 15 units ahead and z -15 is 5 units behind.
    engine::Camera* MainCamera() {
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 2, -10});
        return go->AddComponent<engine::Camera>();
    }
    static engine::GameObject* Shape(const std::string& name, engine::PrimitiveShape shape,
                                     engine::Vector3 position) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::MeshRenderer>()->SetShape(shape);
        return go;
    }
};

TEST_F(WorldDrawTest, WithoutAMainCameraOnlyTheSkyShows) {
    auto sky = std::make_shared<engine::Material>("Sky", "Skybox");
    sky->SetColor({0.1f, 0.2f, 0.3f, 1});
    engine::RenderSettings::SetSkybox(sky);
    // Without a camera there is no view to project the box into, so it must leave nothing in the
    // list.
    Shape("Box", engine::PrimitiveShape::Box, {0, 0, 0});

    DrawList list;
    app::AddWorld(list, kWidth, kHeight);
    // An assertion that stops the test, because the next lines index the first item.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].source, "Sky");
    EXPECT_EQ(list[0].vertices.front().color, (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(WorldDrawTest, ShapesInFrontDrawFarFirstAndOnesBehindAreLeftOut) {
    MainCamera();
    Shape("Near", engine::PrimitiveShape::Sphere, {0, 1, 0});
    Shape("Far", engine::PrimitiveShape::Box, {0, 1, 20});
    Shape("Behind", engine::PrimitiveShape::Capsule, {0, 1, -20});
    Shape("Floor", engine::PrimitiveShape::Plane, {0, 0, 5});
    auto* off = Shape("Off", engine::PrimitiveShape::Box, {0, 1, 5});
    // At z 5 it would be in view, so the disabled renderer is what keeps it out.
    off->GetComponent<engine::MeshRenderer>()->SetEnabled(false);

    DrawList list;
    app::AddWorld(list, kWidth, kHeight);
    // Far is 30 units deep, Floor 15 and Near 10, hence this order. Sky and Ground come before the
    // shapes although the test made no objects with those names, so the shapes draw over them.
    // Behind lies 10 units in back of the camera.
    EXPECT_EQ(Sources(list, DrawItem::Kind::Triangles),
              (std::vector<std::string>{"Sky", "Ground", "Far", "Floor", "Near"}));
    // The near sphere sits in the middle of the picture, on the window's lower half.
    const DrawItem* near = Find(list, "Near", DrawItem::Kind::Triangles);
    ASSERT_NE(near, nullptr);
    // The bounds start at the opposite edges of the window, so the sphere's vertices pull each one
    // in to its real extent.
    float minX = kWidth, maxX = 0, minY = kHeight;
    for (const auto& v : near->vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
    }
    EXPECT_NEAR((minX + maxX) / 2, kWidth / 2.0f, 1.0f);
    // The sphere's centre is at height 1 and the camera at height 2, so it falls below the middle
    // row, 480. Rows grow downwards, which makes minY the sphere's top; it may rise at most 40
    // rows above the middle.
    EXPECT_GT(minY, kHeight / 2.0f - 40);
}

TEST_F(WorldDrawTest, WorldCanvasesShowOnlyInFrontOfTheCamera) {
    MainCamera();
    for (auto [name, z] : {std::pair{"Ahead", 5.0f}, std::pair{"Back", -15.0f}}) {
        auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>(std::string(name) + "Canvas");
        canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        canvas->transform()->SetPosition({0, 2, z});
        // Scales the label's 300 by 60 units to 3 by 0.6 in the world.
        canvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        auto* label = Rect(name, canvas, {300, 60})->AddComponent<engine::Text>();
        label->SetText("12 kg");
    }
    DrawList list;
    // World canvases are collected here with the screen ones, not by AddWorld.
    app::AddInterface(list, kWidth, kHeight);
    EXPECT_EQ(Sources(list, DrawItem::Kind::Text), (std::vector<std::string>{"Ahead"}));
}

} // namespace
