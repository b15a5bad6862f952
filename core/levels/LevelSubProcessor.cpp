/*
 * Plays a named clip on the scene's skeleton and runs the caller's callback at its end. One
 * callback is held at a time, so a new PlayAnimation replaces the one still pending.
 */
#include "core/levels/LevelSubProcessor.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelSubProcessor);

void LevelSubProcessor::Fields(FieldReader& f) { f("skeleton", skeleton); }

void LevelSubProcessor::OnDestroy() {
    if (auto* s = skeleton.Get()) s->OnComplete.Remove(this, &LevelSubProcessor::OnClipComplete);
}

void LevelSubProcessor::PlayAnimation(const std::string& anim, bool loop, std::function<void()> callback) {
    m_callback = std::move(callback);
    SkeletonAnimation* s = skeleton.Get();
    if (!s) {
        Log::Error("LEVEL SUB PROCESSOR: no skeleton for " + anim);
        return;
    }
    s->OnComplete.Remove(this, &LevelSubProcessor::OnClipComplete);
    s->OnComplete.Add(this, &LevelSubProcessor::OnClipComplete);
    s->SetAnimation(anim, loop);
}

void LevelSubProcessor::OnClipComplete(const std::string&) {
    // Unsubscribing at the first end means a looping clip calls back once, though it goes on
    // playing.
    if (auto* s = skeleton.Get()) s->OnComplete.Remove(this, &LevelSubProcessor::OnClipComplete);
    if (m_callback) m_callback();
}

}  // namespace tp
