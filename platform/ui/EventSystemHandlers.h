#pragma once
/// Pointer events of the event system and the interfaces that components implement to get them.
/// Events go to the object under the pointer; when it has no handler of that kind they bubble up
/// to the nearest parent that has one. Every enabled component of that object implementing the
/// interface is called.
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"

namespace tp {

class GameObject;

/// One hit of a pointer: an interface graphic (topmost first) or a world collider.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    /// Drawing order among interface hits (higher is on top); -1 for world hits.
    int depth = -1;
    int sortingOrder = 0;
    /// True for interface elements, false for world colliders.
    bool isInterface = true;
    Vec2 screenPosition;
    /// World point of the hit (screen pixels for overlay canvases).
    Vec2 worldPosition;
    bool IsValid() const { return gameObject != nullptr; }
};

/// What handlers receive. Objects are valid during the call; the data is reused while the pointer
/// is down, so handlers keep nothing but values.
struct PointerEventData {
    int pointerId = 0;
    /// Screen pixels, y up.
    Vec2 position;
    /// Movement since the previous frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// Real time (seconds since start) when the pointer went down.
    double pressTime = 0.0;
    /// Consecutive clicks on one object (a double tap is 2).
    int clickCount = 0;
    double clickTime = 0.0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    /// The pointer is held now.
    bool pointerIsDown = false;
    /// The object that took the press (a down handler, else a click handler), if any.
    GameObject* pointerPress = nullptr;
    /// The object hit when the pointer went down, handler or not.
    GameObject* rawPointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    /// The object the pointer is over (the topmost hit).
    GameObject* pointerEnter = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Seconds the pointer has been held (0 when up); long-press handlers read this.
    double HeldSeconds() const;
    bool IsPointerMoving() const { return delta.SqrLength() > 0.0f; }
    bool used = false;
    void Use() { used = true; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
/// A click is a press and a release on the same object without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
/// Called at press time on the object that would be dragged (scroll views stop their inertia here).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace tp
