#pragma once
/// Touch and pointer state of the current frame, as game code reads it. The window and the headless
/// input script feed it through InjectPointer / InjectBack; an injected event becomes visible at
/// the start of the next frame of the current world (the state advances by itself the first time
/// it is read in a frame, so no frame hook is needed). Each pointer changes phase at most once per
/// frame: a press and a release injected together show as Began in one frame and Ended in the next.
/// Screen positions are pixels, y up from the bottom-left corner. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace tp {

/// Values match the input script's phase numbers (0 began, 1 moved, 3 ended).
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels, y up.
    Vec2 position;
    /// Movement since the previous frame, pixels.
    Vec2 deltaPosition;
    /// Where this touch began.
    Vec2 startPosition;
};

class Input {
public:
    /// Touches of this frame in the order they began; ended ones are still listed in the frame they end.
    static int TouchCount();
    /// The touch at `index` of this frame (a default touch when out of range).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    /// Button 0 is the primary pointer (the first touch that went down while none was held): held now,
    /// pressed this frame, released this frame. Other buttons always read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Position of the primary pointer (its last one once released).
    static Vec2 MousePosition();
    /// The back key (Escape on desktop) was pressed this frame.
    static bool GetBackKeyDown();
    /// The key went down this frame: an upper-case letter 'A'..'Z' or a digit '0'..'9'.
    static bool GetKeyDown(char key);

    /// Queues a pointer event. Began on a pointer that is already down counts as a move; moves,
    /// ends and cancels of a pointer that is not down are dropped; Stationary is ignored.
    static void InjectPointer(int id, TouchPhase phase, Vec2 position);
    static void InjectBack();
    /// Queues a key press (a letter, either case, or a digit; anything else is ignored).
    static void InjectKey(char key);

    /// Advances the state to `frame` (World frame numbers); reading the state does this on its own
    /// with the current world's frame. Tests without a world call it by hand.
    static void BeginFrame(int64_t frame);
    /// The frame whose state is shown.
    static int64_t Frame();
    /// Forgets every touch and queued event (tests).
    static void Reset();
};

}  // namespace tp
