/*
 * Shows the flappy game's count and its caption, and follows the fish of the running scene. Show
 * refreshes the child views, finds the fish and subscribes to its count; Hide and OnDestroy both
 * undo this through Detach. The fish is held by a reference that may go empty, so it is checked
 * before use.
 */
#include "minigames/flappy/UIPanelLevelFlappy.h"

#include "minigames/flappy/FlappyFish.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "ui/UIViews.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelLevelFlappy);

void UIPanelLevelFlappy::Fields(FieldReader& f) {
    f("container", container);
    f("txtTapToFly", txtTapToFly);
    f("txtPipesPassed", txtPipesPassed);
}

void UIPanelLevelFlappy::Awake() { InitData(); }

void UIPanelLevelFlappy::InitData() {
    // Cleared first, so that a repeated call does not list the views twice.
    m_updatableViews.clear();
    for (Component* c : GetGameObject()->GetComponentsInChildren<Component>(true))
        if (auto* v = dynamic_cast<IUpdatableView*>(c)) {
            m_updatableViews.emplace_back(c);
            v->InitView();
        }
}

bool UIPanelLevelFlappy::IsShown() const {
    GameObject* c = container.Get();
    return c && c->ActiveSelf();
}

void UIPanelLevelFlappy::Show() {
    if (GameObject* c = container.Get()) c->SetActive(true);
    // A view destroyed since then gives a null pointer, the cast of which is null too, so it is
    // skipped.
    for (const Ref<Component>& ref : m_updatableViews)
        if (auto* v = dynamic_cast<IUpdatableView*>(ref.Get())) v->UpdateComponents();
    // Without this, a second Show would leave two subscriptions on the same fish.
    Detach();
    if (World* w = World::Current()) m_fish = w->FindObjectOfType<FlappyFish>();
    if (FlappyFish* f = m_fish.Get()) {
        f->OnPipePassEvent.Add(this, &UIPanelLevelFlappy::OnPipesPassed);
        // Written at once because the event comes only with the next gap, and the count may not be
        // 0 after a restart in place.
        if (ui::Text* t = txtPipesPassed.Get()) t->SetText(std::to_string(f->PipeCounter()));
    }
    ShowTapToFly();
}

void UIPanelLevelFlappy::Detach() {
    if (FlappyFish* f = m_fish.Get()) f->OnPipePassEvent.Remove(this, &UIPanelLevelFlappy::OnPipesPassed);
    m_fish.Reset();
}

void UIPanelLevelFlappy::Hide() {
    Detach();
    if (GameObject* c = container.Get()) c->SetActive(false);
}

void UIPanelLevelFlappy::ShowTapToFly() {
    Transform* t = txtTapToFly.Get();
    if (!t) return;
    t->GetGameObject()->SetActive(true);
    // An old shake is ended and the scale put back to 1, so the new one does not start from a
    // distorted size.
    Tweens::KillAll(t);
    t->SetLocalScale({1.0f, 1.0f});
    Tweens::ShakeScale(t, 3.0f, 0.1f, 3, 90.0f, true).SetLoops(-1, LoopType::Restart);
}

void UIPanelLevelFlappy::HideTapToFly() {
    if (Transform* t = txtTapToFly.Get()) {
        Tweens::KillAll(t);
        t->GetGameObject()->SetActive(false);
    }
}

void UIPanelLevelFlappy::OnPipesPassed(int passed) {
    ui::Text* text = txtPipesPassed.Get();
    if (!text) return;
    text->SetText(std::to_string(passed));
    Transform* t = text->GetTransform();
    // Gaps may follow quickly; ending the running punch and restoring the scale keeps the
    // leftovers from adding up.
    Tweens::KillAll(t, false);
    t->SetLocalScale({1.0f, 1.0f});
    Tweens::PunchScale(t, {0.2f, 0.2f}, 0.3f, 10, 1.0f);
}

// The fish may outlive the panel and must not keep a handler that points to it.
void UIPanelLevelFlappy::OnDestroy() { Detach(); }

}  // namespace tp
