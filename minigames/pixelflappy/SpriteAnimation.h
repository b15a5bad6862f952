#pragma once
/// Steps a sprite renderer through a list of frames, one every `_nextSpriteDelay` seconds of real
/// time, `_loops` times (-1: for ever) with the given loop kind.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/tween/Tween.h"

namespace tp {

class Sprite;
class SpriteRenderer;

class SpriteAnimation : public Component {
public:
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<std::shared_ptr<Sprite>> _sprites;
    float _nextSpriteDelay = 0.1f;
    bool _playOnEnable = false;
    int _loops = -1;
    LoopType _loopType = LoopType::Restart;

    void Play();
    void Stop();
    int CurrentIndex() const { return _currentIndex; }

    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchSprite();

    int _currentIndex = -1;
    Tween _tween;
};

}  // namespace tp
