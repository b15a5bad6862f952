/*
 * Feeds made-up SDL events straight into a hidden window and compares the callbacks, recorded as
 * lines of text, with the expected sequence. The fixture opens the window and connects the
 * recorder; the tests cover pointer mapping, keys, focus loss, presenting and resizing. The resize
 * test goes through SDL's real event queue instead, since the new size has to come from SDL
 * itself.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/render/Image.h"
#include "platform/window/Window.h"

namespace tp {
namespace {

// SDL_Event is a union, so the coordinates have to go into the member that matches the type:
// motion for moves, button for presses and releases.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Callback calls in the order they came, for example "pointer 0 1 0,1920" for id, phase and
// position, with fractions cut off.
struct Recorded {
    std::vector<std::string> lines;
};

/// A hidden window on SDL's dummy video driver (the test environment's), wider than 9:16 so that the
/// picture is letterboxed: 1000 x 960 shows a 540 x 960 view starting at x = 230.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogCapture quiet;
        WindowDesc d;
        d.width = 1000;
        d.height = 960;
        d.hidden = true;
        // A skip in SetUp also keeps the test body from running, so no test touches a window that
        // failed to open.
        if (!m_window.Open(d)) GTEST_SKIP() << "no video driver here";
        m_window.onPointer = [this](int id, int phase, Vec2 p) {
            m_rec.lines.push_back("pointer " + std::to_string(id) + " " + std::to_string(phase) + " " +
                                  std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
        };
        m_window.onBack = [this] { m_rec.lines.push_back("back"); };
        m_window.onQuit = [this] { m_rec.lines.push_back("quit"); };
        m_window.onKey = [this](int key, bool down) {
            // The cast to a character works for the letter used here, whose SDL key code is its
            // ASCII code.
            m_rec.lines.push_back(std::string("key ") + static_cast<char>(key) + (down ? " down" : " up"));
        };
    }
    Window m_window;
    Recorded m_rec;
};

TEST_F(WindowTest, MouseIsTouchZeroInLogicalScreenPixelsWithYUp) {
    EXPECT_EQ(m_window.ViewRect(), (Rect{230, 0, 540, 960}));
    m_window.HandleEvent(Mouse(SDL_MOUSEMOTION, 500, 500));  // hovering is not a touch
    // The view starts at x = 230 at half scale: (500 - 230) * 2 = 540 across, and 1920 - 480 * 2 =
    // 960 up.
    m_window.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 500, 480));
    // The view's top-left and, for the release, its bottom-right corner pin down both ends of the
    // flipped y axis.
    m_window.HandleEvent(Mouse(SDL_MOUSEMOTION, 230, 0));
    m_window.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 770, 960));
    m_window.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 770, 960));  // a second release without a press
    EXPECT_EQ(m_rec.lines, (std::vector<std::string>{"pointer 0 0 540,960", "pointer 0 1 0,1920",
                                                     "pointer 0 3 1080,0"}));
}

TEST_F(WindowTest, KeysBackAndCloseReachTheirCallbacks) {
    m_window.HandleEvent(Key(SDLK_ESCAPE, true));
    m_window.HandleEvent(Key(SDLK_ESCAPE, true, true));  // held: no second back
    // Letting go of Escape leaves no line, neither as a back nor as a key.
    m_window.HandleEvent(Key(SDLK_ESCAPE, false));
    m_window.HandleEvent(Key(SDLK_l, true));
    m_window.HandleEvent(Key(SDLK_l, false));
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    m_window.HandleEvent(close);
    EXPECT_EQ(m_rec.lines, (std::vector<std::string>{"back", "key l down", "key l up", "quit"}));
}

TEST_F(WindowTest, LosingFocusCancelsAHeldTouchAndFramesPresent) {
    m_window.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 500, 480));
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    m_window.HandleEvent(lost);
    // The touch was already cancelled, so this release must add nothing; the count of 2 is the
    // press and the cancel.
    m_window.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 500, 480));
    ASSERT_EQ(m_rec.lines.size(), 2u);
    // Searching backwards from position 0 tests for a prefix, which leaves the position of the
    // cancel unchecked.
    EXPECT_EQ(m_rec.lines[1].rfind("pointer 0 4", 0), 0u) << m_rec.lines[1];

    Image frame(108, 192, Color32{255, 0, 0, 255});
    m_window.Present(frame);  // the logical screen follows the picture shown
    // A 108 x 192 picture fills the same view at scale 5, so the point maps to 270 / 5 = 54 and
    // 192 - 480 / 5 = 96.
    m_window.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 500, 480));
    EXPECT_EQ(m_rec.lines.back(), "pointer 0 0 54,96");
}

TEST_F(WindowTest, AResizedWindowReportsItsNewSizeAndShowsAFrameOfThatSizeWhole) {
    std::vector<std::pair<int, int>> sizes;
    // Connected after Open, so the opening size is not among the notices. The captured list dies
    // before the fixture's window, which is harmless because closing calls no callback.
    m_window.onResize = [&](int w, int h) { sizes.emplace_back(w, h); };
    // The window under test is the only one open: find it as the player's desktop would resize it.
    SDL_Window* sdl = nullptr;
    // Window does not hand out its SDL handle, so the ids are tried in turn until one belongs to a
    // window.
    for (Uint32 id = 1; id < 4096 && !sdl; ++id) sdl = SDL_GetWindowFromID(id);
    ASSERT_NE(sdl, nullptr);
    SDL_SetWindowSize(sdl, 600, 900);
    m_window.PumpEvents();
    ASSERT_EQ(sizes, (std::vector<std::pair<int, int>>{{600, 900}}));
    EXPECT_EQ(m_window.PixelWidth(), 600);
    EXPECT_EQ(m_window.PixelHeight(), 900);
    m_window.PumpEvents();
    EXPECT_EQ(sizes.size(), 1u) << "no second notice without a change";

    // A frame drawn at the new size fills the window without scaling, and touches map 1:1.
    m_window.Present(Image(600, 900, Color32{0, 0, 255, 255}));
    EXPECT_EQ(m_window.ViewRect(), (Rect{0, 0, 600, 900}));
    // At scale 1 without bars only y changes: 900 - 200 = 700.
    m_window.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    EXPECT_EQ(m_rec.lines.back(), "pointer 0 0 100,700");
}

}  // namespace
}  // namespace tp
