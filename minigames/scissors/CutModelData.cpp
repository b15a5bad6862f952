/*
 * Plays the end of a cut in two animated steps and tells listeners when both are over. Init resets
 * the model, PlayAnimations starts "blank", and the event closing each clip calls
 * CompleteAnimation, which uses m_iter to tell the first from the second. A table given through
 * SetParentTable is moved beside the coloured piece between the clips and handed back at the end.
 */
#include "minigames/scissors/CutModelData.h"

#include <nlohmann/json.hpp>

#include "core/AudioManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/render/Sprite.h"

namespace tp {

TP_REGISTER_COMPONENT(CutModelData);
TP_ANIMATION_EVENT(CutModelData, CompleteAnimation);
TP_ANIMATION_EVENT(CutModelData, OnRaisedPlaySound);

void CutModelData::Fields(FieldReader& f) {
    f("uiSprite", uiSprite);
    f("model_blank", model_blank);
    f("model_color", model_color);
    f("Spline", Spline);
}

// Reads the picture's path straight from the template's data, so no model has to be created for
// it.
std::shared_ptr<Sprite> CutModelData::PictureOf(const Template* modelTemplate) {
    if (!modelTemplate) return nullptr;
    const nlohmann::json& data = modelTemplate->Data();
    const nlohmann::json* root = &data;
    // The data is either the object itself or a list under "objects", whose first entry is then
    // taken as the root.
    if (data.is_object() && data.contains("objects") && data["objects"].is_array() && !data["objects"].empty())
        root = &data["objects"][0];
    if (!root->is_object() || !root->contains("components") || !(*root)["components"].is_array()) return nullptr;
    for (const auto& c : (*root)["components"]) {
        if (!c.is_object() || c.value("type", "") != "CutModelData") continue;
        auto it = c.find("uiSprite");
        // A component with a missing or empty path does not end the search; the loop goes on to
        // the next one.
        if (it != c.end() && it->is_string() && !it->get<std::string>().empty())
            return Resources::Load<Sprite>(it->get<std::string>());
    }
    return nullptr;
}

void CutModelData::Init() {
    m_anim = GetComponent<Animator>();
    if (Animator* a = m_anim.Get()) a->Play("idle");
    // CompleteAnimation counts on from here, so a model that is played again needs Init first.
    m_iter = 0;
    if (GameObject* b = model_blank.Get()) b->SetActive(false);
    if (GameObject* c = model_color.Get()) c->SetActive(false);
}

void CutModelData::PlayAnimations() {
    if (GameObject* b = model_blank.Get()) b->SetActive(true);
    if (GameObject* c = model_color.Get()) c->SetActive(true);
    if (Animator* a = m_anim.Get()) a->Play("blank");
}

void CutModelData::CompleteAnimation() {
    int step = m_iter++;
    Transform* table = m_table.Get();
    if (step == 0) {
        if (GameObject* b = model_blank.Get()) b->SetActive(false);
        GameObject* c = model_color.Get();
        // Keeps the table where it is on screen while its parent changes.
        if (table && c && c->GetTransform()->Parent()) table->SetParent(c->GetTransform()->Parent(), true);
        if (Animator* a = m_anim.Get()) a->Play("colored");
        return;
    }
    if (table) {
        // Here the old place is wanted, not the present one: the table returns to its first
        // parent, at local zero, and is hidden before listeners are told.
        table->SetParent(m_parentTable.Get(), false);
        table->SetLocalPosition({0.0f, 0.0f});
        table->GetGameObject()->SetActive(false);
    }
    if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
}

void CutModelData::ParentSpline(Transform* line) {
    if (line && model_blank) line->SetParent(model_blank->GetTransform(), true);
}

// The parent is noted at the time of the call, so this belongs before "blank" ends; after that the
// table hangs beside the coloured piece and the wrong parent would be kept.
void CutModelData::SetParentTable(Transform* table) {
    m_table = table;
    m_parentTable = table ? table->Parent() : nullptr;
}

void CutModelData::ShowBlank() {
    if (GameObject* b = model_blank.Get()) b->SetActive(true);
    if (GameObject* c = model_color.Get()) c->SetActive(false);
}

void CutModelData::ShowColored() {
    if (GameObject* b = model_blank.Get()) b->SetActive(false);
    if (GameObject* c = model_color.Get()) c->SetActive(true);
}

void CutModelData::OnRaisedPlaySound(const std::string& sound) {
    if (AudioManager* am = AudioManager::Instance()) am->PlaySoundMisc(sound);
}

}  // namespace tp
