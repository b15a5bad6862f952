#pragma once
/// The main menu and the level list of the main scene. The main menu names the level the player
/// plays next, starts it with its play button and opens the level list; the level list shows every
/// chapter as a tile of one or two rows of level buttons, and a tap on an opened or passed level
/// starts that level.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/UserProgress.h"
#include "core/levels/ChapterListSettings.h"
#include "core/levels/LevelDescListSettings.h"
#include "platform/Component.h"
#include "platform/tween/Tween.h"
#include "ui/UIMenuBase.h"
#include "ui/UIViews.h"

namespace tp {

class Animator;
class Sprite;
class Template;
class UIButtonNoAds;
class UIMoneyAnimator;
namespace ui {
class Button;
class Image;
class LayoutElement;
class Text;
}  // namespace ui

using StageType = LevelDescription::StageType;
using LevelButtonCallback = std::function<void(StageType, int)>;

class UIPanelMainMenu : public UIMenuBase {
public:
    Ref<UIMoneyAnimator> moneyAnimator;
    Ref<ui::Button> btnPlay;
    Ref<ui::Button> btnLevelList;
    Ref<ui::Button> btnReef;
    Ref<ui::Button> btnSkins;
    Ref<ui::Text> txtLevel;
    Ref<ui::Text> txtPlay;
    Ref<UIButtonNoAds> btnNoAds;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Show();
    void Hide(bool immediate);
    void UpdateNoAdsButton();
    void OnBackButtonPressed() override;
    void OnClickPlay();
    void OnClickLevelList();
    void OnClickSkins();
    void OnClickReef();
    int LevelMax() const { return m_lvlMax; }

private:
    Ref<Animator> m_anim;
    int m_lvlMax = 0;
    Tween m_playPulse;
};

/// A marker on the tile backgrounds.
class UIChapterGroupBackground : public Component {};

class UILevelButtonBase : public Component {
public:
    Ref<ui::Button> btnMain;
    int LevelNumber = 0;
    StageType LevelType = StageType::GameLevel;

    void Awake() override;
    void OnDestroy() override;
    virtual void OnClickButton();
    virtual void Setup(int idx, StageType levelType, LevelButtonCallback callback);
    virtual void UpdateState(UserProgress::eLevelState state) { m_state = state; }
    virtual void SetText(int count) { (void)count; }
    UserProgress::eLevelState State() const { return m_state; }

protected:
    UserProgress::eLevelState m_state = UserProgress::eLevelState::None;
    LevelButtonCallback m_callback;
};

class UILevelButton : public UILevelButtonBase {
public:
    Ref<ui::Text> txtLevel;
    Ref<ui::Image> imgBG;
    Ref<ui::Image> imgLock;

    void UpdateState(UserProgress::eLevelState state) override;
    void SetText(int number) override;
    void Fields(FieldReader& f) override;
};

class UIStoryButton : public UILevelButtonBase {
public:
    Ref<ui::Image> imgStory;

    void UpdateState(UserProgress::eLevelState state) override;
    void Fields(FieldReader& f) override;
};

class UIChapterItem : public Component {
public:
    static constexpr float ELEMENT_PREFERRED_HEIGHT_ONE_ROW = 450.0f;
    static constexpr float ELEMENT_PREFERRED_HEIGHT_TWO_ROW = 750.0f;

    std::shared_ptr<Sprite> spriteBackground;
    Ref<GameObject> groupButtonsOne;
    Ref<GameObject> groupButtonsTwo;
    Ref<ui::Text> txtChapter;

    void Setup(const ChapterListSettings::Chapter& ch, LevelButtonCallback callback);
    void UpdateState();
    const std::vector<Ref<UILevelButtonBase>>& Buttons() const { return m_buttons; }

    void Fields(FieldReader& f) override;

private:
    Ref<ui::LayoutElement> m_layoutElement;
    std::vector<Ref<UILevelButtonBase>> m_buttons;
};

class UIPanelLevelList : public UIMenuBase, public IUpdatableView {
public:
    Ref<ui::Button> btnBack;
    std::shared_ptr<Template> itemTemplate;
    Ref<Transform> chapterItemsRoot;
    /// The story button over the tiles: it plays the story `storyName` in the cut scene.
    Ref<UIStoryButton> storyButton;
    std::string storyName;

    std::vector<Ref<UIChapterItem>> activeChapterItems;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;
    void InitView() override { InitView_New(); }
    void UpdateComponents() override;
    void Show(bool immediate);
    void Hide(bool immediate);
    void OnBackButtonPressed() override;
    void OnClickBack() { Hide(false); }
    void OnClickLevelButton(StageType stageType, int number);
    void OnResetProgress() { InitView_New(); }
    /// The end of each of its clips.
    void OnCompleteAnimation() override { m_inAnimation = false; }
    bool InAnimation() const { return m_inAnimation; }

    /// The variant over tiles placed as the panel's children (nothing in the game calls it).
    void InitView_Old();
    void UpdateComponents_Old();

private:
    void InitView_New();
    std::vector<Ref<UIChapterItem>> m_chapters;
    Ref<Animator> m_anim;
    bool m_inAnimation = false;
    bool m_subscribed = false;
};

}  // namespace tp
