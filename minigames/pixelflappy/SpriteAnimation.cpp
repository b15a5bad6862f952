/*
 * Cycles a renderer's sprite with a repeating delayed call that runs SwitchSprite. Play starts the
 * sequence over, Stop ends it and puts the first frame back; OnEnable and OnDisable call them when
 * _playOnEnable is set.
 */
#include "minigames/pixelflappy/SpriteAnimation.h"

#include "platform/ComponentRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(SpriteAnimation);

void SpriteAnimation::Fields(FieldReader& f) {
    f("_spriteRenderer", _spriteRenderer);
    f("_sprites", _sprites);
    f("_nextSpriteDelay", _nextSpriteDelay);
    f("_playOnEnable", _playOnEnable);
    f("_loops", _loops);
    f("_loopType", _loopType);
}

void SpriteAnimation::OnEnable() {
    if (_playOnEnable) Play();
}

void SpriteAnimation::OnDisable() {
    if (_playOnEnable) Stop();
}

void SpriteAnimation::Play() {
    // Without this, a second Play would leave two calls stepping the same index.
    _tween.Kill();
    // From -1 the first switch lands on frame 0, one delay after Play; three frames then run 0, 1,
    // 2, 0.
    _currentIndex = -1;
    _tween = Tweens::DelayedCall(_nextSpriteDelay, [this] { SwitchSprite(); }, true)
                 .SetLoops(_loops, _loopType)
                 .SetTarget(this);
}

void SpriteAnimation::SwitchSprite() {
    if (_sprites.empty()) return;
    _currentIndex = _currentIndex + 1 >= static_cast<int>(_sprites.size()) ? 0 : _currentIndex + 1;
    if (SpriteRenderer* r = _spriteRenderer.Get()) r->SetSprite(_sprites[static_cast<size_t>(_currentIndex)]);
}

void SpriteAnimation::Stop() {
    _tween.Kill();
    if (SpriteRenderer* r = _spriteRenderer.Get(); r && !_sprites.empty()) r->SetSprite(_sprites.front());
}

}  // namespace tp
