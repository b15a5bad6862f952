/*
 * Turns the stored progress and the chapter settings into menu text, chapter tiles and button
 * states, and turns taps back into level loads. Building and refreshing are separate steps:
 * InitView_New creates the tiles and binds levels to their buttons, while UpdateComponents, run by
 * Show, works out which of them may be tapped. A tap passes from the button through the callback
 * it was given in Setup to OnClickLevelButton, which prepares the progress and loads the level.
 * Level numbers are zero-based throughout and gain 1 only when shown.
 */
#include "ui/UIPanelMainMenu.h"

#include "ads/UIAdsWidgets.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Localizator.h"
#include "core/MDebug.h"
#include "core/PrefabManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Haptics.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/UIAnim.h"
#include "ui/UIManager.h"
#include "ui/UIMoneyAnimator.h"
#include "ui/UIPanelMoneyCounter.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelMainMenu);
TP_REGISTER_COMPONENT(UIPanelLevelList);
TP_REGISTER_COMPONENT(UIChapterItem);
TP_REGISTER_COMPONENT(UIChapterGroupBackground);
TP_REGISTER_COMPONENT(UILevelButton);
TP_REGISTER_COMPONENT(UIStoryButton);

namespace {
void Click() {
    Haptics::Light();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
}
// Resources is used only when there is no PrefabManager; a sprite the manager does not deliver is
// not looked up again there. Callers check for null and then keep the old picture or use a
// default.
std::shared_ptr<Sprite> SpriteOf(const std::string& name) {
    if (PrefabManager* p = PrefabManager::Instance()) return p->GetSprite(name);
    return Resources::Load<Sprite>(name);
}
using LS = UserProgress::eLevelState;
}  // namespace

// --- Main menu ---------------------------------------------------------------------------------------

void UIPanelMainMenu::Fields(FieldReader& f) {
    f("moneyAnimator", moneyAnimator);
    f("btnPlay", btnPlay);
    f("btnLevelList", btnLevelList);
    f("btnReef", btnReef);
    f("btnSkins", btnSkins);
    f("txtLevel", txtLevel);
    f("txtPlay", txtPlay);
    f("btnNoAds", btnNoAds);
}

void UIPanelMainMenu::Awake() {
    UIMenuBase::Awake();
    m_anim.Reset(GetComponent<Animator>());
    if (ui::Button* b = btnPlay.Get()) b->onClick.AddListener(this, &UIPanelMainMenu::OnClickPlay);
    if (ui::Button* b = btnLevelList.Get()) b->onClick.AddListener(this, &UIPanelMainMenu::OnClickLevelList);
}

void UIPanelMainMenu::Show() {
    GameManager* gm = GameManager::Instance();
    // Kept in a member because OnClickPlay loads exactly this level, so the menu has to be shown
    // before its play button is used. A value of 4 is shown as level 5.
    m_lvlMax = gm ? gm->UserProgress().GetOpenedLevelMax() : 0;
    if (ui::Text* t = txtLevel.Get()) t->SetText(MDebug::Format(Localizator::Get("level_x"), {std::to_string(m_lvlMax + 1)}));
    if (ui::Text* t = txtPlay.Get()) {
        Transform* pt = t->GetTransform();
        // The old endless pulse must end and the scale return to 1 first; otherwise two tweens
        // would drive the same transform, and the new one would start from a half-grown size.
        m_playPulse.Kill();
        pt->SetLocalScale({1.0f, 1.0f});
        m_playPulse = Tweens::Scale(pt, 1.2f, 2.0f).SetLoops(-1, LoopType::Yoyo).SetTarget(t);
    }
    // OnClickPlay switches the button off, so each Show has to switch it on again.
    if (ui::Button* b = btnPlay.Get()) b->SetInteractable(true);
    UIAnim::Play(m_anim.Get(), "show");
    UpdateNoAdsButton();
}

void UIPanelMainMenu::Hide(bool immediate) {
    UIAnim::Play(m_anim.Get(), "hide", immediate);
    m_playPulse.Kill();
}

void UIPanelMainMenu::UpdateNoAdsButton() {
    if (UIButtonNoAds* b = btnNoAds.Get()) b->UpdateButton();
}

void UIPanelMainMenu::OnBackButtonPressed() {
    UIManager* ui = UIManager::Instance();
    // The exit dialog is offered only while the level list is closed, since the list answers the
    // back button itself by hiding.
    if (ui && IsActive() && !ui->DialogLevelListIsActive()) ui->TryShowDialogExit();
}

void UIPanelMainMenu::OnClickPlay() {
    // Switched off before the load so that a second tap cannot start the level twice.
    if (ui::Button* b = btnPlay.Get()) b->SetInteractable(false);
    Haptics::Light();
    if (GameManager* gm = GameManager::Instance()) gm->LoadLevel(m_lvlMax, GameManager::ePrevScene::MainMenu);
}

void UIPanelMainMenu::OnClickLevelList() {
    Click();
    if (UIManager* ui = UIManager::Instance()) ui->ShowLevelList(false);
}

void UIPanelMainMenu::OnClickSkins() {
    Click();
    if (UIMoneyAnimator* m = moneyAnimator.Get()) m->DontHaveMoney();
}

void UIPanelMainMenu::OnClickReef() {
    Click();
    if (UIMoneyAnimator* m = moneyAnimator.Get()) m->DontHaveMoney();
}

// --- Level buttons -----------------------------------------------------------------------------------

void UILevelButtonBase::Awake() {
    // A button not set in the data is searched among the children, inactive ones included, because
    // unused level buttons are kept switched off.
    if (!btnMain) btnMain.Reset(GetGameObject()->GetComponentInChildren<ui::Button>(true));
    if (ui::Button* b = btnMain.Get()) b->onClick.AddListener(this, &UILevelButtonBase::OnClickButton);
}

void UILevelButtonBase::OnDestroy() {
    // This clears every listener of the button, not just the one added in Awake.
    if (ui::Button* b = btnMain.Get()) b->onClick.RemoveAllListeners();
}

// May be called again on the same button when the list is rebuilt; number, type and callback are
// simply replaced. The state is not touched, so UpdateState has to follow before the button
// reflects its new level.
void UILevelButtonBase::Setup(int idx, StageType levelType, LevelButtonCallback callback) {
    LevelNumber = idx;
    LevelType = levelType;
    m_callback = std::move(callback);
}

void UILevelButtonBase::OnClickButton() {
    Click();
    // The click is felt and heard even on a locked button, but nothing starts. A button whose
    // state was never set is still None and is just as inert.
    if (m_state == LS::None || m_state == LS::Locked) return;
    if (m_callback) m_callback(LevelType, LevelNumber);
}

void UILevelButton::Fields(FieldReader& f) {
    f("txtLevel", txtLevel);
    f("imgBG", imgBG);
    f("imgLock", imgLock);
}

void UILevelButton::UpdateState(LS state) {
    m_state = state;
    // None is stored, which blocks taps, but the button keeps its previous look.
    if (state == LS::None) return;
    bool locked = state == LS::Locked;
    // Number and lock exclude each other: a locked level shows the lock in place of its number.
    // Only Opened gets the active background; locked and passed levels share the normal one.
    if (ui::Text* t = txtLevel.Get()) t->GetGameObject()->SetActive(!locked);
    if (ui::Image* i = imgBG.Get())
        if (auto s = SpriteOf(state == LS::Opened ? "sprites/btn_level_active" : "sprites/btn_level_normal")) i->SetSprite(s);
    if (ui::Image* i = imgLock.Get()) i->GetGameObject()->SetActive(locked);
}

void UILevelButton::SetText(int number) {
    if (ui::Text* t = txtLevel.Get()) t->SetText(std::to_string(number + 1));
}

void UIStoryButton::Fields(FieldReader& f) { f("imgStory", imgStory); }

void UIStoryButton::UpdateState(LS state) {
    m_state = state;
    if (state == LS::None) return;
    if (ui::Image* i = imgStory.Get())
        if (auto s = SpriteOf(state == LS::Locked ? "sprites/level_movie_lock" : "sprites/level_movie")) i->SetSprite(s);
}

// --- Chapter tile ------------------------------------------------------------------------------------

void UIChapterItem::Fields(FieldReader& f) {
    f("spriteBackground", spriteBackground);
    f("groupButtonsOne", groupButtonsOne);
    f("groupButtonsTwo", groupButtonsTwo);
    f("txtChapter", txtChapter);
}

namespace {
// Switches off every button of the row before returning them, so the caller turns on just those it
// fills and none stays visible from an earlier Setup. Inactive children are included, or a reused
// tile would not find the buttons hidden last time. A missing row gives an empty list.
std::vector<UILevelButtonBase*> RowButtons(GameObject* row) {
    std::vector<UILevelButtonBase*> out;
    if (!row) return out;
    for (UILevelButtonBase* b : row->GetComponentsInChildren<UILevelButtonBase>(true)) {
        b->GetGameObject()->SetActive(false);
        out.push_back(b);
    }
    return out;
}
void SetRowBackground(GameObject* row, const std::shared_ptr<Sprite>& sprite) {
    if (!row || !sprite) return;
    if (ui::Image* i = row->GetComponent<ui::Image>()) i->SetSprite(sprite);
}
}  // namespace

// Fills the tile for one chapter and can be run again on a tile already in use. Up to four levels
// go in the first row alone; from five on, the first row takes three and the second the rest, so 5
// levels split into 3 and 2, and 7 into 3 and 4. The order in m_buttons is the order of the
// levels, which is why the first row has to be taken before the second.
void UIChapterItem::Setup(const ChapterListSettings::Chapter& ch, LevelButtonCallback callback) {
    m_buttons.clear();
    if (ui::Text* t = txtChapter.Get())
        t->SetText(MDebug::Format(Localizator::Get("chapter_x"), {std::to_string(ch.Number + 1)}));
    std::shared_ptr<Sprite> bg = ch.ChapterImage.empty() ? nullptr : SpriteOf(ch.ChapterImage);
    // A chapter without a picture, or with one that does not load, falls back to the tile's own
    // background.
    if (!bg) bg = spriteBackground;
    SetRowBackground(groupButtonsOne.Get(), bg);
    SetRowBackground(groupButtonsTwo.Get(), bg);
    m_layoutElement.Reset(GetComponent<ui::LayoutElement>());
    UIAnim::SetActive(groupButtonsOne.Get(), true);
    const size_t levels = ch.Levels.size();
    auto takeFirstRow = [&](size_t limit) {
        for (UILevelButtonBase* b : RowButtons(groupButtonsOne.Get())) {
            // The limit counts the buttons collected so far. Breaking out early is harmless,
            // because RowButtons has already switched off the whole row.
            if (m_buttons.size() >= limit) break;
            if (dynamic_cast<UIStoryButton*>(b)) continue;  // story buttons of the first row never hold levels
            b->GetGameObject()->SetActive(true);
            m_buttons.emplace_back(b);
        }
    };
    if (levels <= 4) {
        UIAnim::SetActive(groupButtonsTwo.Get(), false);
        if (ui::LayoutElement* le = m_layoutElement.Get()) le->SetPreferredHeight(ELEMENT_PREFERRED_HEIGHT_ONE_ROW);
        takeFirstRow(levels);
    } else {
        UIAnim::SetActive(groupButtonsTwo.Get(), true);
        if (ui::LayoutElement* le = m_layoutElement.Get()) le->SetPreferredHeight(ELEMENT_PREFERRED_HEIGHT_TWO_ROW);
        std::vector<UILevelButtonBase*> second = RowButtons(groupButtonsTwo.Get());
        takeFirstRow(3);
        for (UILevelButtonBase* b : second) {
            if (m_buttons.size() >= levels) break;
            b->GetGameObject()->SetActive(true);
            m_buttons.emplace_back(b);
        }
    }
    // Levels beyond the available buttons cannot be reached from this tile, so the gap is logged
    // while the others are still set up.
    if (m_buttons.size() < levels)
        Log::Error("UI CHAPTER ITEM: chapter " + std::to_string(ch.Number) + " has " + std::to_string(levels) +
                   " levels but its tile only " + std::to_string(m_buttons.size()) + " buttons");
    // Both fill loops stop at the level count, so i is always a valid index into ch.Levels.
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        UILevelButtonBase* b = m_buttons[i].Get();
        if (!b) continue;
        b->Setup(ch.Levels[i].Number, StageType::GameLevel, callback);
        b->SetText(ch.Levels[i].Number);
    }
}

// Works out the state of each button from the stored progress and the level data. A level with no
// description, no stage or no scene name in its first stage is locked whatever the progress says,
// since there is nothing to load. A stored Opened counts only for the first level of a chapter:
// with LevelInChapter 0 it stays open, with 2 it is shown locked. Any other stored state passes
// through unchanged.
void UIChapterItem::UpdateState() {
    GameManager* gm = GameManager::Instance();
    ChapterListSettings* chapters = gm ? gm->ChapterSettings() : nullptr;
    LevelDescListSettings* descs = gm ? gm->LevelDescSettings() : nullptr;
    for (const Ref<UILevelButtonBase>& ref : m_buttons) {
        UILevelButtonBase* b = ref.Get();
        if (!b) continue;
        int idx = b->LevelNumber;
        auto info = chapters ? chapters->GetLevelInfo(idx) : nullptr;
        const ChapterListSettings::ChapterLevel* level = chapters ? chapters->GetLevel(idx) : nullptr;
        const LevelDescription* desc = (descs && level) ? descs->GetLevel(level->Name) : nullptr;
        LS stored = gm ? gm->UserProgress().GetLevelState(idx) : LS::None;
        LS state;
        if (!desc || desc->Stages.empty() || desc->Stages.front().SceneName.empty() || stored == LS::None)
            state = LS::Locked;
        else if (stored == LS::Opened && info && info->LevelInChapter != 0)
            state = LS::Locked;
        else
            state = stored;
        b->UpdateState(state);
    }
}

// --- Level list --------------------------------------------------------------------------------------

void UIPanelLevelList::Fields(FieldReader& f) {
    f("btnBack", btnBack);
    f("itemTemplate", itemTemplate);
    f("chapterItemsRoot", chapterItemsRoot);
    f("storyButton", storyButton);
    f("storyName", storyName);
}

void UIPanelLevelList::Awake() {
    UIMenuBase::Awake();
    m_anim.Reset(GetComponent<Animator>());
    if (ui::Button* b = btnBack.Get()) b->onClick.AddListener(this, &UIPanelLevelList::OnClickBack);
    if (GameManager* gm = GameManager::Instance()) {
        gm->UserProgress().OnResetProgressEvent.Add(this, &UIPanelLevelList::OnResetProgress);
        // Remembered so that OnDestroy removes the handler only if it was really added.
        m_subscribed = true;
    }
}

void UIPanelLevelList::OnDestroy() {
    if (!m_subscribed) return;
    if (GameManager* gm = GameManager::Instance()) gm->UserProgress().OnResetProgressEvent.Remove(this, &UIPanelLevelList::OnResetProgress);
}

// Brings the number of tiles in line with the chapters, reusing those that exist, then binds each
// tile to the chapter of the same index. It runs at start-up and after a progress reset. It sets
// no button states; those follow with UpdateComponents.
void UIPanelLevelList::InitView_New() {
    GameManager* gm = GameManager::Instance();
    ChapterListSettings* settings = gm ? gm->ChapterSettings() : nullptr;
    // Stands in for missing settings, so the code below runs unchanged and removes all tiles. It
    // is static because a reference to it is held.
    static const std::vector<ChapterListSettings::Chapter> kNone;
    const auto& chapters = settings ? settings->Chapters : kNone;
    World* w = World::Current();
    // Tiles destroyed elsewhere must go first; otherwise they would count as present and leave
    // holes in the list.
    std::erase_if(activeChapterItems, [](const Ref<UIChapterItem>& r) { return !r; });
    while (activeChapterItems.size() < chapters.size()) {
        GameObject* go = (itemTemplate && w) ? w->Instantiate(*itemTemplate, chapterItemsRoot.Get()) : nullptr;
        UIChapterItem* item = go ? go->GetComponent<UIChapterItem>() : nullptr;
        if (!item) {
            Log::Error("UI PANEL LEVEL LIST: no chapter tile template; the list stays short");
            if (go) Destroy(go);
            // The list did not grow in this round, so without the break the loop would never end.
            break;
        }
        activeChapterItems.emplace_back(item);
    }
    // Surplus tiles go from the end, which leaves the remaining tiles at the index of their
    // chapter.
    while (activeChapterItems.size() > chapters.size()) {
        if (UIChapterItem* last = activeChapterItems.back().Get()) Destroy(last->GetGameObject());
        activeChapterItems.pop_back();
    }
    // The callback is stored in the buttons, so it holds a Ref instead of the bare pointer and
    // checks it on each tap in case the panel is gone.
    Ref<UIPanelLevelList> self(this);
    auto callback = [self](StageType type, int number) {
        if (UIPanelLevelList* me = self.Get()) me->OnClickLevelButton(type, number);
    };
    if (UIStoryButton* s = storyButton.Get()) s->Setup(0, StageType::StoryMovie, callback);
    for (size_t i = 0; i < activeChapterItems.size(); ++i) {
        UIChapterItem* item = activeChapterItems[i].Get();
        if (!item) continue;
        // A chapter without levels has nothing to show.
        bool present = !chapters[i].Levels.empty();
        item->GetGameObject()->SetActive(present);
        if (present) item->Setup(chapters[i], callback);
    }
}

void UIPanelLevelList::UpdateComponents() {
    if (UIStoryButton* s = storyButton.Get()) s->UpdateState(storyName.empty() ? LS::Locked : LS::Opened);
    for (const Ref<UIChapterItem>& r : activeChapterItems)
        if (UIChapterItem* item = r.Get()) item->UpdateState();
}

// Works with the tiles already under the panel and never creates one: tiles beyond the number of
// chapters are hidden, and with no settings all of them are. Unlike InitView_New, it keeps a
// chapter without levels visible.
void UIPanelLevelList::InitView_Old() {
    m_chapters.clear();
    GameManager* gm = GameManager::Instance();
    ChapterListSettings* settings = gm ? gm->ChapterSettings() : nullptr;
    Ref<UIPanelLevelList> self(this);
    auto callback = [self](StageType type, int number) {
        if (UIPanelLevelList* me = self.Get()) me->OnClickLevelButton(type, number);
    };
    int i = 0;
    for (UIChapterItem* item : GetGameObject()->GetComponentsInChildren<UIChapterItem>(true)) {
        m_chapters.emplace_back(item);
        bool present = settings && i < static_cast<int>(settings->Chapters.size());
        item->GetGameObject()->SetActive(present);
        if (present) item->Setup(settings->Chapters[static_cast<size_t>(i)], callback);
        ++i;
    }
}

void UIPanelLevelList::UpdateComponents_Old() {
    for (const Ref<UIChapterItem>& r : m_chapters)
        if (UIChapterItem* item = r.Get()) item->UpdateState();
}

void UIPanelLevelList::Show(bool immediate) {
    // The states are refreshed before the clip starts, so progress made since the last Show is
    // visible from its first frame.
    UpdateComponents();
    m_inAnimation = true;
    UIAnim::Play(m_anim.Get(), "show", immediate);
}

void UIPanelLevelList::Hide(bool immediate) {
    // Stays set until OnCompleteAnimation clears it; until then the back button is ignored.
    m_inAnimation = true;
    UIAnim::Play(m_anim.Get(), immediate ? "idle" : "hide");
}

void UIPanelLevelList::OnBackButtonPressed() {
    if (!m_inAnimation) Hide(false);
}

void UIPanelLevelList::OnClickLevelButton(StageType stageType, int number) {
    GameManager* gm = GameManager::Instance();
    if (stageType == StageType::StoryMovie) {
        // The story plays in the cut scene, which comes back to this list.
        if (gm && !storyName.empty()) gm->LoadCutScene(storyName);
        return;
    }
    ChapterListSettings* chapters = gm ? gm->ChapterSettings() : nullptr;
    auto info = chapters ? chapters->GetLevelInfo(number) : nullptr;
    // Checked before anything is changed, so an unknown number leaves coins and answers as they
    // were.
    if (!gm || !info) {
        Log::Error("UI PANEL LEVEL LIST: no level " + std::to_string(number) + " in the chapter list");
        return;
    }
    gm->UserProgress().SetMoney(0);
    if (UIManager* ui = UIManager::Instance())
        if (UIPanelMoneyCounter* c = ui->MoneyCounter()) c->SetCounterBonus(2.0f, -1);
    gm->UserProgress().ResetAnswer(info->ChapterNumber);
    // The LoadLevel call below takes no number, so the level has to be set up first.
    gm->SetupCurrentLevel(number, true);
    gm->LoadLevel(GameManager::ePrevScene::MainMenu);
}

}  // namespace tp
