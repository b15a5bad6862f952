#pragma once
/// One paper model of the scissors game: the uncut paper, the coloured piece cut out of it, the
/// cutting line, the picture the panel shows at the end, and the animator that takes the paper away
/// ("blank") and presents the piece ("colored").
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/BezierSpline.h"

namespace tp {

class Animator;
class Sprite;
class Template;
class Transform;

class CutModelData : public Component {
public:
    /// The cut-out animation has finished.
    Event<> OnCompleteAnimationEvent;
    std::shared_ptr<Sprite> uiSprite;
    Ref<GameObject> model_blank;
    Ref<GameObject> model_color;
    Ref<BezierSpline> Spline;

    /// The panel picture of a model template ("uiSprite" of its CutModelData), or nullptr.
    static std::shared_ptr<Sprite> PictureOf(const Template* modelTemplate);

    /// Plays "idle" and hides both parts; what shows next is up to the clip.
    void Init();
    /// Shows both parts and plays "blank".
    void PlayAnimations();
    /// From the animation events at the end of "blank" and of "colored".
    void CompleteAnimation();
    /// Makes the line a child of the paper, so that it leaves with it.
    void ParentSpline(Transform* line);
    void SetParentTable(Transform* table);
    void ShowBlank();
    void ShowColored();
    /// Other animation events: a named sound.
    void OnRaisedPlaySound(const std::string& sound);

    int Step() const { return m_iter; }
    bool HoldsTable() const { return m_table.Get() != nullptr; }

    void Fields(FieldReader& f) override;

private:
    Ref<Animator> m_anim;
    int m_iter = 0;
    Ref<Transform> m_table;
    Ref<Transform> m_parentTable;
};

}  // namespace tp
