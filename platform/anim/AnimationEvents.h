#pragma once
/// Animator events name a method of the components on the animator's object (with an optional
/// text argument). C++ has no reflection, so components declare which of their methods an event
/// may call, once, in their .cpp:
///     TP_ANIMATION_EVENT(UIMenuBase, OnCompleteAnimation);   // void OnCompleteAnimation()
///     TP_ANIMATION_EVENT(FxPlayer, PlaySound);               // void PlaySound(const std::string&)
/// The method must be public. When both forms exist, the text form is called.
/// A component may instead implement AnimationEventReceiver and answer events by name itself.
#include <functional>
#include <string>
#include <typeinfo>

#include "platform/Component.h"

namespace tp {

class GameObject;

/// Components that handle animator events by name themselves (a catch-all or a switch).
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    /// Runs the handler named `method` and returns true, or returns false when it has none.
    virtual bool OnAnimationEvent(const std::string& method, const std::string& argument) = 0;
};

class AnimationEvents {
public:
    /// `call` runs the handler on a component already known to be of `type` (or derived from it).
    static void Register(const std::string& method, const std::type_info& type, bool (*isA)(Component*),
                         std::function<void(Component*, const std::string&)> call);
    /// Calls the handler named `method` on every component of `go` that has one (at most one
    /// per component: the one registered for its exact type if any, else the first that fits).
    /// Returns how many handlers ran. Safe against handlers that add or destroy components.
    static int Send(GameObject* go, const std::string& method, const std::string& argument);
    /// True when some component type registered a handler of this name.
    static bool IsKnown(const std::string& method);
};

template <class T>
struct AnimationEventRegistration {
    template <class F>
    AnimationEventRegistration(const char* method, F f) {
        AnimationEvents::Register(
            method, typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
            [f](Component* c, const std::string& arg) { f(dynamic_cast<T*>(c), arg); });
    }
};

}  // namespace tp

#define TP_ANIM_EVENT_CONCAT2(a, b) a##b
#define TP_ANIM_EVENT_CONCAT(a, b) TP_ANIM_EVENT_CONCAT2(a, b)
/// Lets animator events call `Type::Method()` or `Type::Method(const std::string&)` by name.
#define TP_ANIMATION_EVENT(Type, Method)                                                                \
    static ::tp::AnimationEventRegistration<Type> TP_ANIM_EVENT_CONCAT(tp_animation_event_, __COUNTER__)( \
        #Method, [](auto* self, const std::string& arg) {                                              \
            if constexpr (requires { self->Method(arg); })                                             \
                self->Method(arg);                                                                     \
            else {                                                                                     \
                (void)arg;                                                                             \
                self->Method();                                                                        \
            }                                                                                          \
        })
