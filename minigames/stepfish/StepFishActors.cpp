/*
 * Plays out the turns of the step fish game: a click on a slot or the chest sends the fish there
 * through a chain of tweens, and on arrival it eats, is eaten or wins. The _canMove flag shuts out
 * further clicks while a turn is under way. Points changes reach the labels through handlers, wins
 * and losses go out as static events of Fish, and sounds and vibration pass through the static
 * events of Effects to EffectsPlayer. Fish, DotLine and Cam each register a current instance,
 * which the others look up and check for null.
 */
#include "minigames/stepfish/StepFishActors.h"

#include <cmath>
#include <numbers>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Localizator.h"
#include "minigames/stepfish/LevelProcessorStepFish.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/Haptics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Selectable.h"

namespace tp::StepFish {

static ComponentRegistration<Fish> g_fishRegistration("StepFish.Fish");
static ComponentRegistration<Chest> g_chestRegistration("StepFish.Chest");
static ComponentRegistration<DotLine> g_dotLineRegistration("StepFish.DotLine");
static ComponentRegistration<Cam> g_camRegistration("StepFish.Cam");
static ComponentRegistration<FishSkin> g_fishSkinRegistration("StepFish.FishSkin");
static ComponentRegistration<FishSkinRandomizer> g_skinRandomizerRegistration("StepFish.FishSkinRandomizer");
static ComponentRegistration<PointsText> g_pointsTextRegistration("StepFish.PointsText");
static ComponentRegistration<Canvas> g_canvasRegistration("StepFish.Canvas");
static ComponentRegistration<RowsLabel> g_rowsLabelRegistration("StepFish.RowsLabel");
static ComponentRegistration<EffectsPlayer> g_effectsPlayerRegistration("StepFish.EffectsPlayer");

namespace {
// The current instances. Each object registers itself in Awake and in OnDestroy clears the entry
// only if it still holds that object, so a replacement that woke earlier is not lost when the old
// one goes.
Ref<Fish> g_fish;
Ref<DotLine> g_dotLine;
Ref<Cam> g_cam;

/// Degrees from the x axis to `d`, counter-clockwise positive.
float AngleOf(Vec2 d) { return std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>; }

void Raise(const Event<>& e) {
    if (e.HasSubscribers()) e.Invoke();
}

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty: it would match everywhere and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}
}  // namespace

// --- Effects -----------------------------------------------------------------------------------------

void Effects::Sound(SoundType type) {
    // Without a subscriber the request is dropped, so the game code need not know whether an
    // EffectsPlayer exists.
    if (OnSoundPlay.HasSubscribers()) OnSoundPlay.Invoke(type);
}
void Effects::Taptic(TapticType type) {
    if (OnTaptic.HasSubscribers()) OnTaptic.Invoke(type);
}
void Effects::PlayEatSound() {
    Sound(SoundType::Eat);
    TapticMedium();
}
void Effects::PlayBurstBubbleSound() {
    Sound(SoundType::BubbleBurst);
    TapticLight();
}
void Effects::PlayOpenChestSound() {
    Sound(SoundType::ChestOpen);
    TapticLight();
}
void Effects::PlayLoseSound() {
    Sound(SoundType::GameLose);
    TapticLight();
}
void Effects::TapticLight() { Taptic(TapticType::Light); }
void Effects::TapticMedium() { Taptic(TapticType::Medium); }

// --- Fish --------------------------------------------------------------------------------------------

Fish* Fish::Instance() { return g_fish.Get(); }

void Fish::Fields(FieldReader& f) {
    f("_meshHolder", _meshHolder);
    f("_eatEffect", _eatEffect);
    f("_levelUpEffect", _levelUpEffect);
    f("_pointsOnStart", _pointsOnStart);
}

void Fish::Awake() {
    g_fish = this;
    _canMove = true;
    _animation = GetComponentInChildren<SkeletonAnimation>(true);
    m_points = _pointsOnStart;
    // Handlers added later miss this first raise, which is why PointsText also refreshes itself
    // once when it subscribes.
    RaisePointsChange();
    startPosition = GetTransform()->Position();
    UpdateScale();
}

void Fish::OnDestroy() {
    if (g_fish.Get() == this) g_fish.Reset();
}

// Other slots need strictly fewer points than the fish: with 5 points it eats a 4, but a slot with
// 5 eats the fish.
bool Fish::CanEat(SlotType type, int slotPoints, int points) { return type == SlotType::Bubble || slotPoints < points; }

// Makes the fish the tween's target, which is how KillAll(this) in Restart finds it. Steps of a
// turn that must not survive a restart go through here or through After.
void Fish::Own(Tween t) { t.SetTarget(this); }

void Fish::After(float seconds, std::function<void()> fn) { Own(Tweens::DelayedCall(seconds, std::move(fn), false)); }

void Fish::RaisePointsChange() { Raise(OnPointsChange); }

Event<>::HandlerId Fish::AddPointsChangeHandler(std::function<void()> handler) {
    return OnPointsChange.Add(std::move(handler));
}

void Fish::RemovePointsChangeHandler(Event<>::HandlerId id) { OnPointsChange.Remove(id); }

void Fish::PlayAnimation(const std::string& name, float speed) {
    SkeletonAnimation* s = _animation.Get();
    if (!s) return;
    s->SetTimeScale(speed);
    s->SetAnimation(name, true);
}

void Fish::UpdateScale() {
    // A scale change still running would pull against the new one, so it is ended first.
    m_scaleTween.Kill();
    m_scaleTween = Tweens::Scale(GetTransform(), ScaleForPoints(m_points), 0.2f).SetEase(Ease::OutBack).SetTarget(this);
}

void Fish::Restart() {
    // Whatever the last attempt still had under way (a meal, a fall) ends here.
    Tweens::KillAll(this);
    // The kill can stop a turn halfway, so the mesh is straightened directly.
    if (Transform* mesh = _meshHolder.Get()) mesh->SetRotation(0.0f);
    _canMove = true;
    _currentRow = 0;
    m_points = _pointsOnStart;
    RaisePointsChange();
    GetTransform()->SetPosition(startPosition);
    PlayAnimation("fish_idle", 1.0f);
    // Must follow KillAll, which would end this tween as well. It also brings back a fish that had
    // shrunk to nothing when it was eaten.
    UpdateScale();
}

// Turns the fish's mesh, and the slot's if one is given, to the same angle within the 0.3 s that
// the click handlers wait before the swim. A target straight above gives 90 degrees.
void Fish::TurnTowards(Vec2 target, Transform* alsoTurn) {
    float a = AngleOf(target - GetTransform()->Position());
    if (Transform* mesh = _meshHolder.Get()) Own(Tweens::Rotate(mesh, a, 0.3f).SetEase(Ease::Linear));
    if (alsoTurn) Tweens::Rotate(alsoTurn, a, 0.3f).SetEase(Ease::Linear);
}

void Fish::ClickOnSlot(Slot* slot) {
    if (!slot || !_canMove) return;
    StepFish::Row* row = slot->ParentRow();
    // Rows at or behind the fish are refused: with _currentRow 1, a slot of row 1 is ignored and
    // one of row 2 is accepted.
    if (!row || _currentRow >= row->RowId()) return;
    _canMove = false;
    Vec2 at = slot->GetTransform()->Position();
    TurnTowards(at, slot->Rotateable() ? slot->MeshHolder() : nullptr);
    // The line starts at the target and ends at the fish, so during the swim only its length has
    // to shrink.
    if (DotLine* line = DotLine::Instance()) line->Show(at, GetTransform()->Position());
    // The slot may be destroyed during the turn, so a Ref is kept and looked up again when the
    // delay is over.
    Ref<Slot> ref(slot);
    After(0.3f, [this, ref] { MoveToSlot(ref); });
}

void Fish::ClickOnChest(Chest* chest) {
    if (!chest || !_canMove) return;
    _canMove = false;
    Vec2 at = chest->GetTransform()->Position();
    TurnTowards(at, nullptr);
    if (DotLine* line = DotLine::Instance()) line->Show(at, GetTransform()->Position());
    Ref<Chest> ref(chest);
    After(0.3f, [this, ref] { MoveToChest(ref); });
}

// Decides the outcome before the swim and carries it into the callbacks, so animation and result
// agree. Timed from here, the loser starts shrinking at 0.7 s, the bite of a fish slot sounds at
// 0.8 s, and at 1.0 s the loser is gone and the fish has arrived.
void Fish::MoveToSlot(Ref<Slot> ref) {
    Slot* slot = ref.Get();
    if (!slot) {
        // With no target left the click is taken back: input opens again and no row is counted.
        _canMove = true;
        return;
    }
    bool win = CanEat(slot->GetSlotType(), slot->Points(), m_points);
    bool fishSlot = slot->GetSlotType() == SlotType::Fish;
    Vec2 at = slot->GetTransform()->Position();
    if (win) {
        PlayAnimation("fish_eating", 1.8f);
        Tweens::Scale(slot->GetTransform(), 0.0f, 0.3f).SetDelay(0.7f);
    } else {
        PlayAnimation("fish_swimming_tile", 1.0f);
        Own(Tweens::Scale(GetTransform(), 0.0f, 0.3f).SetDelay(0.7f));
        slot->PlayEatAnimation(1.0f);
    }
    if (fishSlot) {
        // The bite is heard whoever eats whom.
        After(0.8f, [this, at] {
            SpawnEffect(_eatEffect, at);
            Effects::PlayEatSound();
        });
    } else {
        // Fires 0.2 s after arrival, so the position is read inside the callback, not when it is
        // scheduled.
        After(1.2f, [this] { SpawnEffect(_levelUpEffect, GetTransform()->Position()); });
    }
    Own(Tweens::Move(GetTransform(), at, 1.0f)
            .SetEase(Ease::Linear)
            .OnUpdate([this] {
                if (DotLine* line = DotLine::Instance()) line->UpdateLenght(GetTransform()->Position());
            })
            .OnComplete([this, ref, win] {
                Slot* s = ref.Get();
                if (win) {
                    if (!s) {
                        EndTurn();
                        return;
                    }
                    // Eat reads the slot's points and type, so it has to run before the slot dies.
                    Eat(s);
                    s->Die();
                } else {
                    Die();
                    // Die leaves m_points alone, so the winning slot receives the points the fish
                    // had when it was caught.
                    if (s) s->EatFish(m_points);
                }
            }));
}

// Adds the slot's points (5 and 3 make 8), lets the labels and the size follow, and has the next
// row spawned while the camera moves. Clicks stay shut until EndTurn, 0.5 s later.
void Fish::Eat(Slot* slot) {
    m_points += slot->Points();
    RaisePointsChange();
    UpdateScale();
    RowGenerator* generator = RowGenerator::Instance();
    if (generator) generator->SpawnNextRow();
    if (slot->GetSlotType() == SlotType::Bubble) Effects::PlayBurstBubbleSound();
    if (Transform* mesh = _meshHolder.Get()) Own(Tweens::Rotate(mesh, 0.0f, 0.5f));
    float rowSpace = generator ? generator->RowSpace() : 3.0f;
    // EndTurn has not counted this row yet, hence the + 1: with a spacing of 3, eating in row 1
    // moves the camera to x = 3 and eating in row 2 to x = 6.
    if (Cam* cam = Cam::Instance()) cam->Move(rowSpace * static_cast<float>(_currentRow + 1), 0.5f);
    After(0.5f, [this] { EndTurn(); });
}

// Opening input and counting the row happen together, so a new click is judged against the row the
// fish now stands in.
void Fish::EndTurn() {
    PlayAnimation("fish_idle", 1.0f);
    _canMove = true;
    ++_currentRow;
}

// Leaves _canMove false, so an eaten fish takes no clicks until Restart. The loss is announced 1 s
// later through an owned call, which a Restart within that second cancels.
void Fish::Die() {
    SpawnEffect(_eatEffect, GetTransform()->Position());
    After(1.0f, [] {
        Effects::PlayLoseSound();
        Raise(OnGameLose);
    });
}

// There is nothing to compare at the chest, so arriving wins. EndTurn is not called on this path:
// once the swim has begun, clicks stay shut until Restart.
void Fish::MoveToChest(Ref<Chest> ref) {
    Chest* chest = ref.Get();
    if (!chest) {
        _canMove = true;
        return;
    }
    PlayAnimation("fish_swimming_tile", 1.0f);
    Own(Tweens::Move(GetTransform(), chest->FishPosition(), 1.0f)
            .SetEase(Ease::Linear)
            .OnUpdate([this] {
                if (DotLine* line = DotLine::Instance()) line->UpdateLenght(GetTransform()->Position());
            })
            .OnComplete([this, ref] {
                if (DotLine* line = DotLine::Instance()) line->Hide();
                if (Chest* c = ref.Get()) c->Open();
                Win();
            }));
}

void Fish::Win() {
    PlayAnimation("fish_winner_tile", 1.0f);
    if (Transform* mesh = _meshHolder.Get()) Own(Tweens::Rotate(mesh, 0.0f, 0.5f));
    // Leaves 2 s for the winning animation. Counted from the click on the chest, the event comes
    // after 0.3 + 1 + 2 = 3.3 s.
    After(2.0f, [] { Raise(OnGameWin); });
}

void Fish::SpawnEffect(const std::shared_ptr<Template>& effect, Vec2 position) {
    // An unassigned effect is simply skipped. A spawned copy gets its own 5 s lifetime from the
    // world and does not depend on the fish's tweens.
    if (!effect) return;
    World* w = World::Current();
    if (GameObject* go = w->Instantiate(*effect)) {
        go->GetTransform()->SetPosition(position);
        w->Destroy(go, 5.0f);
    }
}

// --- Chest -------------------------------------------------------------------------------------------

void Chest::Fields(FieldReader& f) { f("_fishPosition", _fishPosition); }

void Chest::Awake() { _animation = GetComponentInChildren<SkeletonAnimation>(true); }

// _fishPosition is an offset from the chest, so the stopping place moves along with it.
Vec2 Chest::FishPosition() const { return GetTransform()->Position() + _fishPosition; }

void Chest::Open() {
    m_open = true;
    if (SkeletonAnimation* s = _animation.Get()) s->SetAnimation("idle_reward", false);
    Effects::PlayOpenChestSound();
}

void Chest::OnPointerClick(PointerEventData&) {
    if (Fish* fish = Fish::Instance()) fish->ClickOnChest(this);
}

// --- DotLine -----------------------------------------------------------------------------------------

DotLine* DotLine::Instance() { return g_dotLine.Get(); }

void DotLine::Fields(FieldReader& f) { f("_sr", _sr); }

void DotLine::Awake() {
    // Registered before Hide switches the object off, so that Show can still reach it through
    // Instance() and switch it on again.
    g_dotLine = this;
    if (!_sr) _sr = GetComponent<SpriteRenderer>();
    Hide();
}

void DotLine::OnDestroy() {
    if (g_dotLine.Get() == this) g_dotLine.Reset();
}

// `p1` is the fixed end and `p2` the moving one. From (3, 4) to (0, 0) the sprite becomes 5 long
// and turns to about -127 degrees; its height is kept.
void DotLine::Show(Vec2 p1, Vec2 p2) {
    GetGameObject()->SetActive(true);
    GetTransform()->SetPosition(p1);
    Vec2 d = p2 - p1;
    GetTransform()->SetRotation(AngleOf(d));
    if (SpriteRenderer* sr = _sr.Get()) sr->SetSize({d.Length(), sr->Size().y});
}

void DotLine::UpdateLenght(Vec2 endPoint) {
    if (SpriteRenderer* sr = _sr.Get())
        sr->SetSize({(endPoint - GetTransform()->Position()).Length(), sr->Size().y});
}

void DotLine::Hide() { GetGameObject()->SetActive(false); }

float DotLine::Length() const {
    SpriteRenderer* sr = _sr.Get();
    return sr ? sr->Size().x : 0.0f;
}

// --- Cam ---------------------------------------------------------------------------------------------

Cam* Cam::Instance() { return g_cam.Get(); }

void Cam::Fields(FieldReader& f) { f("_size", _size); }

void Cam::Awake() {
    g_cam = this;
    // _size acts as a world width: multiplied by height over width and halved, it gives half the
    // visible height. With _size 9 on a 1080 by 1920 screen the result is 9 * 1920 / 1080 * 0.5 =
    // 8. A width of 0 is left out to avoid the division.
    int w = Application::ScreenWidth(), h = Application::ScreenHeight();
    if (Camera* cam = GetComponent<Camera>(); cam && w > 0)
        cam->SetOrthographicSize(_size * static_cast<float>(h) / static_cast<float>(w) * 0.5f);
}

void Cam::OnDestroy() {
    if (g_cam.Get() == this) g_cam.Reset();
}

void Cam::Move(float x, float time) {
    // Ended even for a jump, because a slide still running would carry the camera away from the
    // new position.
    m_move.Kill();
    if (time <= 0.0f) {
        Vec2 p = GetTransform()->Position();
        GetTransform()->SetPosition({x, p.y});
        return;
    }
    m_move = Tweens::MoveX(GetTransform(), x, time).SetEase(Ease::Linear);
}

// --- Skins -------------------------------------------------------------------------------------------

void FishSkin::Fields(FieldReader& f) {
    f("_skins", _skins);
    f("_eatAnimation", _eatAnimation);
    f("_skeleton", _skeleton);
}

void FishSkin::Start() {
    SkeletonAnimation* s = _skeleton.Get();
    if (!s) s = GetComponent<SkeletonAnimation>();
    _skeleton = s;
    if (!s) return;
    if (!_skins.empty()) {
        // The result is used directly as an index, so Range must leave out its upper bound. An
        // empty list is ruled out above.
        s->SetSkin(_skins[static_cast<size_t>(Random::Range(0, static_cast<int>(_skins.size())))]);
        s->SetToSetupPose();
    }
    if (Slot* slot = GetComponentInParent<Slot>(true)) {
        StepFish::Row* row = slot->ParentRow();
        // Odd rows start at -5, others and slots without a row at -1, and the slot id is
        // subtracted: slot 2 gets -7 in row 1 and -3 in row 2. Neighbouring rows stay in separate
        // bands as long as ids run from 0 to 3.
        int base = row && row->RowId() % 2 != 0 ? -5 : -1;
        s->SetSortingOrder(base - slot->Id());
    }
}

void FishSkin::PlayEatAnimation(float moveTime) {
    // A new request replaces one that is still waiting.
    StopAllCoroutines();
    // The bite is started 1.5 s ahead of the end of the move: a move of 2 s waits 0.5 s, while 1 s
    // gives -0.5, which EatLater turns into a start on the next frame.
    StartCoroutine(EatLater(moveTime - 1.5f));
}

Task FishSkin::EatLater(float delay) {
    if (delay > 0.0f)
        co_await WaitForSeconds(delay);
    else
        co_await NextFrame();
    // Looked up only after the wait, since the request may come before Start has filled _skeleton
    // and the skeleton may disappear meanwhile.
    SkeletonAnimation* s = _skeleton.Get();
    if (!s) s = GetComponent<SkeletonAnimation>();
    if (!s) co_return;
    s->SetTimeScale(0.45f);
    s->SetAnimation(_eatAnimation, false);
}

void FishSkinRandomizer::Fields(FieldReader& f) { f("_skins", _skins); }

void FishSkinRandomizer::Awake() {
    if (_skins.empty()) return;
    const std::shared_ptr<Template>& skin = _skins[static_cast<size_t>(Random::Range(0, static_cast<int>(_skins.size())))];
    if (!skin) return;
    Slot* slot = GetComponent<Slot>();
    // On a slot the skin hangs under the mesh holder, so it turns with the mesh when the fish
    // approaches; elsewhere it hangs under this object.
    World::Current()->Instantiate(*skin, slot ? slot->MeshHolder() : GetTransform());
}

// --- PointsText --------------------------------------------------------------------------------------

void PointsText::Fields(FieldReader& f) { f("_showPlus", _showPlus); }

std::string PointsText::Format(int points, bool showPlus) { return (showPlus ? "+" : "") + std::to_string(points); }

void PointsText::Start() {
    _text = GetComponent<SpriteRenderer>();
    _pointable = GetComponentInParent<IPointable>(true);
    // The interface pointer alone cannot tell whether its object still exists. The component
    // behind it is kept too, and OnDestroy tests it before unsubscribing.
    m_pointableOwner = dynamic_cast<Component*>(_pointable);
    if (!_pointable) {
        Log::Warning("STEP FISH POINTS TEXT: nothing with points above " + GetGameObject()->Name());
        return;
    }
    m_subscription = _pointable->AddPointsChangeHandler([this] { Refresh(); });
    // The handler reports only later changes, so the present value is drawn here.
    Refresh();
}

void PointsText::OnDestroy() {
    if (_pointable && m_pointableOwner) _pointable->RemovePointsChangeHandler(m_subscription);
    _pointable = nullptr;
}

void PointsText::Refresh() {
    if (SpriteRenderer* t = _text.Get(); t && _pointable) t->SetLabel(Format(_pointable->GetPoints(), _showPlus));
}

// --- Canvas ------------------------------------------------------------------------------------------

void Canvas::Fields(FieldReader& f) {
    f("_winPanel", _winPanel);
    f("_losePanel", _losePanel);
    f("btnReset", btnReset);
}

void Canvas::Awake() {
    Fish::OnGameWin.Add(this, &Canvas::OnGameWin);
    Fish::OnGameLose.Add(this, &Canvas::OnGameLose);
    if (ui::Button* b = btnReset.Get()) b->onClick.AddListener(this, &Canvas::OnResetBtnClick);
}

void Canvas::OnDestroy() {
    Fish::OnGameWin.Remove(this, &Canvas::OnGameWin);
    Fish::OnGameLose.Remove(this, &Canvas::OnGameLose);
}

void Canvas::OnGameWin() {
    if (GameObject* p = _winPanel.Get()) p->SetActive(true);
}

void Canvas::OnGameLose() {
    if (GameObject* p = _losePanel.Get()) p->SetActive(true);
}

// Restarts the level unless the processor has already reported the stage failed; the level flow is
// then restarting it, and a second request would collide with that. Without a processor in the
// scene the restart goes ahead.
void Canvas::OnResetBtnClick() {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        Log::Warning("STEP FISH CANVAS: no game manager to restart the level");
        return;
    }
    LevelProcessorStepFish* processor = FindObjectOfType<LevelProcessorStepFish>();
    if (processor && processor->IsStageFailed()) {
        Log::Info("STEP FISH CANVAS: the level flow is restarting the level already");
        return;
    }
    gm->RestartLevel(false);
}

// --- RowsLabel ---------------------------------------------------------------------------------------

void RowsLabel::Fields(FieldReader& f) { f("label", label); }

// `rowsPassed` counts from 0 and the text from 1: with 5 rows, 0 passed shows row 1 of 5 and 4
// passed shows row 5 of 5. At 5 passed only the chest is left and its text is used.
std::string RowsLabel::Text(int rowsPassed, int rowCount) {
    if (rowsPassed >= rowCount) return Localizator::Get("stepfish_open_chest");
    std::string text = Localizator::Get("stepfish_row_x_of_y");
    text = ReplaceAll(text, "{0}", std::to_string(rowsPassed + 1));
    return ReplaceAll(text, "{1}", std::to_string(rowCount));
}

void RowsLabel::Update() {
    SpriteRenderer* sr = label.Get();
    Fish* fish = Fish::Instance();
    RowGenerator* generator = RowGenerator::Instance();
    if (!sr || !fish || !generator) return;
    std::string text = Text(fish->CurrentRow(), generator->Level().RowCount());
    // The text is rebuilt on each update but assigned only when it differs, so an unchanged label
    // is left alone.
    if (sr->Label() != text) sr->SetLabel(text);
}

// --- EffectsPlayer -----------------------------------------------------------------------------------

void EffectsPlayer::Fields(FieldReader& f) {
    f("eatSound", eatSound);
    f("bubbleSound", bubbleSound);
    f("chestSound", chestSound);
    f("loseSound", loseSound);
}

// The events of Effects are static and outlast this component, so OnDestroy has to remove both
// handlers again.
void EffectsPlayer::Awake() {
    Effects::OnSoundPlay.Add(this, &EffectsPlayer::OnSound);
    Effects::OnTaptic.Add(this, &EffectsPlayer::OnTaptic);
}

void EffectsPlayer::OnDestroy() {
    Effects::OnSoundPlay.Remove(this, &EffectsPlayer::OnSound);
    Effects::OnTaptic.Remove(this, &EffectsPlayer::OnTaptic);
}

void EffectsPlayer::OnSound(SoundType type) {
    AudioManager* audio = AudioManager::Instance();
    // Without an audio manager the sound is skipped; vibration takes its own path through OnTaptic
    // and still works.
    if (!audio) return;
    switch (type) {
        case SoundType::Eat: audio->PlaySoundMisc(eatSound); break;
        case SoundType::BubbleBurst: audio->PlaySoundMisc(bubbleSound); break;
        case SoundType::ChestOpen: audio->PlaySoundMisc(chestSound); break;
        case SoundType::GameLose: audio->PlaySoundMisc(loseSound); break;
    }
}

void EffectsPlayer::OnTaptic(TapticType type) {
    switch (type) {
        case TapticType::Light: Haptics::Light(); break;
        case TapticType::Medium: Haptics::Medium(); break;
        case TapticType::Heavy: Haptics::Heavy(); break;
    }
}

}  // namespace tp::StepFish
