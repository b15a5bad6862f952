/*
 * Runs one flight of coins from a chosen source to a target. StartAnimation fills m_items with one
 * entry per coin, each with its own tween sequence, which reports its end to Arrived. Update
 * watches the list and, once all entries are completed, raises the event, fades the score label
 * and destroys the coins. Whether m_items holds a value tells if a flight is on, and m_pulser
 * holds the label's current animation, first the pulse and then the closing fade.
 */
#include "ui/UIMoneyFlyAnimation.h"

#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/UIRandom.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/UIMoneyAnimator2.h"

namespace tp {

TP_REGISTER_COMPONENT(UIMoneyFlyAnimation);

void UIMoneyFlyAnimation::SourceDesc::Fields(FieldReader& f) {
    f("canvas", canvas);
    f("startPosition", startPosition);
    f("roundPosition", roundPosition);
    f("roundScale", roundScale);
}

void UIMoneyFlyAnimation::Fields(FieldReader& f) {
    f("fromPosition", fromPosition);
    f("toPosition", toPosition);
    f("flyItem", flyItem);
    f("score", score);
    f("OnAnimationComplete", OnAnimationComplete);
}

// The shared empty list gives callers a valid reference when there is no flight.
const std::vector<UIMoneyFlyAnimation::FlyItem>& UIMoneyFlyAnimation::Items() const {
    static const std::vector<FlyItem> none;
    return m_items ? *m_items : none;
}

// The list is left with one source, so 0 is the one valid `startPos` afterwards.
void UIMoneyFlyAnimation::SetupSource(CanvasGroup* canvas, Transform* from, Transform* round, Vec2 roundScale) {
    SourceDesc s;
    s.canvas.Reset(canvas);
    s.startPosition.Reset(from);
    s.roundPosition.Reset(round);
    s.roundScale = roundScale;
    fromPosition = {s};
}

void UIMoneyFlyAnimation::setTarget(Transform* target) {
    if (target) toPosition.Reset(target);
}

void UIMoneyFlyAnimation::SetupFlyItem(std::shared_ptr<Template> item) {
    if (item) flyItem = std::move(item);
}

void UIMoneyFlyAnimation::StartAnimation(int startPos, int count, int64_t scoreValue, std::function<void()> callback) {
    GetGameObject()->SetActive(true);
    m_targetReached = 0;
    m_completed = false;
    m_callback = std::move(callback);
    Transform* target = toPosition.Get();
    // The end point is read once; coins do not follow a target that moves during the flight.
    Vec2 end = target ? target->Position() : GetTransform()->Position();
    // An empty list is not the same as no list: it counts as a flight whose coins have all
    // arrived, so Update finishes it. This also holds for a `count` of 0.
    m_items.emplace();
    if (startPos < 0 || startPos >= static_cast<int>(fromPosition.size())) {
        // Nothing can fly: the flight ends at once (its completion follows in the next frame).
        Log::Error("UI MONEY FLY ANIMATION: no source " + std::to_string(startPos) + " on '" + GetGameObject()->Name() + "'");
        return;
    }
    const SourceDesc& s = fromPosition[static_cast<size_t>(startPos)];
    m_flySource = s.startPosition;
    Vec2 ring = s.roundScale.SqrLength() < 1e-10f ? Vec2{2.0f, 0.5f} : s.roundScale;
    Transform* round = s.roundPosition.Get();
    Vec2 centre = round ? round->Position() : GetTransform()->Position();
    Vec2 from = m_flySource ? m_flySource->Position() : centre;

    if (ui::Text* label = score.Get()) {
        if (scoreValue != 0) {
            Transform* lt = label->GetTransform();
            // The label may still be in the closing fade of an earlier flight, whose last step
            // would switch this object off.
            Tweens::KillAll(lt);
            Tweens::KillAll(label);
            label->GetGameObject()->SetActive(true);
            lt->SetPosition(centre);
            label->SetText(UIMoneyAnimator2::MoneyToString(scoreValue));
            lt->SetLocalScale({1.0f, 1.0f});
            label->SetAlpha(0.0f);
            Tweens::To(label, [label] { return label->Alpha(); }, [label](float a) { label->SetAlpha(a); }, 1.0f, 0.4f)
                .SetDelay(0.2f);
            PulseScore();
        } else {
            label->GetGameObject()->SetActive(false);
        }
    }

    World* world = World::Current();
    for (int i = 0; i < count; ++i) {
        GameObject* coin = (flyItem && world) ? world->Instantiate(*flyItem, GetTransform()) : nullptr;
        if (!coin) {
            Log::Error("UI MONEY FLY ANIMATION: no coin template on '" + GetGameObject()->Name() + "'");
            break;
        }
        Transform* ct = coin->GetTransform();
        ct->SetPosition(from);
        coin->SetActive(true);
        // Only the direction of the random point is used, so coins stop on the outline of an
        // ellipse, not inside it. A point too close to zero has no usable direction and sends its
        // coin to the centre.
        Vec2 n = UIRandom::InsideUnitCircle();
        n = n.Length() < 1e-5f ? Vec2{} : n.Normalized();
        // With a ring of (2, 0.5), direction (1, 0) lands 1.0 + 0.2 = 1.2 right of the centre, and
        // (0, 1) lands 0.25 + 0.2 = 0.45 above it.
        Vec2 scatter{centre.x + ring.x * n.x * 0.5f + n.x * 0.2f, centre.y + ring.y * n.y * 0.5f + n.y * 0.2f};
        // The position the entry gets below. The callback keeps this index and not a pointer, as
        // the vector may move its entries while it grows.
        size_t index = m_items->size();
        Ref<UIMoneyFlyAnimation> self(this);
        Sequence seq = Tweens::NewSequence();
        seq.Append(Tweens::Move(ct, scatter, 0.5f).SetEase(Ease::OutCubic));
        // The longer shake is what spaces the arrivals: coin 0 needs 0.5 + 0.3 + 1.0 = 1.8 s, coin
        // 1 needs 1.83 s, coin 9 needs 2.07 s.
        seq.Append(Tweens::ShakeRotation(ct, 0.3f + 0.03f * static_cast<float>(i), 90.0f, 10, 90.0f, true));
        seq.Append(Tweens::Move(ct, end, 1.0f).SetEase(Ease::InOutCubic));
        seq.AppendCallback([self, index] {
            if (UIMoneyFlyAnimation* me = self.Get()) me->Arrived(index);
        });
        seq.SetTarget(coin);
        m_items->push_back({Ref<GameObject>(coin), seq, false});
    }
    if (CanvasGroup* g = s.canvas.Get())
        Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 0.0f, 0.5f);
}

// Without a list the call is ignored. The count was 2 before the third arrival, so the callback
// runs once per flight, and not at all with fewer than three coins.
void UIMoneyFlyAnimation::Arrived(size_t index) {
    if (!m_items || index >= m_items->size()) return;
    (*m_items)[index].completed = true;
    int before = m_targetReached++;
    if (before == 2 && m_callback) {
        // The copy keeps the function alive if it starts a new flight, which replaces m_callback.
        auto callback = m_callback;
        callback();
    }
}

// Seven punches with ever shorter pauses, the last three equal: 7 x 0.3 s plus 1.2 s of pauses
// make 3.3 s. The previous animation is stopped first, so two do not scale the label together.
void UIMoneyFlyAnimation::PulseScore() {
    ui::Text* label = score.Get();
    if (!label) return;
    m_pulser.Kill();
    Transform* lt = label->GetTransform();
    const float pauses[] = {0.4f, 0.3f, 0.2f, 0.1f, 0.1f, 0.1f};
    Sequence s = Tweens::NewSequence();
    for (int i = 0; i < 7; ++i) {
        s.Append(Tweens::PunchScale(lt, {0.3f, 0.3f}, 0.3f, 10, 1.0f));
        if (i < 6) s.AppendInterval(pauses[i]);
    }
    s.SetTarget(label);
    m_pulser = s;
}

// Resetting the list at the end makes the completion run once per flight.
void UIMoneyFlyAnimation::Update() {
    if (!m_items) return;
    for (const FlyItem& it : *m_items)
        if (!it.completed) return;
    m_completed = true;
    InvokeSceneEvent(OnAnimationComplete);
    m_pulser.Kill();
    ui::Text* label = score.Get();
    if (label && label->GetGameObject()->ActiveInHierarchy()) {
        Transform* lt = label->GetTransform();
        // Half a second of rest and half a second of growing and fading, then the whole object is
        // switched off. If the label is not visible, the object stays active.
        Ref<GameObject> flight(GetGameObject());
        Sequence s = Tweens::NewSequence();
        s.AppendInterval(0.5f);
        s.Append(Tweens::Scale(lt, 1.5f, 0.5f));
        s.Join(Tweens::To(label, [label] { return label->Alpha(); }, [label](float a) { label->SetAlpha(a); }, 0.0f, 0.5f));
        s.AppendCallback([flight] {
            if (GameObject* go = flight.Get()) go->SetActive(false);
        });
        s.SetTarget(label);
        m_pulser = s;
    }
    for (FlyItem& it : *m_items)
        if (GameObject* go = it.item.Get()) Destroy(go);
    m_items.reset();
}

// Sequences are stopped before their coins go. Neither the caller's callback nor
// OnAnimationComplete runs from here, and completed() keeps its value.
void UIMoneyFlyAnimation::Clear() {
    if (m_items)
        for (FlyItem& it : *m_items) {
            it.sequence.Kill(false);
            if (GameObject* go = it.item.Get()) Destroy(go);
        }
    m_items.reset();
    m_pulser.Kill();
    m_pulser = Sequence();
}

// The pulse is bound to the label, not to this component, so it has to be stopped here.
void UIMoneyFlyAnimation::OnDestroy() { m_pulser.Kill(); }

}  // namespace tp
