/*
 * Plays the short life of one floating mass label: Init fills in the number and starts a coroutine
 * that pops the label up, holds it and fades it upwards. ReturnTo decides where the label goes at
 * the end, so it has to be called before the roughly 1.2 s of animation are over; otherwise the
 * label is destroyed.
 */
#include "Scripts/UI/Screens/InGameScreen/MassIncomeItem.h"

#include "Modules/Utils/FloatToUiExtension.h"
#include "Scripts/UI/Screens/InGameScreen/InGameItemsPool.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/UITweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

engine::RectTransform* MassIncomeItem::rectTransform() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

void MassIncomeItem::Init(float massAmount) {
    if (massAmountText)
        massAmountText->SetText(ToUiFormat(massAmount));
    if (canvasGroup)
        canvasGroup->SetAlpha(1); // shown again from the pool
    else
        canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    StartCoroutine(Animate());
}

void MassIncomeItem::ReturnTo(InGameItemsPool* pool, std::string key) {
    _pool = pool;
    _poolKey = std::move(key);
}

engine::Routine MassIncomeItem::Animate() {
    transform()->SetLocalScale(engine::Vector3::zero());
    engine::Tweens::DOScale(transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    // The wait starts together with the 0.3 s pop, so the label stands at full size for about 0.7
    // s.
    co_await engine::WaitForSeconds(1);
    engine::Tween fade = engine::Tweens::DOFade(canvasGroup.get(), 0, 0.2f);
    engine::Tween rise;
    if (engine::RectTransform* rect = rectTransform())
        rise = engine::Tweens::DOAnchorPosY(
            rect, rect->anchoredPosition().y + engine::Random::Range(20.0f, 40.0f), 0.2f);
    // Both tweens already run side by side, so waiting for them in turn still takes about 0.2 s.
    co_await fade.WaitForCompletion();
    co_await rise.WaitForCompletion();
    if (InGameItemsPool* pool = _pool.get())
        pool->Return(_poolKey, rectTransform());
    else
        engine::Object::Destroy(gameObject());
}
