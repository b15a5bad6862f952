/*
 * Looks up the text of `key` and writes it into whichever label targets exist, searching the
 * object for unset ones before each write.
 */
#include "core/UILocale.h"

#include "core/Localizator.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

namespace tp {

TP_REGISTER_COMPONENT(UILocale);

void UILocale::Fields(FieldReader& f) {
    f("key", key);
    f("label", label);
    f("textMesh", textMesh);
    f("textMeshProUI", textMeshProUI);
}

void UILocale::FindTargets() {
    if (!label) label.Reset(GetComponent<ui::Text>());
    if (!textMesh) textMesh.Reset(GetComponent<SpriteRenderer>());
}

void UILocale::Awake() { FindTargets(); }

void UILocale::OnEnable() { UpdateLabel(); }

void UILocale::UpdateLabel() {
    Set(Localizator::Get(key));
}

void UILocale::Set(const std::string& text) {
    FindTargets();
    if (ui::Text* t = label.Get()) t->SetText(text);
    if (SpriteRenderer* r = textMesh.Get()) r->SetLabel(text);
    // When both references name the same label, it was written above already; the comparison
    // avoids a second SetText().
    if (ui::Text* t = textMeshProUI.Get(); t && t != label.Get()) t->SetText(text);
}

}  // namespace tp
