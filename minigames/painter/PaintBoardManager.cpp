/*
 * Runs the easels as a loop of events, coroutines and tweens. StartPaint opens an easel, and
 * enough coverage or the idle timer leads to EndEasel; the bar fill, fireworks, curl, growth and
 * peel then follow one another. When the curl reports its end, RemoveEasel either raises the
 * completion event or rolls the page back, after which ShrinkCanvas calls StartPaint for the next
 * easel. PrepareStartPainting must come before StartPainting, since it stores the level, panel,
 * colour and canvas that the later steps use.
 */
#include "minigames/painter/PaintBoardManager.h"

#include "core/Constants.h"
#include "core/PrefabManager.h"
#include "core/levels/LevelUi.h"
#include "core/utils/Timers.h"
#include "minigames/painter/CurlController.h"
#include "minigames/painter/Easels.h"
#include "minigames/painter/PaintCamera.h"
#include "minigames/painter/PaintController.h"
#include "minigames/painter/UIPanelLevelPainter.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "ui/CameraFXController.h"

namespace tp {

TP_REGISTER_COMPONENT(PaintBoardManager);

void PaintBoardManager::Fields(FieldReader& f) {
    f("psBigPuff", psBigPuff);
    f("Device", Device);
    f("fullLevelSprite", fullLevelSprite);
    f("chatDeviceMask", chatDeviceMask);
}

void PaintBoardManager::Awake() {
    Singleton<PaintBoardManager>::Awake();
    m_paintCamera = FindObjectOfType<PaintCamera>(true);
    m_easelsManager = GetComponentInChildren<EaselsManager>(true);
    m_paintController = GetComponentInChildren<PaintController>(true);
    m_curlController = GetComponentInChildren<CurlController>(true);
    if (PaintController* p = m_paintController.Get()) p->GetGameObject()->SetActive(false);
    if (CurlController* c = m_curlController.Get()) c->Hide();
    if (ParticleSystem* ps = psBigPuff.Get()) ps->GetGameObject()->SetActive(false);
}

void PaintBoardManager::OnDestroy() {
    // The board's own tweens use its transform as their target, so this one call ends the grow,
    // shrink and closing scale tweens.
    Tweens::KillAll(GetTransform());
    Singleton<PaintBoardManager>::OnDestroy();
}

// Gives 0 without an easels manager, so callers that divide by it have to check first, as
// OnCreateSplat and WaitAutoProgress do.
int PaintBoardManager::EaselCount() const {
    EaselsManager* e = m_easelsManager.Get();
    return e ? static_cast<int>(e->Easels().size()) : 0;
}

int PaintBoardManager::CurrentIndex() const {
    EaselsManager* e = m_easelsManager.Get();
    return e ? e->CurrentIndex() : 0;
}

// Builds what the level needs but starts nothing. A null level is logged and ends the preparation
// before any easel is built.
void PaintBoardManager::PrepareStartPainting(UIPanelLevelPainter* panel, const PainterSettings::PainterLevel* level,
                                             bool tutorial) {
    m_currentData = level;
    m_uiPanel = panel;
    m_activeTutorial = tutorial;
    if (panel) panel->Hide();
    if (!level) {
        Log::Error("PAINT BOARD: no painter level to paint");
        return;
    }
    Color c = level->color;
    // Squared distance from opaque white over all four channels. Pure white gives 0, which is
    // below 1e-10, and is replaced by 0.98 grey; a colour with blue 0.9 and the rest 1 gives 0.01
    // and is kept.
    float dr = c.r - 1.0f, dg = c.g - 1.0f, db = c.b - 1.0f, da = c.a - 1.0f;
    // Paint must always differ from an unpainted (pure white) pixel.
    m_paintColor = dr * dr + dg * dg + db * db + da * da < 1e-10f ? Color{0.98f, 0.98f, 0.98f, 1.0f} : c;
    if (PrefabManager* pm = PrefabManager::Instance())
        m_canvas = pm->GetSprite(Constants::PATH_SPRITE_PAINT_CANVAS);
    else
        m_canvas = Resources::Load<Sprite>(Constants::PATH_SPRITE_PAINT_CANVAS);
    if (SpriteRenderer* full = fullLevelSprite.Get()) {
        full->SetSprite(level->FullLevel);
        // The finished picture stays hidden until the first GrowCanvas completes.
        full->GetGameObject()->SetActive(false);
    }
    if (SpriteRenderer* m = chatDeviceMask.Get()) m->GetGameObject()->SetActive(true);
    if (EaselsManager* e = m_easelsManager.Get()) {
        // There is one easel for each white mask. The panel's separators use the same count, so
        // the sections of the bar match the easels.
        e->CreateEasels(static_cast<int>(level->WhiteMasks.size()));
        e->SetupForPaint(m_paintColor, m_canvas, level->WhiteMasks, level->ValvesPrefabs);
    }
    if (panel) panel->CreateSeparators(static_cast<int>(level->WhiteMasks.size()));
    if (CurlController* c2 = m_curlController.Get()) c2->Hide();
}

void PaintBoardManager::StartPainting() {
    if (GameObject* d = Device.Get()) d->SetActive(true);
    if (UIPanelLevelPainter* p = m_uiPanel.Get()) {
        p->Setup();
        p->Show();
    }
    // One timer serves all easels of the level. It sits on an object of its own, which Clear
    // destroys.
    GameObject* watch = World::Current()->CreateObject("stopwatch");
    m_stopWatch = watch->AddComponent<StopWatchTimer>();
    StartPaint();
}

// Called by StartPainting for the first easel and by ShrinkCanvas for each one after it. The
// handlers added here are the ones StopPaint removes, so the two methods must change together; one
// left behind would still be attached when the next easel starts.
void PaintBoardManager::StartPaint() {
    UIPanelLevelPainter* panel = m_uiPanel.Get();
    if (panel) {
        panel->ShowProgress();
        if (m_activeTutorial)
            panel->ShowTapToPaint();
        else
            panel->HideTapToPaint();
    }
    if (PaintController* p = m_paintController.Get()) {
        p->StartPaint(m_paintColor);
        p->OnCreateSplatEvent.Add(this, &PaintBoardManager::OnCreateSplat);
        p->OnGetMouseButtonEvent.Add(this, &PaintBoardManager::OnGetMouseButton);
    }
    if (PaintCamera* cam = m_paintCamera.Get()) {
        cam->OnEndPixelsEvent.Add(this, &PaintBoardManager::OnEndPixels);
        cam->StartPaint();
    }
    if (StopWatchTimer* w = m_stopWatch.Get()) {
        w->OnStopWatchEvent.Add(this, &PaintBoardManager::OnStopWatch);
        w->StartWatch(kIdleSeconds);
    }
    m_painting = true;
}

void PaintBoardManager::OnGetMouseButton() {
    if (!m_isFirstClick) {
        m_isFirstClick = true;
        if (UIPanelLevelPainter* p = m_uiPanel.Get()) p->HideTapToPaint();
    }
    // Painting motion starts the 15 s countdown afresh. A finger held still raises no event, so
    // that time counts as idle.
    if (StopWatchTimer* w = m_stopWatch.Get()) w->StartWatch(kIdleSeconds);
}

// Runs for each new splat. Measuring can raise OnEndPixels, which goes through EndEasel and
// StopPaint before CalculatePixels returns, so the lines after it must not assume that the easel
// is still being painted.
void PaintBoardManager::OnCreateSplat() {
    PaintCamera* cam = m_paintCamera.Get();
    if (!cam) return;
    int before = cam->PixelsRemain();
    cam->CalculatePixels();
    // A splat that changes nothing in the count, such as one on covered ground, does not speed up
    // the money counter.
    if (cam->PixelsRemain() != before) LevelUi::SpeedUpMoneyCounter(1000.0f, 0.5f);
    int n = EaselCount();
    if (n <= 0) return;
    // Each easel owns an equal part of the bar. With 4 easels, the second one (index 1) half
    // covered gives 1 × 0.25 + 0.5 × 0.25 = 0.375.
    float share = 1.0f / static_cast<float>(n);
    if (UIPanelLevelPainter* p = m_uiPanel.Get())
        p->SetProgress(static_cast<float>(CurrentIndex()) * share + cam->Progress() * share);
}

void PaintBoardManager::OnEndPixels() {
    Log::Info("PAINT BOARD: easel " + std::to_string(CurrentIndex() + 1) + " covered");
    EndEasel();
}

// The timer is stopped even if the easel has already ended; in that case EndEasel returns without
// doing anything.
void PaintBoardManager::OnStopWatch() {
    if (StopWatchTimer* w = m_stopWatch.Get()) {
        w->OnStopWatchEvent.Remove(this, &PaintBoardManager::OnStopWatch);
        w->StopWatch();
    }
    if (m_painting) Log::Info("PAINT BOARD: easel " + std::to_string(CurrentIndex() + 1) + " completed after the idle time");
    EndEasel();
}

// Ends input, measuring and the idle countdown for the current easel. The splats stay where they
// are, because FadeSplats and ClearSplats deal with them later in the sequence.
void PaintBoardManager::StopPaint() {
    m_painting = false;
    if (UIPanelLevelPainter* p = m_uiPanel.Get()) {
        p->DoProgressPointAnimation(CurrentIndex());
        p->HideTapToPaint();
    }
    if (PaintCamera* cam = m_paintCamera.Get()) {
        cam->OnEndPixelsEvent.Remove(this, &PaintBoardManager::OnEndPixels);
        cam->StopPaint();
    }
    if (PaintController* p = m_paintController.Get()) {
        p->OnCreateSplatEvent.Remove(this, &PaintBoardManager::OnCreateSplat);
        p->OnGetMouseButtonEvent.Remove(this, &PaintBoardManager::OnGetMouseButton);
        p->StopPaint();
    }
    if (StopWatchTimer* w = m_stopWatch.Get()) {
        w->OnStopWatchEvent.Remove(this, &PaintBoardManager::OnStopWatch);
        w->StopWatch();
    }
}

void PaintBoardManager::EndEasel() {
    // Coverage and the idle timer can both ask for the end. The first request clears m_painting
    // through StopPaint and a second one stops here, so the closing sequence runs once per easel.
    if (!m_painting) return;
    StopPaint();
    StartCoroutine(WaitAutoProgress());
}

// Fills the bar to the end of this easel's share at 0.1 per second. With 4 easels the second one
// has the target 0.5: ended at 0.95 coverage, the bar stands at 0.4875 and needs about 0.125 s,
// while an untouched easel needs about 2.5 s.
Task PaintBoardManager::WaitAutoProgress() {
    int n = EaselCount();
    float target = n > 0 ? static_cast<float>(CurrentIndex() + 1) / static_cast<float>(n) : 1.0f;
    UIPanelLevelPainter* panel = m_uiPanel.Get();
    while (panel && panel->Progress() < target) {
        panel->AddProgress(0.1f * Time::DeltaTime());
        co_await NextFrame();
        // Read again after each frame because the panel may be gone by then. The loop then ends
        // and the sequence still goes on to the fireworks.
        panel = m_uiPanel.Get();
    }
    if (ParticleSystem* ps = psBigPuff.Get()) {
        ps->GetGameObject()->SetActive(true);
        ps->Play();
    }
    StartCoroutine(WaitFirework());
}

Task PaintBoardManager::WaitFirework() {
    if (CameraFXController* fx = CameraFXController::Instance()) fx->StartBigFireworks();
    if (PaintController* p = m_paintController.Get()) p->FadeSplats();
    if (EaselsManager* e = m_easelsManager.Get()) e->FillWhiteMask();
    // Longer than the 0.5 s fade that FadeSplats starts, so the splats are gone and the clean fill
    // is visible before the page appears.
    co_await WaitForSeconds(2.0);
    if (CameraFXController* fx = CameraFXController::Instance()) fx->Clear();
    BeginCurl();
}

// Swaps the painted easel for the curling page. Both curl handlers are added here for each easel
// and taken off by OnCurlComplete at the latest.
void PaintBoardManager::BeginCurl() {
    if (UIPanelLevelPainter* p = m_uiPanel.Get()) p->HideProgress(false);
    if (EaselsManager* e = m_easelsManager.Get()) e->HideCurrentMaskAndShowGrey();
    if (ParticleSystem* ps = psBigPuff.Get()) ps->GetGameObject()->SetActive(false);
    if (CurlController* c = m_curlController.Get()) {
        c->OnCompleteEffectEvent.Add(this, &PaintBoardManager::OnCurlComplete);
        c->OnFirstClickEvent.Add(this, &PaintBoardManager::OnCurlFirstClick);
        c->SetDragAvailable(false);
        const Template* hole = nullptr;
        int i = CurrentIndex();
        // An index outside the mask list leaves the hole null. The pointer is borrowed from the
        // level's shared pointer, so it is good only as long as the level data lives.
        if (m_currentData && i < static_cast<int>(m_currentData->WhiteMasks.size()))
            hole = m_currentData->WhiteMasks[static_cast<size_t>(i)].get();
        c->Show(m_canvas, nullptr, hole);
    }
    if (PaintController* p = m_paintController.Get())
        if (PaintTool* t = p->Tool()) t->DisableTool();
    GrowCanvas();
}

// Takes the board from 1 to 0.9 and then to 1.3 in 0.6 s, while the full picture goes to 1.3 and
// then to 0.9, so the two move against each other. The completion shows the picture, takes the
// device mask away and starts the peel.
void PaintBoardManager::GrowCanvas() {
    Transform* board = GetTransform();
    board->SetLocalScale({1.0f, 1.0f});
    // The callback runs later, so it holds a Ref and checks that the board still exists.
    Ref<PaintBoardManager> self(this);
    Tweens::NewSequence()
        .Append(Tweens::Scale(board, 0.9f, 0.3f).SetEase(Ease::InOutCubic))
        .Append(Tweens::Scale(board, 1.3f, 0.3f).SetEase(Ease::OutExpo))
        .SetTarget(board)
        .OnComplete([self] {
            PaintBoardManager* b = self.Get();
            if (!b) return;
            if (SpriteRenderer* full = b->fullLevelSprite.Get()) full->GetGameObject()->SetActive(true);
            if (SpriteRenderer* m = b->chatDeviceMask.Get()) m->GetGameObject()->SetActive(false);
            b->StartCoroutine(b->WaitAndPeel());
        });
    if (SpriteRenderer* full = fullLevelSprite.Get()) {
        Transform* t = full->GetTransform();
        Tweens::NewSequence()
            .Append(Tweens::Scale(t, 1.3f, 0.3f).SetEase(Ease::InOutCubic))
            .Append(Tweens::Scale(t, 0.9f, 0.3f).SetEase(Ease::OutExpo))
            .SetTarget(t);
    }
}

// Holds the enlarged board for a second before the page peels; the end of the scroll comes back
// through OnCurlComplete.
Task PaintBoardManager::WaitAndPeel() {
    co_await WaitForSeconds(1.0);
    if (CurlController* c = m_curlController.Get()) c->DoAutoScroll();
}

void PaintBoardManager::OnCurlFirstClick() {
    if (CurlController* c = m_curlController.Get()) c->OnFirstClickEvent.Remove(this, &PaintBoardManager::OnCurlFirstClick);
    if (UIPanelLevelPainter* p = m_uiPanel.Get()) p->HideCurlHand();
}

// OnCompleteEffectEvent also reports the end of the back scroll. This handler must be off before
// RemoveEasel starts that scroll, or the roll back would remove a second easel. The first-click
// handler goes too, since the page may have peeled without a click.
void PaintBoardManager::OnCurlComplete() {
    if (CurlController* c = m_curlController.Get()) {
        c->OnCompleteEffectEvent.Remove(this, &PaintBoardManager::OnCurlComplete);
        c->OnFirstClickEvent.Remove(this, &PaintBoardManager::OnCurlFirstClick);
    }
    RemoveEasel();
}

void PaintBoardManager::RemoveEasel() {
    if (CurlController* c = m_curlController.Get()) c->Hide();
    EaselsManager* e = m_easelsManager.Get();
    if (e) e->CompletePaintingMoveNext();
    if (PaintController* p = m_paintController.Get()) p->ClearSplats();
    if (OnRemoveEaselEvent.HasSubscribers()) OnRemoveEaselEvent.Invoke();
    // A missing easels manager counts as finished, so the level can still end.
    if (!e || e->IsAllEaselsCompleted()) {
        LevelUi::HideTopButtons();
        LevelUi::HideProgressBar();
        if (OnCompletePaintingEvent.HasSubscribers()) OnCompletePaintingEvent.Invoke();
        if (UIPanelLevelPainter* p = m_uiPanel.Get()) p->Hide();
        Transform* board = GetTransform();
        // GrowCanvas leaves the board at 1.3, so this is a slow drift to 1.3 × 0.9 = 1.17 while
        // the win sequence runs.
        Tweens::Scale(board, board->LocalScale() * 0.9f, 5.0f).SetTarget(board);
        return;
    }
    if (CurlController* c = m_curlController.Get()) {
        // The page was hidden at the top of this method and has to be active again to roll back.
        c->GetGameObject()->SetActive(true);
        c->OnCompleteEffectEvent.Add(this, &PaintBoardManager::OnBackScrollComplete);
        c->DoAutoBackScroll();
    }
}

void PaintBoardManager::OnBackScrollComplete() {
    // The page now lies flat and looks like the easel's own canvas. It goes away: it has only the
    // last shape cut out of it, and would cover the next shape once that one's mask is lifted for
    // its clean fill. The next easel's curl shows it again.
    if (CurlController* c = m_curlController.Get()) {
        c->OnCompleteEffectEvent.Remove(this, &PaintBoardManager::OnBackScrollComplete);
        c->Hide();
    }
    // Puts back the mask that GrowCanvas took away.
    if (SpriteRenderer* m = chatDeviceMask.Get()) m->GetGameObject()->SetActive(true);
    ShrinkCanvas();
}

// The board already stands at 1.3 here, so the first step is in effect a 0.3 s hold and the second
// brings it down to 1.0. The callback closes the loop by starting the next easel.
void PaintBoardManager::ShrinkCanvas() {
    Transform* board = GetTransform();
    Ref<PaintBoardManager> self(this);
    Tweens::NewSequence()
        .Append(Tweens::Scale(board, 1.3f, 0.3f).SetEase(Ease::InOutCubic))
        .Append(Tweens::Scale(board, 1.0f, 0.3f).SetEase(Ease::OutExpo))
        .SetTarget(board)
        .OnComplete([self] {
            PaintBoardManager* b = self.Get();
            if (!b) return;
            b->GetTransform()->SetLocalScale({1.0f, 1.0f});
            // Must come before StartPaint switches the measuring on. The first picture of the new
            // easel then sets its own white maximum; without this, progress would be measured
            // against the previous shape.
            if (PaintCamera* cam = b->m_paintCamera.Get()) cam->RecalculatePixels();
            if (UIPanelLevelPainter* p = b->m_uiPanel.Get()) p->ShowProgress();
            b->StartPaint();
        });
    if (SpriteRenderer* full = fullLevelSprite.Get())
        Tweens::Scale(full->GetTransform(), 1.17f, 0.6f).SetEase(Ease::OutExpo).SetTarget(full->GetTransform());
}

// Puts the board out of sight for the story. StartPainting turns the device on again, and
// PaintController::StartPaint activates its own object.
void PaintBoardManager::DisableBoard() {
    if (PaintController* p = m_paintController.Get()) p->GetGameObject()->SetActive(false);
    if (GameObject* d = Device.Get()) d->SetActive(false);
    if (CurlController* c = m_curlController.Get()) c->Hide();
}

void PaintBoardManager::Clear() {
    if (StopWatchTimer* w = m_stopWatch.Get()) Destroy(w->GetGameObject());
}

}  // namespace tp
