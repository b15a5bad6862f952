#pragma once
/// The actors of the step fish game: the player's fish, which carries the game's rule (it eats a
/// bubble or a fish with strictly fewer points, and any other fish eats it); the chest at the end
/// of the rows; the dotted aiming line; the side-scrolling camera; the skins of the slot fish; the
/// points labels; the sound and haptic requests; and the game's own win and lose panels.
#include <memory>
#include <string>
#include <vector>

#include "minigames/stepfish/StepFishBoard.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystemHandlers.h"

namespace tp {
class Camera;
class SkeletonAnimation;
class SpriteRenderer;
class Template;
namespace ui {
class Button;
}
}  // namespace tp

namespace tp::StepFish {

enum class SoundType { Eat = 0, BubbleBurst = 1, ChestOpen = 2, GameLose = 3 };
enum class TapticType { Light = 0, Medium = 1, Heavy = 2 };

/// Sound and haptic requests of the game; each raises its event only when someone listens.
class Effects {
public:
    static inline Event<SoundType> OnSoundPlay;
    static inline Event<TapticType> OnTaptic;

    static void PlayEatSound();
    static void PlayBurstBubbleSound();
    static void PlayOpenChestSound();
    static void PlayLoseSound();
    static void TapticLight();
    static void TapticMedium();

private:
    static void Sound(SoundType type);
    static void Taptic(TapticType type);
};

class Chest;

/// The player's fish.
class Fish : public Component, public IPointable {
public:
    /// The two outcomes; every subscriber removes its handler when it is destroyed.
    static inline Event<> OnGameWin;
    static inline Event<> OnGameLose;

    Ref<Transform> _meshHolder;
    /// Shown where something is eaten, removed after 5 s.
    std::shared_ptr<Template> _eatEffect;
    /// Shown on the fish after a bubble, removed after 5 s.
    std::shared_ptr<Template> _levelUpEffect;
    int _pointsOnStart = 10;
    Event<> OnPointsChange;

    static Fish* Instance();

    /// "_meshHolder" (ref), "_eatEffect", "_levelUpEffect" (template paths), "_pointsOnStart".
    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    /// A tap on a slot: taken only while the fish may move and the slot is in the row ahead.
    void ClickOnSlot(Slot* slot);
    /// A tap on the chest: taken while the fish may move.
    void ClickOnChest(Chest* chest);
    /// Back to the start of a level: idle at its first place with its start points.
    void Restart();
    /// Sets the clip and its time scale.
    void PlayAnimation(const std::string& name, float speed);

    /// Rows passed (0 at the start).
    int CurrentRow() const { return _currentRow; }
    int Points() const { return m_points; }
    bool CanMove() const { return _canMove; }
    Vec2 StartPosition() const { return startPosition; }

    int GetPoints() const override { return m_points; }
    Event<>::HandlerId AddPointsChangeHandler(std::function<void()> handler) override;
    void RemovePointsChangeHandler(Event<>::HandlerId id) override;

    /// The rule: a bubble, or a fish with strictly fewer points than `points`, is eaten.
    static bool CanEat(SlotType type, int slotPoints, int points);

private:
    void TurnTowards(Vec2 target, Transform* alsoTurn);
    void MoveToSlot(Ref<Slot> slot);
    void MoveToChest(Ref<Chest> chest);
    void Eat(Slot* slot);
    void EndTurn();
    void Die();
    void Win();
    void UpdateScale();
    void RaisePointsChange();
    void SpawnEffect(const std::shared_ptr<Template>& effect, Vec2 position);
    /// Calls `fn` after `seconds` of game time, unless the fish restarts or goes away first.
    void After(float seconds, std::function<void()> fn);
    void Own(Tween t);

    Ref<SkeletonAnimation> _animation;
    bool _canMove = true;
    int _currentRow = 0;
    Vec2 startPosition{};
    int m_points = 0;
    Tween m_scaleTween;
};

/// The chest at the end of the rows (component of the chest template).
class Chest : public Component, public IPointerClickHandler {
public:
    /// Where the fish stops, relative to the chest.
    Vec2 _fishPosition{};

    /// "_fishPosition".
    void Fields(FieldReader& f) override;
    void Awake() override;

    Vec2 FishPosition() const;
    /// Plays "idle_reward" once and the chest sound.
    void Open();
    bool IsOpen() const { return m_open; }
    void OnPointerClick(PointerEventData& e) override;

private:
    Ref<SkeletonAnimation> _animation;
    bool m_open = false;
};

/// The dotted line from the tapped target to the fish; its sprite's width is its length.
class DotLine : public Component {
public:
    Ref<SpriteRenderer> _sr;

    static DotLine* Instance();

    /// "_sr" (ref; the renderer on the line's own object).
    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    /// Shown at `p1`, turned and stretched towards `p2`.
    void Show(Vec2 p1, Vec2 p2);
    /// Stretches the line from where it starts to `endPoint`.
    void UpdateLenght(Vec2 endPoint);
    void Hide();
    float Length() const;
};

/// The side-scrolling camera: shows `_size` world units across whatever the screen's shape.
class Cam : public Component {
public:
    float _size = 20.0f;

    static Cam* Instance();

    /// "_size".
    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    /// Moves the camera's x to `x` in `time` seconds, linearly (at once for 0).
    void Move(float x, float time);

private:
    Tween m_move;
};

/// One look of a slot fish (component of each skin template).
class FishSkin : public Component {
public:
    std::vector<std::string> _skins;
    std::string _eatAnimation;
    Ref<SkeletonAnimation> _skeleton;

    /// "_skins", "_eatAnimation", "_skeleton" (ref).
    void Fields(FieldReader& f) override;
    void Start() override;
    /// Plays the eat clip once, slowed, timed to end with a move of `moveTime` seconds.
    void PlayEatAnimation(float moveTime);

private:
    Task EatLater(float delay);
};

/// Puts one of its skin templates, picked at random, on a fish slot.
class FishSkinRandomizer : public Component {
public:
    std::vector<std::shared_ptr<Template>> _skins;

    /// "_skins" (template paths).
    void Fields(FieldReader& f) override;
    void Awake() override;
};

/// The points label over a fish or a slot.
class PointsText : public Component {
public:
    bool _showPlus = false;

    /// "_showPlus".
    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;
    /// "+15" with `_showPlus`, else "15".
    static std::string Format(int points, bool showPlus);

private:
    void Refresh();
    Ref<SpriteRenderer> _text;
    IPointable* _pointable = nullptr;
    Ref<Component> m_pointableOwner;
    Event<>::HandlerId m_subscription = 0;
};

/// The game's own win and lose panels, hidden until the outcome.
class Canvas : public Component {
public:
    Ref<GameObject> _winPanel;
    Ref<GameObject> _losePanel;
    /// The lose panel's button that plays the level again.
    Ref<ui::Button> btnReset;

    /// "_winPanel", "_losePanel", "btnReset" (refs).
    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;
    /// Plays the level again through the level flow (unless the flow restarts it already).
    void OnResetBtnClick();

private:
    void OnGameWin();
    void OnGameLose();
};

/// How far along the player is: the row ahead out of the level's rows, then the chest.
class RowsLabel : public Component {
public:
    Ref<SpriteRenderer> label;

    /// "label" (ref).
    void Fields(FieldReader& f) override;
    void Update() override;
    /// "Row 2 of 4", then "Open the chest!".
    static std::string Text(int rowsPassed, int rowCount);
};

/// Plays the game's sound and haptic requests: named sounds of the sound scheme and the device's
/// impulses.
class EffectsPlayer : public Component {
public:
    std::string eatSound, bubbleSound, chestSound, loseSound;

    /// "eatSound", "bubbleSound", "chestSound", "loseSound" (sound scheme names).
    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSound(SoundType type);
    void OnTaptic(TapticType type);
};

}  // namespace tp::StepFish
