/*
 * Builds the player, and separately the bodies and sport objects that go with it. The player is
 * made with an empty SkinHolder, while bodies and sport objects are registered as templates under
 * their own names. BuildBody turns one BodySpec row into a character with materials, mesh, hats
 * and hand points, so a new character is mostly a new row in RegisterBodies. The overhead canvas
 * is built as part of the player, and PlayerReferences collects the pointers to the player's
 * parts.
 */
#include <string>
#include <vector>

#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "Scripts/BoosterPlank/BoosterPlankItem.h"
#include "Scripts/Data/Enums/CharacterHatName.h"
#include "Scripts/Data/Enums/SkinType.h"
#include "Scripts/Player/Canvas/PlayerCanvas.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/Player/PlayerSportObject.h"
#include "Scripts/Player/Skin/CharacterHat.h"
#include "Scripts/Player/Skin/SkinObject.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Animator.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Templates {
namespace {

// One row of the body table. The name does three jobs: it is the template name, the mesh name and
// the start of each material name.
struct BodySpec {
    std::string name;
    Character character;
    std::vector<SkinType> skins;
    engine::Color tint;
};

// Order matters: BuildBody puts the first skin's material on the mesh, so Default has to stay in
// front.
const std::vector<SkinType> AllSkins = {SkinType::Default, SkinType::Gold,     SkinType::Ice,
                                        SkinType::Lava,    SkinType::Leopard,  SkinType::Pelavorn,
                                        SkinType::Rainbow, SkinType::Skeleton, SkinType::Universe};

// The text only becomes part of a material name. There is no default case, so a compiler that
// checks switches can point out a skin added to the enum but not here; such a value would come out
// as "Skin".
const char* SkinName(SkinType skin) {
    switch (skin) {
    case SkinType::Default:
        return "Default";
    case SkinType::Gold:
        return "Gold";
    case SkinType::Ice:
        return "Ice";
    case SkinType::Lava:
        return "Lava";
    case SkinType::Leopard:
        return "Leopard";
    case SkinType::Pelavorn:
        return "Pelavorn";
    case SkinType::Rainbow:
        return "Rainbow";
    case SkinType::Skeleton:
        return "Skeleton";
    case SkinType::Universe:
        return "Universe";
    }
    return "Skin";
}

const std::vector<std::pair<CharacterHatName, std::string>> HatNames = {
    {CharacterHatName::Empty, "Empty"},       {CharacterHatName::Headphones, "Headphones"},
    {CharacterHatName::Crown, "Crown"},       {CharacterHatName::Chefs, "Chefs"},
    {CharacterHatName::Cowboy, "Cowboy"},     {CharacterHatName::Student, "Student"},
    {CharacterHatName::Cylinder, "Cylinder"}, {CharacterHatName::GasMask, "GasMask"},
    {CharacterHatName::Mexican, "Mexican"}};

// Fills one body from its spec. SkinObject goes on first because the parts made afterwards are
// recorded in it.
void BuildBody(engine::GameObject& root, const BodySpec& spec) {
    auto* skin = root.AddComponent<SkinObject>();
    skin->CharacterType = spec.character;
    skin->SkinTypes = spec.skins;
    // Adds one material per skin in the same order, so Materials[i] belongs to SkinTypes[i]. For
    // the Dog row, index 1 is "Characters/Dog_Gold". The skins of one body share its tint and
    // differ here only by name.
    for (SkinType type : spec.skins) {
        auto material = std::make_shared<engine::Material>(spec.name + "_" + SkinName(type));
        material->SetColor(spec.tint);
        skin->Materials.push_back(material);
    }

    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController("Athlete");
    // The base layer and the two arm layers.
    animator->SetLayerWeight(1, 0);
    // With both arm layers at weight 0, only the base layer shapes the pose until one of them is
    // raised.
    animator->SetLayerWeight(2, 0);
    skin->animator = animator;

    auto* mesh =
        engine::GameObject::Create("Body", root.transform())->AddComponent<engine::SkinnedMeshRenderer>();
    mesh->SetMesh(spec.name);
    mesh->SetBlendShapeCount(1);
    mesh->SetBlendShapeWeight(0, 100);
    // Calling front() on an empty vector is undefined, so a spec without skins gets no material
    // here.
    if (!skin->Materials.empty())
        mesh->SetMaterial(0, skin->Materials.front());
    skin->skinnedMeshRenderer = mesh;

    auto* hatHolder = engine::GameObject::Create("HatHolder", root.transform())->transform();
    hatHolder->SetLocalPosition({0, 1.35f, 0});
    skin->hatHolder = hatHolder;
    for (const auto& [hatName, label] : HatNames) {
        auto* hatObject = engine::GameObject::Create(label, hatHolder);
        auto* hat = hatObject->AddComponent<CharacterHat>();
        hat->CharacterHatName = hatName;
        // Empty still gets an object and a CharacterHat, so wearing no hat can be chosen like any
        // other entry, but without a renderer it draws nothing.
        if (hatName != CharacterHatName::Empty)
            hatObject->AddComponent<engine::MeshRenderer>()->SetShape(engine::PrimitiveShape::Sphere);
        hatObject->SetActive(false);
        skin->Hats.emplace_back(hat);
    }

    auto* rightHand = engine::GameObject::Create("RightHand", root.transform())->transform();
    rightHand->SetLocalPosition({0.45f, 1.0f, 0.2f});
    auto* leftHand = engine::GameObject::Create("LeftHand", root.transform())->transform();
    leftHand->SetLocalPosition({-0.45f, 1.0f, 0.2f});
    // Index 0 is the right hand and index 1 the left; the two points mirror each other at x 0.45
    // and -0.45.
    skin->itemsHolders = {rightHand, leftHand};
}

// The three Athlete rows have only the Default skin, and the other six have the whole AllSkins
// list. A Character value is not a unique key: Plomvart is used by both Athlete_A and
// Characters/Plomvart, so bodies are told apart by template name.
void RegisterBodies() {
    const engine::Color athlete{0.85f, 0.65f, 0.5f, 1};
    const std::vector<BodySpec> bodies = {
        {"Characters/Athlete_A", Character::Plomvart, {SkinType::Default}, athlete},
        {"Characters/Athlete_B", Character::Tessoran, {SkinType::Default}, athlete},
        {"Characters/Athlete_C", Character::Dorvillo, {SkinType::Default}, athlete},
        {"Characters/Plomvart", Character::Plomvart, AllSkins, {0.9f, 0.55f, 0.3f, 1}},
        {"Characters/Tessoran", Character::Tessoran, AllSkins, {0.4f, 0.7f, 0.9f, 1}},
        {"Characters/Dorvillo", Character::Dorvillo, AllSkins, {0.6f, 0.8f, 0.35f, 1}},
        {"Characters/Dog", Character::Dog, AllSkins, {0.75f, 0.6f, 0.45f, 1}},
        {"Characters/Zefrak", Character::Zefrak, AllSkins, {0.7f, 0.4f, 0.85f, 1}},
        {"Characters/Morkest", Character::Morkest, AllSkins, {0.5f, 0.5f, 0.55f, 1}},
    };
    // The lambda copies spec because the table is a local that is gone once this function returns,
    // while the builder can run later.
    for (const auto& spec : bodies)
        engine::Engine::Instance().RegisterTemplate(
            engine::Template(spec.name, [spec](engine::GameObject& root) { BuildBody(root, spec); }));
}

// These objects differ only in name and primitive shape, so Car and Truck are both plain boxes.
// The template name gets a prefix, as in "SportObjects/Car".
void RegisterSportObjects() {
    const std::vector<std::pair<std::string, engine::PrimitiveShape>> objects = {
        {"Dumbbell", engine::PrimitiveShape::Capsule}, {"Kettlebell", engine::PrimitiveShape::Sphere},
        {"Barbell", engine::PrimitiveShape::Capsule},  {"Tyre", engine::PrimitiveShape::Sphere},
        {"Anvil", engine::PrimitiveShape::Box},        {"Boulder", engine::PrimitiveShape::Sphere},
        {"Motorbike", engine::PrimitiveShape::Box},    {"Car", engine::PrimitiveShape::Box},
        {"Tractor", engine::PrimitiveShape::Box},      {"Truck", engine::PrimitiveShape::Box},
        {"Tank", engine::PrimitiveShape::Box},         {"Yacht", engine::PrimitiveShape::Capsule},
        {"Plane", engine::PrimitiveShape::Capsule},    {"Rocket", engine::PrimitiveShape::Capsule},
        {"Ship", engine::PrimitiveShape::Box}};
    for (const auto& [name, shape] : objects) {
        // A plain copy is needed because a lambda cannot capture a structured binding before
        // C++20.
        const engine::PrimitiveShape s = shape;
        engine::Engine::Instance().RegisterTemplate(
            engine::Template("SportObjects/" + name, [s](engine::GameObject& root) {
                root.AddComponent<PlayerSportObject>();
                root.AddComponent<engine::MeshRenderer>()->SetShape(s);
            }));
    }
}

// Builds the world-space canvas 2.2 units above its holder and stores it in references. The parts
// are stacked by their y offsets: score at -10, nickname at 40, phrase at 110 and the booster
// plank at 190.
void BuildOverheadCanvas(engine::GameObject& holder, PlayerReferences& references) {
    auto* canvasObject =
        engine::GameObject::CreateWith<engine::RectTransform>("PlayerCanvas", holder.transform());
    canvasObject->transform()->SetLocalPosition({0, 2.2f, 0});
    canvasObject->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    auto* canvas = canvasObject->AddComponent<PlayerCanvas>();

    auto* nick = UiBuilder::Rect("NickText", canvasObject->transform(), {0.5f, 0.5f}, {300, 60}, {0, 40});
    canvas->nickText = UiBuilder::AddText(nick, "", 36);
    auto* score =
        UiBuilder::Rect("CurrentScore", canvasObject->transform(), {0.5f, 0.5f}, {300, 60}, {0, -10});
    canvas->currentScoreObj = score;
    auto* height = UiBuilder::Rect("HeightText", score->transform(), {0.5f, 0.5f}, {300, 60});
    canvas->heightText = UiBuilder::AddText(height, "", 40, engine::Color::yellow());
    // The high score mark is a plane mesh in the world, not UI, so it hangs on the holder beside
    // the canvas.
    auto* best = engine::GameObject::Create("HighScore", holder.transform());
    best->AddComponent<engine::MeshRenderer>()->SetShape(engine::PrimitiveShape::Plane);
    best->SetActive(false);
    canvas->highScoreObj = best->transform();
    auto* phrase =
        UiBuilder::Rect("PhraseImage", canvasObject->transform(), {0.5f, 0.5f}, {220, 120}, {0, 110});
    canvas->phraseImage = UiBuilder::AddImage(phrase, engine::Color::white());
    // Zero scale and the inactive state both hide the phrase, so showing it takes an activation
    // and a scale above zero.
    phrase->transform()->SetLocalScale(engine::Vector3::zero());
    phrase->SetActive(false);
    canvas->boosterPlank = BuildBoosterPlankItem(canvasObject->transform());
    references.playerCanvas = canvas;
}

// PlayerReferences has to exist before BuildOverheadCanvas runs, since that call writes
// playerCanvas into it. No body is created here; SkinHolder is left empty.
void BuildPlayer(engine::GameObject& root) {
    root.AddComponent<PlayerController>();
    auto* references = root.AddComponent<PlayerReferences>();

    references->skinHolder = engine::GameObject::Create("SkinHolder", root.transform())->transform();
    auto* canvasHolder = engine::GameObject::Create("CanvasHolder", root.transform());
    references->canvasHolder = canvasHolder->transform();
    BuildOverheadCanvas(*canvasHolder, *references);

    auto* pivot = engine::GameObject::Create("CameraPivot", root.transform());
    pivot->transform()->SetLocalPosition({0, 1, 0});
    pivot->transform()->SetLocalEulerAngles({0, 180, 0});
    references->cameraPivot = pivot->transform();

    auto* shadow = engine::GameObject::Create("Shadow", root.transform());
    shadow->AddComponent<engine::MeshRenderer>()->SetShape(engine::PrimitiveShape::Plane);
    references->shadow = shadow;

    for (const char* name : {"ConfettiLeft", "ConfettiRight"}) {
        auto* confetti =
            engine::GameObject::Create(name, root.transform())->AddComponent<engine::ParticleSystem>();
        // The confetti does not start with the player, and once played it runs for 1.5 seconds
        // without repeating.
        confetti->SetPlayOnAwake(false);
        confetti->SetLoop(false);
        confetti->SetDuration(1.5f);
        references->confettiVfx.emplace_back(confetti);
    }
}

} // namespace

void RegisterPlayer() {
    engine::Engine::Instance().RegisterTemplate(engine::Template("PlayerController", BuildPlayer));
    RegisterBodies();
    RegisterSportObjects();
}

} // namespace Templates
