#pragma once
/// Plays the states of an AnimatorController on its object, in game time (a time scale of 0
/// freezes it): timed events call named handlers on the object's components (AnimationEvents.h)
/// and keyed active flags switch children on and off. Each layer plays one state at a time.
///
/// Timing: a state played inside a frame, before the animation step, starts being advanced in
/// the next frame (no time has passed since the play); events at its start time fire in the
/// step of the frame it was played in. Each event fires once per pass of its time, in time
/// order, also when one frame jumps over several; a looping state fires its events every loop.
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/anim/AnimatorController.h"

namespace tp {

class Animator : public Component {
public:
    /// Layers 0 .. kMaxLayers-1.
    static constexpr int kMaxLayers = 4;

    /// Scene data: "controller" (resource path), "speed".
    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::shared_ptr<AnimatorController>& Controller() const { return m_controller; }
    /// Replaces the controller; every layer stops.
    void SetController(std::shared_ptr<AnimatorController> controller);

    /// Starts `stateName` on `layer` at `normalizedTime` (0 = its start, 1 = its end; a negative
    /// layer means layer 0). Playing the current state again restarts it. An unknown state is
    /// logged and ignored (the current state goes on).
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    /// Stops every layer: no state plays until the next Play.
    void Stop();

    /// Name of the state playing on the layer, or "".
    const std::string& CurrentStateName(int layer = 0) const;
    bool IsInState(const std::string& stateName, int layer = 0) const;
    /// Seconds of play divided by the state's length; keeps growing past 1 (one-shots too), its
    /// fractional part being the position in the current loop. 0 when nothing plays.
    float NormalizedTime(int layer = 0) const;
    /// Length in seconds of the state playing on the layer (0 when nothing plays).
    float CurrentStateLength(int layer = 0) const;
    bool HasState(const std::string& stateName) const;
    bool IsPlaying(int layer = 0) const;

    /// Playback rate (1 = normal); negative values are taken as 0.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed);

    /// Advances every layer by `seconds` of game time (× speed); the frame system calls this.
    void Advance(float seconds);

private:
    struct Layer {
        const AnimatorState* state = nullptr;
        std::vector<float> eventTimes;
        double time = 0.0;     // seconds since the state's start, unbounded
        bool fresh = false;    // not advanced since the play
        bool holdFirst = false;  // the first advance is in the play's own frame: by 0 s
    };
    Layer* LayerAt(int layer);
    const Layer* LayerAt(int layer) const;
    void AdvanceLayer(size_t index, double seconds);
    void ApplyActiveKeys(const AnimatorState& state, double clipTime);
    void FireEvent(const AnimatorState& state, const AnimatorEvent& e);

    std::shared_ptr<AnimatorController> m_controller;
    float m_speed = 1.0f;
    std::array<Layer, kMaxLayers> m_layers;  // fixed: handlers may play other layers mid-walk
    uint64_t m_generation = 0;  // bumped by Play/Stop/SetController: a handler replaced the state
    std::set<std::string> m_warned;  // methods and child paths already reported missing
};

}  // namespace tp
