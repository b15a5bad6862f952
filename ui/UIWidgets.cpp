/*
 * These components keep a few canvas parts in step with input and layout. Each one finds its
 * neighbours when it wakes or is first enabled, then works from callbacks, except the tap
 * detector, which polls input every frame. Size changes travel in a chain: a rectangle raises
 * OnDimensionsChanged, HandleRectTransformChange passes it on as OnChanged, and VerticalSplitter
 * answers by running its layout again. Those subscriptions capture a Ref instead of a raw pointer
 * and check it when they fire, and OnDestroy removes them by their stored ids.
 */
#include "ui/UIWidgets.h"

#include <algorithm>

#include "ads/UIAdsWidgets.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/render/Sprite.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tools/console/ConsoleMonetize.h"

namespace tp {

TP_REGISTER_COMPONENT(UIToggleButton);
TP_REGISTER_COMPONENT(UIObjectsTouchDetetor);
TP_REGISTER_COMPONENT(HandleRectTransformChange);
TP_REGISTER_COMPONENT(VerticalSplitter);
TP_REGISTER_COMPONENT(UIInfiniteScrollItem);

// --- UIToggleButton --------------------------------------------------------------------------------

void UIToggleButton::Fields(FieldReader& f) {
    f("spriteOn", spriteOn);
    f("spriteOff", spriteOff);
    f("imgMain", imgMain);
}

// An image set through the fields wins; the lookup on this object is only the fallback. Without a
// button the toggle still shows its value, but nothing calls OnClick for it.
void UIToggleButton::Awake() {
    m_btnMain.Reset(GetComponent<ui::Button>());
    if (!imgMain) imgMain.Reset(GetComponent<ui::Image>());
    if (ui::Button* b = m_btnMain.Get()) b->onClick.AddListener(this, &UIToggleButton::OnClick);
}

// Draws only at the first enabling. Later changes go through SetValue or OnClick, which redraw by
// themselves, so enabling again has nothing to add.
void UIToggleButton::OnEnable() {
    if (m_shown) return;
    m_shown = true;
    ShowPicture();
}

void UIToggleButton::OnDestroy() {
    if (ui::Button* b = m_btnMain.Get()) b->onClick.RemoveAllListeners();
}

void UIToggleButton::ShowPicture() {
    if (ui::Image* img = imgMain.Get()) img->SetSprite(m_value ? spriteOn : spriteOff);
}

void UIToggleButton::SetValue(bool value) {
    m_value = value;
    ShowPicture();
}

// The value flips before the event is raised, so a subscriber that reads Value() sees the same
// value as the argument it receives.
void UIToggleButton::OnClick() {
    m_value = !m_value;
    ShowPicture();
    if (OnClickButtonEvent.HasSubscribers()) OnClickButtonEvent.Invoke(m_value);
}

// --- UIObjectsTouchDetetor -------------------------------------------------------------------------

void UIObjectsTouchDetetor::Fields(FieldReader& f) {
    f("_targets", _targets);
    f("OnClickEvent", OnClickEvent);
    f("OnMissClickEvent", OnMissClickEvent);
}

// Goes through the whole list of hits, not just the first, so a target behind another object still
// counts when the raycast reports it. Without a current EventSystem there are no hits, and the
// press is a miss.
void UIObjectsTouchDetetor::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    bool onTarget = false;
    if (EventSystem* es = EventSystem::Current())
        for (const RaycastResult& hit : es->RaycastAll(Input::MousePosition()))
            for (const auto& t : _targets)
                if (t.Get() && t.Get() == hit.gameObject) onTarget = true;
    if (onTarget) {
        InvokeSceneEvent(OnClickEvent);
        if (OnClick.HasSubscribers()) OnClick.Invoke();
    } else {
        InvokeSceneEvent(OnMissClickEvent);
        if (OnMissClick.HasSubscribers()) OnMissClick.Invoke();
    }
}

// --- HandleRectTransformChange ---------------------------------------------------------------------

void HandleRectTransformChange::Fields(FieldReader& f) { f("rectTransformChanged", rectTransformChanged); }

void HandleRectTransformChange::Awake() {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt) return;
    // The returned id is kept for OnDestroy. It stays 0 when there is no RectTransform, and 0
    // there means nothing to remove.
    m_sub = rt->OnDimensionsChanged.Add([self = Ref<HandleRectTransformChange>(this)] {
        HandleRectTransformChange* me = self.Get();
        if (!me) return;
        InvokeSceneEvent(me->rectTransformChanged);
        if (me->OnChanged.HasSubscribers()) me->OnChanged.Invoke();
    });
}

void HandleRectTransformChange::OnDestroy() {
    if (auto* rt = dynamic_cast<RectTransform*>(GetTransform()); rt && m_sub) rt->OnDimensionsChanged.Remove(m_sub);
}

// --- VerticalSplitter ------------------------------------------------------------------------------

void VerticalSplitter::Fields(FieldReader& f) {
    f("selfControlled", selfControlled);
    f("filled", filled);
}

RectTransform* VerticalSplitter::splitterRect() const { return dynamic_cast<RectTransform*>(GetTransform()); }

void VerticalSplitter::Awake() {
    RectTransform* rt = splitterRect();
    if (!rt) return;
    rt->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt->SetAnchoredPosition({0.5f, 0.0f});
    m_ownSub = rt->OnDimensionsChanged.Add([self = Ref<VerticalSplitter>(this)] {
        if (VerticalSplitter* me = self.Get()) me->SetLayoutVertical();
    });
}

// Subscribes once, at the first enabling, so selfControlled has to be set by then: a later
// assignment is read by SetLayoutVertical but its size changes are not listened to.
void VerticalSplitter::OnEnable() {
    if (m_hooked) return;
    m_hooked = true;
    RectTransform* controlled = selfControlled.Get();
    if (!controlled) return;
    GameObject* go = controlled->GetGameObject();
    HandleRectTransformChange* h = go->GetComponent<HandleRectTransformChange>();
    // An existing reporter on the slot is reused, so that object does not gather one for each
    // splitter.
    if (!h) h = go->AddComponent<HandleRectTransformChange>();
    m_handle.Reset(h);
    m_handleSub = h->OnChanged.Add([self = Ref<VerticalSplitter>(this)] {
        if (VerticalSplitter* me = self.Get()) me->SetLayoutVertical();
    });
}

void VerticalSplitter::OnDestroy() {
    if (HandleRectTransformChange* h = m_handle.Get(); h && m_handleSub) h->OnChanged.Remove(m_handleSub);
    if (RectTransform* rt = splitterRect(); rt && m_ownSub) rt->OnDimensionsChanged.Remove(m_ownSub);
}

void VerticalSplitter::SetLayoutVertical() {
    RectTransform* controlled = selfControlled.Get();
    if (!controlled) return;
    UIMrecHolder* holder = controlled->GetGameObject()->GetComponent<UIMrecHolder>();
    if (!holder) return;
    // The size must be refreshed before it is read, since the top edge below is built from it.
    holder->UpdateSize();
    // The slot's top edge, given a slot anchored and pivoted at the bottom: at y 100 with height
    // 250 it is 350. In an own rectangle 2000 high, the filled area then gets y 350 and height
    // 2000 - 350 = 1650.
    float a = controlled->AnchoredPosition().y + controlled->Size().y;
    RectTransform* f = filled.Get();
    RectTransform* own = splitterRect();
    if (!f || !own) return;
    // With both vertical anchors on the bottom edge, sizeDelta.y is the height itself and not an
    // offset from the parent's height. The x position and width delta keep their values.
    f->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    f->SetAnchoredPosition({f->AnchoredPosition().x, a});
    f->SetSizeDelta({f->SizeDelta().x, own->Size().y - a});
}

// --- UIInfiniteScrollItem --------------------------------------------------------------------------

void UIInfiniteScrollItem::UpdateItemData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing. Returning
    // here, before SetActive, leaves the row's text and visibility as they were.
    const auto* message = std::any_cast<ConsoleMonetize::Message>(&data);
    if (!message) return;
    GetGameObject()->SetActive(true);
    if (!m_txtLog) m_txtLog.Reset(GetComponent<ui::Text>());
    if (ui::Text* t = m_txtLog.Get()) t->SetText(message->Log);
}

void UIInfiniteScrollItem::Hide() { GetGameObject()->SetActive(false); }

}  // namespace tp
