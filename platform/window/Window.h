#pragma once
/// The desktop window: shows the rendered screen picture scaled to fit (letterboxed), and turns
/// mouse, keyboard and window events into the game's callbacks. The left mouse button is touch 0,
/// reported in pixels of the logical screen with y up from the bottom-left; Escape (and the
/// Android back key) is the back key; closing the window asks to quit. Main thread only.
///
/// A frame of the desktop loop: `window.PumpEvents(); world.Step(dt); window.Present(renderer.Frame());`
/// with `Renderer::SetDrawScreenEveryFrame(true)` while the window is open. Drawing at the
/// window's pixel size (onResize) shows the picture 1:1, without scaling.
#include <functional>
#include <string>

#include "platform/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace tp {

class Image;

/// Touch phases, numbered as the input system expects them.
namespace PointerPhase {
constexpr int Began = 0;
constexpr int Moved = 1;
constexpr int Stationary = 2;
constexpr int Ended = 3;
constexpr int Canceled = 4;
}  // namespace PointerPhase

struct WindowDesc {
    std::string title = "Tidepin";
    /// Window size in desktop pixels; portrait 9:16 by default (half of 1080 x 1920).
    int width = 540;
    int height = 960;
    /// The logical screen the game renders at; input is reported in its pixels.
    int logicalWidth = 1080;
    int logicalHeight = 1920;
    bool resizable = true;
    bool hidden = false;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens the window (starting SDL's video). False, with a log line, when there is no display.
    bool Open(const WindowDesc& desc = {});
    void Close();
    bool IsOpen() const { return m_window != nullptr; }

    /// Handles every pending event, calling the callbacks below.
    void PumpEvents();
    /// Handles one event (PumpEvents uses it; tests feed events through it).
    void HandleEvent(const SDL_Event& e);
    /// Uploads a picture (RGBA, rows from the top) and shows it fitted into the window.
    void Present(const Image& frame);
    /// Changes the logical screen size (input mapping and the expected picture size).
    void SetLogicalSize(int width, int height);

    /// Maps a point of the window (desktop pixels, y down) to the logical screen (y up).
    Vec2 WindowToScreen(float windowX, float windowY) const;
    /// Where the picture lies inside the window, in window pixels (x, y from the top-left, w, h).
    Rect ViewRect() const;
    int WindowWidth() const { return m_windowW; }
    int WindowHeight() const { return m_windowH; }
    /// The window's drawable size in output pixels (larger than the window on high-DPI screens):
    /// the size to draw at for a sharp picture shown 1:1.
    int PixelWidth() const { return m_pixelW; }
    int PixelHeight() const { return m_pixelH; }

    /// Touch events: id (0 for the mouse), a PointerPhase value and the logical screen position.
    std::function<void(int id, int phase, Vec2 screenPos)> onPointer;
    /// The back key (Escape).
    std::function<void()> onBack;
    /// The window was closed (or the system asked to quit).
    std::function<void()> onQuit;
    /// Other keys: SDL key codes (letters and digits are their lowercase ASCII codes), down or up.
    std::function<void(int key, bool down)> onKey;
    /// The window lost (false) or regained (true) the focus: the application's pause.
    std::function<void(bool focused)> onFocus;
    /// The drawable size changed (output pixels), also once when the window opens.
    std::function<void(int pixelWidth, int pixelHeight)> onResize;

private:
    void UpdateSize();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int m_textureW = 0, m_textureH = 0;
    int m_windowW = 0, m_windowH = 0;
    int m_pixelW = 0, m_pixelH = 0;
    int m_logicalW = 1080, m_logicalH = 1920;
    bool m_pointerDown = false;
    bool m_videoStarted = false;
};

}  // namespace tp
