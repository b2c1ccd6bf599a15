/*
 * Checks two small interface components: one that keeps turning its object, and one that ties a
 * money label to the currency service. The rotation test compares orientations after a measured
 * time. The panel tests build the services first, then follow the label's text and the service's
 * count of bound texts through Init and the panel's destruction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Modules/Utils/FloatToUiExtension.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/UI/Misc/RotatingObject.h"
#include "Scripts/UI/Misc/TopBalancePanel.h"
#include "engine/GameObject.h"
#include "engine/TestHost.h"
#include "engine/Transform.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/data/GameDataTestSupport.h"

namespace {
// The size of the dot product of two unit quaternions is 1 for the same rotation and falls as they
// differ. The absolute value is needed because q and -q describe the same rotation.
float Alignment(engine::Quaternion a, engine::Quaternion b) {
    return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
}
} // namespace

TEST(RotatingObjectTest, TurnsAboutItsOwnAxisAtItsSpeedWhileActive) {
    engine::TestHost host;
    auto* object = engine::GameObject::Create("Rays");
    // Turned sideways so that the object's own forward axis differs from its parent's. Without
    // this both orders of multiplication would give the same result and the test could not tell
    // them apart.
    const engine::Quaternion start = engine::Quaternion::Euler(0, 90, 0);
    object->transform()->SetLocalRotation(start);
    auto* rotating = object->AddComponent<RotatingObject>();
    rotating->speed = 45;
    rotating->axis = engine::Vector3::forward();
    host.Step();
    // Read after one frame, so whatever the first step turned is left out of the measured two
    // seconds: 45 * 2 = 90 degrees.
    const engine::Quaternion first = object->transform()->localRotation();

    host.AdvanceSeconds(2);
    // About the object's own forward axis, which the start rotation turned sideways.
    const engine::Quaternion expected = first * engine::Quaternion::AngleAxis(90, engine::Vector3::forward());
    EXPECT_GT(Alignment(object->transform()->localRotation(), expected), 1 - 1e-5f);
    // The reversed product is a turn about the parent's axis, which the result must not match.
    EXPECT_LT(Alignment(object->transform()->localRotation(),
                        engine::Quaternion::AngleAxis(90, engine::Vector3::forward()) * first),
              1 - 1e-3f);

    object->SetActive(false);
    const engine::Quaternion stopped = object->transform()->localRotation();
    host.AdvanceSeconds(1);
    // An inactive object gets no updates, so the rotation has to stay exactly equal, with no
    // tolerance.
    EXPECT_EQ(object->transform()->localRotation(), stopped);
}

class TopBalancePanelTest : public ::testing::Test {
protected:
    // The order matters: the currency service is built on the data services, and the panel looks
    // for its label when Init runs.
    void SetUp() override {
        TestBootObject::Create();
        auto* data = &RegisterDataServices();
        AllServices::Container().RegisterSingle<CurrencyService>(std::make_shared<CurrencyService>(data));
        currency = AllServices::Container().Single<CurrencyService>();
        // The label lives beside the panel, so it outlasts it.
        money =
            engine::GameObject::CreateWith<engine::RectTransform>("MoneyText")->AddComponent<engine::Text>();
        // A marker no formatted amount would produce, so a test can tell whether anything has
        // written to the label.
        money->SetText("-");
        panel = engine::GameObject::CreateWith<engine::RectTransform>("TopBalancePanel")
                    ->AddComponent<TopBalancePanel>();
        panel->moneyText = money;
    }

    engine::TestHost host;
    CurrencyService* currency = nullptr;
    engine::Text* money = nullptr;
    TopBalancePanel* panel = nullptr;
};

TEST_F(TopBalancePanelTest, WithoutManualUpdatesTheMoneyFollowsUntilThePanelGoes) {
    currency->AddCurrency(CurrencyID::Money, 250);
    // Binding is measured against this count instead of zero, so the test does not depend on what
    // else is bound.
    const int bound = currency->BoundTextsCount(CurrencyID::Money);
    panel->Init(false);
    EXPECT_FALSE(panel->manualUpdateCurrency);
    EXPECT_EQ(currency->BoundTextsCount(CurrencyID::Money), bound + 1);
    // Binding writes the current amount at once, without waiting for the next change.
    EXPECT_EQ(money->text(), ToUiFormat(250));
    currency->AddCurrency(CurrencyID::Money, 1000);
    EXPECT_EQ(money->text(), ToUiFormat(1250));

    engine::Object::Destroy(panel->gameObject());
    host.Step();
    EXPECT_EQ(currency->BoundTextsCount(CurrencyID::Money), bound);
    currency->AddCurrency(CurrencyID::Money, 1000);
    // The label is still there but keeps its old amount after another 1000 is added, so the panel
    // really has let go of it.
    EXPECT_EQ(money->text(), ToUiFormat(1250));
}

// Manual updating is the default, so a panel that was not initialised and one initialised with
// true behave alike: changes do not reach the label, and destroying the panel leaves the count as
// it was.
TEST_F(TopBalancePanelTest, ManualUpdatesOrNoInitBindNothing) {
    const int bound = currency->BoundTextsCount(CurrencyID::Money);
    EXPECT_TRUE(panel->manualUpdateCurrency);
    currency->AddCurrency(CurrencyID::Money, 10);
    panel->Init(true);
    currency->AddCurrency(CurrencyID::Money, 10);
    EXPECT_EQ(currency->BoundTextsCount(CurrencyID::Money), bound);
    EXPECT_EQ(money->text(), "-");
    engine::Object::Destroy(panel->gameObject());
    host.Step();
    EXPECT_EQ(currency->BoundTextsCount(CurrencyID::Money), bound);
}
