/*
 * Builds small canvases in a test host, drives them with a simulated pointer and stepped frames,
 * and checks rectangles, clicks, drags, controls, text and tweens. A press goes through the
 * raycast to the topmost graphic, and from there to the button, slider or drag handler that takes
 * it. Most tests share the UITest fixture, where one canvas unit is one pixel, so expected
 * positions can be worked out by hand from the centre (540, 960). The last tests check that the
 * raycast, the full hit list and the draw order agree on which graphic is on top.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Input/TestPointer.h"
#include "engine/Log.h"
#include "engine/Rendering/Screen.h"
#include "engine/Task.h"
#include "engine/Template.h"
#include "engine/TestHost.h"
#include "engine/Tweens/UITweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Raycast.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

using namespace engine;

namespace {

// A portrait phone's screen (1080 x 1920) under a canvas of the same reference
// size, so canvas units are pixels and the canvas centre is (540, 960).
struct UITest : ::testing::Test {
    // Declared first, so it exists before the pointer and the objects below are made and is
    // destroyed after those members.
    TestHost host;
    TestPointer pointer{host};
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    Canvas* canvas = canvasObject->AddComponent<Canvas>();
    RectTransform* root = static_cast<RectTransform*>(canvasObject->transform());
    EventSystem* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    // With the default anchors and pivot, the position is the distance from the parent's centre to
    // the new rectangle's centre.
    RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        auto* rt =
            static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    // The image gives the pointer something to hit; a rectangle without a graphic catches nothing.
    // The listener keeps a reference to clicks, so that list must live as long as the button can
    // be clicked, while the name is copied.
    Button* MakeButton(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                       std::vector<std::string>& clicks) {
        RectTransform* rt = MakeRect(name, parent, position, size);
        auto* image = rt->gameObject()->AddComponent<Image>();
        auto* button = rt->gameObject()->AddComponent<Button>();
        button->SetImage(image);
        button->onClick.AddListener([&clicks, name] { clicks.push_back(name); });
        return button;
    }
    // Screen point of a canvas position measured from the centre.
    static Vector2 At(float x, float y) { return {540 + x, 960 + y}; }
};

TEST_F(UITest, RectanglesResolveThroughTheirAnchorsAndPivot) {
    RectTransform* panel = MakeRect("panel", root, {0, 0}, {0, 0});
    panel->Stretch();
    panel->SetOffsetMin({0, 150}); // leave a banner's place at the bottom
    // Raising the bottom edge by 150 leaves 1920 - 150 = 1770 of height and lifts the centre by
    // half of that, which is the 75 checked next.
    EXPECT_EQ(panel->GetScreenRect(), Rect(0, 150, 1080, 1770));
    EXPECT_EQ(panel->anchoredPosition(), Vector2(0, 75));
    EXPECT_EQ(panel->offsetMax(), Vector2(0, 0));

    RectTransform* top = MakeRect("top", panel, {0, 0}, {200, 100});
    top->SetAnchors({0.5f, 1}, {0.5f, 1});
    top->SetPivot({0.5f, 1});
    top->SetAnchoredPosition({10, -20});
    // Anchor and pivot are both at the top middle, so the top edge is at 1920 - 20 = 1900 and the
    // bottom at 1800. Across, 540 + 10 - 100 gives 450.
    EXPECT_EQ(top->GetScreenRect(), Rect(450, 1800, 200, 100));
    EXPECT_EQ(top->position(), Vector3(550, 1900, 0)); // world space of a screen canvas is pixels

    panel->SetOffsetMax({0, -100}); // the child stays at its anchored place under the top edge
    EXPECT_EQ(top->anchoredPosition(), Vector2(10, -20));
    EXPECT_EQ(top->GetScreenRect(), Rect(450, 1700, 200, 100));
}

TEST_F(UITest, MovingByWorldPositionShowsInTheAnchoredPosition) {
    RectTransform* icon = MakeRect("icon", root, {0, 0}, {50, 50});
    icon->SetPosition({100, 200, 0});
    // The anchored position counts from the canvas centre: 100 - 540 = -440 and 200 - 960 = -760.
    EXPECT_EQ(icon->anchoredPosition(), Vector2(-440, -760));
    icon->SetLocalScale({2, 2, 1});
    // Scaling grows the 50 x 50 square about its pivot at (100, 200), so it becomes 100 x 100 with
    // its corner at (50, 150).
    EXPECT_EQ(icon->GetScreenRect(), Rect(50, 150, 100, 100));
}

TEST_F(UITest, TheCanvasScalesTheReferenceResolutionToTheScreen) {
    RectTransform* box = MakeRect("box", root, {100, 0}, {200, 100});
    Screen::SetResolution(540, 960);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas->CanvasSize(), Vector2(1080, 1920));
    // At half scale the centre (640, 960) lands on (320, 480), and half of the 100 x 50 size taken
    // off gives (270, 455).
    EXPECT_EQ(box->GetScreenRect(), Rect(270, 455, 100, 50));
    EXPECT_EQ(box->anchoredPosition(), Vector2(100, 0));

    // The width alone would give a scale of 1 and the height 0.5625. The half way point is their
    // geometric mean, 0.75, not the average 0.78; the canvas is then 1080 / 0.75 = 1440 units
    // wide.
    Screen::SetResolution(1080, 1080); // half way between matching width and height
    EXPECT_NEAR(canvas->scaleFactor(), 0.75f, 1e-4f);
    EXPECT_NEAR(canvas->CanvasSize().x, 1440, 0.1f);

    // A scale set by hand takes the place of the one worked out from the reference size, so 1080
    // pixels become 540 units.
    canvas->SetScaleFactor(2);
    EXPECT_EQ(canvas->CanvasSize(), Vector2(540, 540));
}

TEST_F(UITest, AClickReachesOnlyTheTopmostButton) {
    std::vector<std::string> clicks;
    // This button covers x from -100 to 100 and the next one from 0 to 200, so they share the
    // point at 50 and only this one has -50.
    Button* below = MakeButton("below", root, {0, 0}, {200, 200}, clicks);
    Button* above = MakeButton("above", root, {100, 0}, {200, 200}, clicks);
    pointer.Tap(At(50, 0)); // both are here; the later sibling draws on top
    pointer.Tap(At(-50, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));

    clicks.clear();
    above->SetInteractable(false); // still catches the press, so it goes no further
    pointer.Tap(At(50, 0));
    EXPECT_TRUE(clicks.empty());

    above->image()->SetRaycastTarget(false); // now the pointer passes through it
    pointer.Tap(At(50, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"below"}));
    (void)below;
}

// Interactable and blocksRaycasts are separate: with the first off, the group's graphics still
// catch the press and nothing is clicked; with the second off as well, the press passes through to
// what lies behind. The list is not cleared between steps, so each expectation includes the
// earlier clicks.
TEST_F(UITest, ACanvasGroupWithInteractableOffSwallowsClicks) {
    std::vector<std::string> clicks;
    MakeButton("behind", root, {0, 0}, {300, 300}, clicks);
    // The panel has no graphic of its own; at the centre it is the inner button's image that
    // blocks the one behind.
    RectTransform* panel = MakeRect("panel", root, {0, 0}, {400, 400});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Button* inside = MakeButton("inside", panel, {0, 0}, {100, 100}, clicks);

    group->SetInteractable(false);
    EXPECT_FALSE(inside->IsInteractable());
    pointer.Tap(At(0, 0));
    EXPECT_TRUE(clicks.empty());

    group->SetBlocksRaycasts(false);
    pointer.Tap(At(0, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"behind"}));

    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
    pointer.Tap(At(0, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"behind", "inside"}));
}

// A click needs the press and the release on the same button. The final tap shows that neither
// failed attempt leaves anything behind that spoils the next click.
TEST_F(UITest, APressReleasedElsewhereIsNoClick) {
    std::vector<std::string> clicks;
    MakeButton("a", root, {-200, 0}, {100, 100}, clicks);
    MakeButton("b", root, {200, 0}, {100, 100}, clicks);
    pointer.Press(At(-200, 0));
    host.Step();
    pointer.Release(At(200, 0));
    host.Step();
    EXPECT_TRUE(clicks.empty());
    // Pressed on nothing, let go over a button: no click either, and the next tap clicks.
    pointer.Press(At(0, 300));
    host.Step();
    pointer.Release(At(200, 0));
    host.Step();
    EXPECT_TRUE(clicks.empty());
    pointer.Tap(At(200, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

TEST_F(UITest, ClickListenersRunInOrderAndAThrowingOneIsLogged) {
    LogCapture log;
    std::vector<std::string> clicks;
    Button* button = MakeButton("b", root, {0, 0}, {100, 100}, clicks);
    button->onClick.AddListener([&] { clicks.push_back("second"); });
    pointer.Tap(At(0, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"b", "second"}));

    // This also drops the listener that MakeButton added, leaving only the one that throws.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([] { throw std::runtime_error("handler broke"); });
    // The exception must be caught while the click is delivered; if it escaped, it would end the
    // test here.
    pointer.Tap(At(0, 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "handler broke"));
    host.Step(); // the frame goes on
}

TEST_F(UITest, ThePointerOverAControlIsReported) {
    std::vector<std::string> clicks;
    MakeButton("b", root, {0, 0}, {100, 100}, clicks);
    pointer.Press(At(0, 0));
    host.Step();
    EXPECT_TRUE(events->IsPointerOverGameObject());
    // The press is still held, so this shows that the answer follows the pointer's place and not
    // the control that was pressed.
    pointer.Move(At(300, 300));
    host.Step();
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(UITest, WithoutAnEventSystemNothingIsClicked) {
    std::vector<std::string> clicks;
    MakeButton("b", root, {0, 0}, {100, 100}, clicks);
    Object::Destroy(events->gameObject());
    // Gives the destroy a frame to take effect before current() is read.
    host.Step();
    EXPECT_EQ(EventSystem::current(), nullptr);
    pointer.Tap(At(0, 0));
    EXPECT_TRUE(clicks.empty());
}

// Records what a drag handler hears.
struct DragRecorder : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string> calls;
    std::vector<Vector2> deltas;
    // Starts at a value the test does not expect, so an end that never came cannot pass for one
    // with the right movement.
    Vector2 endDelta{-1, -1};
    void OnBeginDrag(PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        calls.push_back("drag");
        deltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData& e) override {
        calls.push_back("end");
        endDelta = e.delta;
    }
};

TEST_F(UITest, DragsReportThePointersMovementEachFrame) {
    RectTransform* area = MakeRect("area", root, {0, 0}, {800, 800});
    // Without a graphic the press would find nothing here and no drag would start.
    area->gameObject()->AddComponent<Image>();
    auto* drag = area->gameObject()->AddComponent<DragRecorder>();
    pointer.Press(At(0, 0));
    host.Step();
    pointer.Move(At(5, 0)); // inside the drag threshold: not yet a drag
    host.Step();
    EXPECT_TRUE(drag->calls.empty());
    pointer.Move(At(60, 10));
    host.Step();
    pointer.Move(At(160, 10));
    host.Step();
    pointer.Release(At(140, 10)); // the last movement comes with the release
    host.Step();
    EXPECT_EQ(drag->calls, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    // The first movement is counted from the previous frame's place, not from the press: 60 - 5 =
    // 55. The small move before the threshold is therefore reported nowhere.
    EXPECT_EQ(drag->deltas, (std::vector<Vector2>{{55, 10}, {100, 0}}));
    // Going from 160 to 140 in the release frame is told only to the end handler; no further drag
    // call is made for it.
    EXPECT_EQ(drag->endDelta, Vector2(-20, 0));
}

// The button's image takes the press, but the drag is handled by its parent, which has no graphic.
// Once the drag begins the button loses its click, and a plain tap afterwards works again.
TEST_F(UITest, DraggingFromAChildButtonCancelsItsClick) {
    std::vector<std::string> clicks;
    RectTransform* area = MakeRect("area", root, {0, 0}, {800, 800});
    auto* drag = area->gameObject()->AddComponent<DragRecorder>();
    MakeButton("button", area, {0, 0}, {200, 200}, clicks);
    pointer.Drag(At(0, 0), At(50, 0), 2);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(drag->calls.front(), "begin");
    pointer.Tap(At(0, 0));
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

TEST_F(UITest, SlidersTogglesAndDropDownsFollowThePointer) {
    RectTransform* sr = MakeRect("slider", root, {0, 0}, {400, 50});
    sr->gameObject()->AddComponent<Image>();
    auto* slider = sr->gameObject()->AddComponent<Slider>();
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    pointer.Press(At(-100, 0)); // a quarter of the way along
    host.Step();
    pointer.Release(At(100, 0));
    host.Step();
    // The track runs from -200 to 200, so -100 is a quarter of the way and a quarter of 10 is 2.5.
    // The front is checked because the press itself sets the value, before the pointer moves on.
    EXPECT_EQ(values.front(), 2.5f);
    slider->SetWholeNumbers(true);
    slider->SetValue(7.4f);
    slider->SetValue(7.2f); // still 7: no change, no call
    EXPECT_EQ(values.back(), 7);

    RectTransform* tr = MakeRect("toggle", root, {0, 400}, {100, 100});
    tr->gameObject()->AddComponent<Image>();
    auto* toggle = tr->gameObject()->AddComponent<Toggle>();
    std::vector<bool> flips;
    toggle->onValueChanged.AddListener([&](bool on) { flips.push_back(on); });
    pointer.Tap(At(0, 400));
    pointer.Tap(At(0, 400));
    // The first tap reports false, so a new toggle starts switched on.
    EXPECT_EQ(flips, (std::vector<bool>{false, true}));

    RectTransform* dr = MakeRect("dropdown", root, {0, -400}, {300, 80});
    dr->gameObject()->AddComponent<Image>();
    auto* dropdown = dr->gameObject()->AddComponent<Dropdown>();
    dropdown->AddOptions(std::vector<std::string>{"3", "a"});
    std::vector<int> chosen;
    dropdown->onValueChanged.AddListener([&](int i) { chosen.push_back(i); });
    pointer.Tap(At(0, -400));
    EXPECT_TRUE(dropdown->IsExpanded());
    // Choosing an entry does three things at once: it closes the list, tells the listeners once
    // and changes the caption.
    dropdown->Choose(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(dropdown->captionText(), "a");
}

// The fill's width is compared with the track's, so the ratio is the value's share of the range: 1
// of 4, then 3 of 4, then 3 of 6 once the maximum grows.
TEST_F(UITest, ASlidersFillSpansFromItsLeftEndToItsValue) {
    RectTransform* track = MakeRect("slider", root, {0, 0}, {400, 50});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->SetMaxValue(4);
    slider->SetValue(1);
    RectTransform* fill = MakeRect("fill", track, {0, 0}, {0, 0});
    slider->SetFillRect(fill);
    auto filled = [&] { return fill->GetScreenRect().width / track->GetScreenRect().width; };
    EXPECT_FLOAT_EQ(filled(), 0.25f); // placed when given
    EXPECT_FLOAT_EQ(fill->GetScreenRect().x, track->GetScreenRect().x);
    // Only the listeners are skipped; the fill has to follow the value all the same.
    slider->SetValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(filled(), 0.75f);
    slider->SetMaxValue(6); // the value stays, its place moves
    EXPECT_FLOAT_EQ(filled(), 0.5f);
    slider->SetValue(0);
    EXPECT_FLOAT_EQ(fill->GetScreenRect().width, 0);
}

// The error has come by the end of the first frame, and a fill given right after the component is
// added is in time to avoid it. One error for two sliders shows that only the bare one is
// reported.
TEST_F(UITest, ASliderWithoutAFillSaysSoInTheLog) {
    LogCapture log;
    RectTransform* bare = MakeRect("bare", root, {0, 0}, {400, 50});
    bare->gameObject()->AddComponent<Slider>();
    RectTransform* filled = MakeRect("filled", root, {0, 100}, {400, 50});
    filled->gameObject()->AddComponent<Slider>()->SetFillRect(MakeRect("fill", filled, {0, 0}, {0, 0}));
    host.Step();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The slider on 'bare' has no fill"));
}

struct TypingCase {
    InputField::ContentType type;
    std::string typed;
    std::string expected;
};

// Has no canvas or pointer, as typing goes straight to the field; each case makes its own host.
class InputFieldTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(InputFieldTyping, KeepsWhatTheContentTypeAllows) {
    TestHost host;
    auto* field = GameObject::CreateWith<RectTransform>("field")->AddComponent<InputField>();
    field->SetContentType(GetParam().type);
    // Typing into a field without focus is ignored, so it has to be activated first.
    field->ActivateInputField();
    field->Type(GetParam().typed);
    EXPECT_EQ(field->text(), GetParam().expected);
}

// A character is judged by what is already there: a minus sign counts only at the start of a whole
// number, a second decimal point is dropped while the digits after it stay, and a second @ is
// dropped from an address. A pin takes no minus sign at all.
INSTANTIATE_TEST_SUITE_P(
    ContentTypes, InputFieldTyping,
    ::testing::Values(TypingCase{InputField::ContentType::Standard, "Hi there!\n", "Hi there!"},
                      TypingCase{InputField::ContentType::IntegerNumber, "-12a-3", "-123"},
                      TypingCase{InputField::ContentType::DecimalNumber, "1.2.3x", "1.23"},
                      TypingCase{InputField::ContentType::Pin, "-42", "42"},
                      TypingCase{InputField::ContentType::Alphanumeric, "ab_1 c", "ab1c"},
                      TypingCase{InputField::ContentType::EmailAddress, "a@b@c.d", "a@bc.d"}));

TEST_F(UITest, AnInputFieldTakesTypingOnlyWhenFocusedAndTellsTheEndOfAnEdit) {
    RectTransform* fr = MakeRect("field", root, {0, 0}, {300, 80});
    fr->gameObject()->AddComponent<Image>();
    auto* field = fr->gameObject()->AddComponent<InputField>();
    field->SetCharacterLimit(4);
    field->Type("ignored");
    EXPECT_EQ(field->text(), "");
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    pointer.Tap(At(0, 0));
    EXPECT_TRUE(field->isFocused());
    field->Type("abcdef");
    // The limit of 4 cut "abcdef" to "abcd", and this takes off one more, so the edit ends with
    // "abc".
    field->Backspace();
    field->DeactivateInputField();
    EXPECT_EQ(ended, "abc");
}

TEST(RichText, SplitsTextAndInlineSprites) {
    using K = TextRun::Kind;
    // A run holds its kind, its text, a sprite index and a sprite name. An index of -1 means that
    // there is none, as in text runs and in sprites given by name.
    EXPECT_EQ(ParseRichText("+1.5K <sprite=0>"),
              (std::vector<TextRun>{{K::Text, "+1.5K ", -1, ""}, {K::Sprite, "", 0, ""}}));
    EXPECT_EQ(
        ParseRichText("<sprite index=2>x<sprite name=\"coin\">"),
        (std::vector<TextRun>{{K::Sprite, "", 2, ""}, {K::Text, "x", -1, ""}, {K::Sprite, "", -1, "coin"}}));
    // Known tags vanish and <br> becomes a line break, but a lone "<" and an unknown tag such as
    // <c> are kept as text.
    EXPECT_EQ(StripRichText("<b>Hi</b> <color=#ff0000>there</color><br>a < b <c>"), "Hi there\na < b <c>");
}

TEST(RichText, ALabelWithRichTextOffShowsTheTagsAsText) {
    TestHost host;
    auto* label = GameObject::CreateWith<RectTransform>("label")->AddComponent<Text>();
    label->SetText("AD IN <sprite=0>");
    EXPECT_EQ(label->GetParsedText(), "AD IN ");
    // The text is not set again, so the parsed form has to follow the switch by itself.
    label->SetRichText(false);
    EXPECT_EQ(label->GetParsedText(), "AD IN <sprite=0>");
}

// The root must be made with a RectTransform from the start, which the cast on the copy checks.
// The stretch set in the template then fills whatever parent the copy is given, here the whole
// canvas.
TEST_F(UITest, TemplatesCanHaveARectangleAtTheirRoot) {
    Template screen = Template::WithRoot<RectTransform>("Screen", [](GameObject& go) {
        go.AddComponent<Image>();
        static_cast<RectTransform*>(go.transform())->Stretch();
    });
    GameObject* copy = Instantiate(screen, root);
    auto* rt = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->GetScreenRect(), Rect(0, 0, 1080, 1920));
}

// The coroutine keeps the bare pointer across the wait and reads the group again afterwards, so
// the group must outlive the fade.
Task<float> FadeIn(CanvasGroup* group) {
    group->SetAlpha(0);
    co_await Tweens::DOFade(group, 1, 0.2f).AsyncWaitForCompletion();
    co_return group->alpha();
}

TEST_F(UITest, ATaskAwaitsAFade) {
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    Task<float> task = FadeIn(group);
    EXPECT_FALSE(task.IsCompleted());
    host.AdvanceSeconds(0.1);
    EXPECT_GT(group->alpha(), 0);
    EXPECT_FALSE(task.IsCompleted());
    // In total 0.25 seconds have passed, more than the 0.2 of the fade, while the 0.1 before this
    // was only half of it.
    host.AdvanceSeconds(0.15);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 1);
}

TEST_F(UITest, FillAndAnchorTweensReachTheirEnds) {
    RectTransform* bar = MakeRect("bar", root, {0, 0}, {100, 10});
    auto* image = bar->gameObject()->AddComponent<Image>();
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0);
    Tweens::DOFillAmount(image, 1, 0.5f).SetEase(Ease::Linear);
    Tweens::DOAnchorPosX(bar, 1000, 1).SetEase(Ease::OutSine);
    host.AdvanceSeconds(0.25);
    // Half of a linear tween's 0.5 seconds has passed, so the bar is about half full.
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f);
    host.AdvanceSeconds(1);
    // After 1.25 seconds both tweens are over. The ends are compared exactly, so a tween must set
    // its end value and not stop at the last step short of it.
    EXPECT_EQ(image->fillAmount(), 1);
    EXPECT_EQ(bar->anchoredPosition(), Vector2(1000, 0));
}

} // namespace

// The pointer's target is the topmost graphic under it in draw order: canvases by
// sort order, then hierarchy; inside one, children over parents and later siblings
// over earlier ones. Found by walking the tree in place; RaycastAll lists them all.
TEST_F(UITest, TheTopmostGraphicIsTheFirstOfAllThePointerLandsOn) {
    auto makeCanvas = [&](const std::string& name, int order, Transform* parent = nullptr) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
        go->AddComponent<Canvas>()->SetSortingOrder(order);
        return static_cast<RectTransform*>(go->transform());
    };
    auto image = [&](const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        return MakeRect(name, parent, position, size)->gameObject()->AddComponent<Image>();
    };
    // Reaches 400 units each way from the centre, so it lies under most of the points tested and
    // is the answer wherever a graphic above it does not count.
    image("base", root, {0, 0}, {800, 800});
    Image* child =
        image("child", image("parent", root, {0, 0}, {400, 400})->transform(), {100, 0}, {200, 200});
    image("later", root, {-200, 0}, {200, 200});
    RectTransform* high = makeCanvas("high", 5);
    image("high-left", high, {-300, 300}, {200, 200});
    RectTransform* sameOrderLater = makeCanvas("same-order-later", 5);
    // Overlaps high-left for y from 200 to 350. At 300 both are hit and the later canvas wins; at
    // 360 only high-left is left.
    image("same-order", sameOrderLater, {-300, 250}, {200, 200});
    RectTransform* low = makeCanvas("low", -1);
    image("under-everything", low, {300, -300}, {300, 300});
    // Lies below the lower edge of base at -400, so even the lowest canvas is reached here.
    image("only-low", low, {0, -700}, {100, 100});
    Image* hidden = image("hidden", high, {300, -300}, {200, 200});
    hidden->gameObject()->SetActive(false);
    Image* passThrough = image("pass-through", high, {300, 300}, {200, 200});
    passThrough->SetRaycastTarget(false);
    Image* grouped = image("grouped", high, {0, 300}, {150, 150});
    grouped->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Image* disabled = image("disabled", high, {0, -300}, {150, 150});
    disabled->SetEnabled(false);
    // A canvas under another canvas draws with its root.
    image("nested", makeCanvas("nested-canvas", 100, root), {-100, -100}, {50, 50});

    auto topName = [](Vector2 p) {
        GameObject* hit = UIRaycast::RaycastTop(p);
        return hit ? hit->name() : std::string("none");
    };
    // The four points that expect base beside an unusable graphic cover one that is inactive, one
    // that is no raycast target, one in a group that does not block, and one that is disabled.
    const std::pair<Vector2, std::string> expected[] = {
        {At(100, 0), "child"},         {At(-150, 0), "later"},       {At(0, 150), "parent"},
        {At(-300, 300), "same-order"}, {At(-300, 360), "high-left"}, {At(300, -300), "base"},
        {At(300, 300), "base"},        {At(0, 300), "base"},         {At(0, -300), "base"},
        {At(0, -700), "only-low"},     {At(-100, -100), "nested"},   {At(900, 900), "none"},
    };
    for (const auto& [point, name] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(topName(point), name);
        // The single hit and the full list are separate calls, so they are held to the same answer
        // at each point.
        auto all = UIRaycast::RaycastAll(point);
        EXPECT_EQ(all.empty() ? std::string("none") : all.front()->gameObject()->name(), name);
    }
    (void)child;
}

TEST_F(UITest, ManyCanvasesStackByTheirSortOrder) {
    // More root canvases than the raycast sorts on the stack; the orders are shuffled.
    for (int i = 0; i < 40; ++i) {
        // 17 and 40 share no factor, so each order from 0 to 39 comes up exactly once, out of step
        // with the order of making.
        const int order = (i * 17) % 40;
        GameObject* go = GameObject::CreateWith<RectTransform>("canvas " + std::to_string(order));
        go->AddComponent<Canvas>()->SetSortingOrder(order);
        // Each image reaches 50 to either side of ten times its order, so neighbours overlap. At
        // 45 the orders 0 to 9 are hit and 9 should win; at -300 there are none.
        MakeRect("image " + std::to_string(order), go->transform(), {order * 10.0f, 0}, {100, 100})
            ->gameObject()
            ->AddComponent<Image>();
    }
    for (Vector2 p : {At(0, 0), At(45, 0), At(200, 0), At(395, 0), At(-300, 0)}) {
        auto all = UIRaycast::RaycastAll(p);
        GameObject* top = UIRaycast::RaycastTop(p);
        // Both must agree on whether anything was hit before the list's front is read.
        ASSERT_EQ(top == nullptr, all.empty());
        if (top) {
            EXPECT_EQ(top, all.front()->gameObject());
        }
    }
}

namespace {
// Root canvases that each cover the middle of the screen with a button, then are moved
// about: the press hits the button of the canvas that draws on top.
struct StackCase {
    const char* name;
    int canvases;
    // Plain function pointers, so the lambdas in the table cannot capture anything.
    int (*order)(int i); // sort order of the i-th canvas made
    // Called once all the canvases of a case exist and before the press.
    void (*arrange)(const std::vector<GameObject*>& canvases);
    // Counted in the order of making, which arrange may have made different from the order in the
    // hierarchy.
    int top; // the canvas whose button the press hits
};

int SameOrder(int) {
    return 0;
}
// Stands in for a null pointer, since arrange is called for each case without a check.
void AsMade(const std::vector<GameObject*>&) {}
} // namespace

TEST_F(UITest, APressHitsTheCanvasThatDrawsOnTop) {
    // Moving the last of three equal canvases to the front leaves the hierarchy as 2, 0, 1, so
    // canvas 1 is on top. The cases with 40 canvases repeat the rules with more roots than the
    // raycast sorts on the stack.
    const StackCase cases[] = {
        {"equal orders: the later root on top", 3, SameOrder, AsMade, 2},
        {"a higher order over later roots", 3, [](int i) { return i == 0 ? 5 : 0; }, AsMade, 0},
        {"equal orders follow the hierarchy, not the making", 3, SameOrder,
         [](const std::vector<GameObject*>& c) { c[2]->transform()->SetSiblingIndex(0); }, 1},
        {"a canvas under a plain object stands where that object does", 3, SameOrder,
         [](const std::vector<GameObject*>& c) {
             // The holder comes first among the roots and takes canvas 2 with it, so canvas 1 is
             // now the last of the equals.
             GameObject* holder = GameObject::Create("holder");
             holder->transform()->SetSiblingIndex(0);
             c[2]->transform()->SetParent(holder->transform(), false);
         },
         1},
        {"a root kept across loads over the scene's", 3, SameOrder,
         [](const std::vector<GameObject*>& c) { Object::DontDestroyOnLoad(c[0]); }, 0},
        {"overlay over camera canvases whatever their orders", 3, [](int i) { return i == 2 ? 99 : 0; },
         [](const std::vector<GameObject*>& c) {
             // Its order of 99 counts for nothing against overlay canvases; of the two that
             // remain, with equal orders, the later one wins.
             c[2]->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
         },
         1},
        {"40 equal orders: the last root on top", 40, SameOrder, AsMade, 39},
        {"40 equal orders: the last made moved first", 40, SameOrder,
         [](const std::vector<GameObject*>& c) { c[39]->transform()->SetSiblingIndex(0); }, 38},
        // 7 * 17 % 40 == 39
        {"40 shuffled orders: the highest on top", 40, [](int i) { return i * 17 % 40; }, AsMade, 7},
        // order 9 at 1, 5, ... 37; the last of them moved first leaves 33 on top
        {"40 with ties at the top: the later in the hierarchy", 40,
         [](int i) { return i % 4 == 1 ? 9 : i % 7; },
         [](const std::vector<GameObject*>& c) { c[37]->transform()->SetSiblingIndex(0); }, 33},
        {"40 equal orders: a root kept across loads over the scene's", 40, SameOrder,
         [](const std::vector<GameObject*>& c) { Object::DontDestroyOnLoad(c[3]); }, 3},
    };
    const Vector2 middle = At(0, 0);
    auto drawnOnTop = [&] {
        std::string name = "none";
        // The graphics come from back to front, so the loop runs to its end and the last one that
        // contains the point is the one on top.
        for (Graphic* g : UIRaycast::GraphicsInDrawOrder())
            if (g->rectTransform() && g->rectTransform()->GetScreenRect().Contains(middle))
                name = g->gameObject()->name();
        return name;
    };
    for (const StackCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<std::string> clicks;
        std::vector<GameObject*> canvases;
        for (int i = 0; i < test.canvases; ++i) {
            GameObject* go = GameObject::CreateWith<RectTransform>("canvas " + std::to_string(i));
            go->AddComponent<Canvas>()->SetSortingOrder(test.order(i));
            MakeButton("button " + std::to_string(i), go->transform(), {0, 0}, {400, 400}, clicks);
            canvases.push_back(go);
        }
        test.arrange(canvases);
        const std::string top = "button " + std::to_string(test.top);
        // Drawing and pressing are checked against the same expected name, so a player cannot see
        // one button and hit another.
        EXPECT_EQ(drawnOnTop(), top);
        pointer.Tap(middle);
        EXPECT_EQ(clicks, std::vector<std::string>{top});
        // Canvases left over would cover the middle in the next case, including those kept across
        // loads. The step after the loop lets them go while the click list that their listeners
        // refer to still exists.
        for (GameObject* go : canvases)
            Object::Destroy(go);
        host.Step();
    }
}
