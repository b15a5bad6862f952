/*
 * Wraps one SDL window that shows a finished picture and reports input in that picture's
 * coordinates. Open builds the window and renderer, PumpEvents feeds SDL's queue through
 * HandleEvent into the callbacks, and Present uploads and shows a frame. Drawing and pointer
 * mapping share ViewRect, so a touch lands on the pixel seen under it. Close undoes whatever part
 * of Open succeeded.
 */
#include "platform/window/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/render/Image.h"

namespace tp {

Window::~Window() { Close(); }

// An already open window is kept and the new description ignored. Each failure after the video
// start goes through Close, so Open can be tried again.
bool Window::Open(const WindowDesc& desc) {
    if (m_window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("WINDOW: cannot start the video system: ") + SDL_GetError());
        return false;
    }
    m_videoStarted = true;
    // At least 1, because ViewRect divides by the logical size.
    m_logicalW = std::max(desc.logicalWidth, 1);
    m_logicalH = std::max(desc.logicalHeight, 1);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (desc.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= desc.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    m_window = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(desc.width, 1), std::max(desc.height, 1), flags);
    if (!m_window) {
        Log::Error(std::string("WINDOW: cannot open a window: ") + SDL_GetError());
        Close();
        return false;
    }
    // Prefers a renderer that waits for the display's refresh, and falls back to software drawing
    // where none can be made.
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        Log::Error(std::string("WINDOW: cannot draw into the window: ") + SDL_GetError());
        Close();
        return false;
    }
    // SDL reads this hint when a texture is created, so it has to be set before Present makes the
    // first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The stored pixel size is still zero here, so this call reports the opening size, provided
    // onResize was set before Open.
    UpdateSize();
    Log::Info("WINDOW: opened " + std::to_string(m_windowW) + "x" + std::to_string(m_windowH) + " for a " +
              std::to_string(m_logicalW) + "x" + std::to_string(m_logicalH) + " screen");
    return true;
}

// Can be called repeatedly or after a partial Open. The texture goes before its renderer and the
// renderer before its window. Clearing the pixel size makes a later Open report its size again.
void Window::Close() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    m_texture = nullptr;
    m_renderer = nullptr;
    m_window = nullptr;
    m_textureW = m_textureH = 0;
    m_pixelW = m_pixelH = 0;
    m_pointerDown = false;
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_videoStarted = false;
}

void Window::SetLogicalSize(int width, int height) {
    m_logicalW = std::max(width, 1);
    m_logicalH = std::max(height, 1);
}

void Window::UpdateSize() {
    if (!m_window) return;
    // Input arrives in window coordinates; the picture is drawn in output pixels. Map through the
    // window size and let SDL's renderer scale for high-DPI outputs.
    SDL_GetWindowSize(m_window, &m_windowW, &m_windowH);
    // With a 540 x 960 window and a 1080 x 1920 output the render scale becomes 2, so Present can
    // place the picture in window units. If the output size cannot be read, the window size stands
    // in.
    int ow = m_windowW, oh = m_windowH;
    if (m_renderer) {
        if (SDL_GetRendererOutputSize(m_renderer, &ow, &oh) == 0 && m_windowW > 0 && m_windowH > 0)
            SDL_RenderSetScale(m_renderer, static_cast<float>(ow) / m_windowW, static_cast<float>(oh) / m_windowH);
        else
            ow = m_windowW, oh = m_windowH;
    }
    // One resize can arrive as two SDL events; comparing with the stored size reports it once. The
    // new size is stored first, so the callback can already read it.
    if (ow != m_pixelW || oh != m_pixelH) {
        m_pixelW = ow;
        m_pixelH = oh;
        if (onResize && ow > 0 && oh > 0) onResize(ow, oh);
    }
}

Rect Window::ViewRect() const {
    if (m_windowW <= 0 || m_windowH <= 0) return {};
    // The tighter direction decides: a 600 x 900 window for a 1080 x 1920 screen gives min(0.556,
    // 0.469), so the view is 506.25 x 900 with a bar of 46.875 on each side.
    float scale = std::min(static_cast<float>(m_windowW) / m_logicalW, static_cast<float>(m_windowH) / m_logicalH);
    float w = m_logicalW * scale, h = m_logicalH * scale;
    return {(m_windowW - w) * 0.5f, (m_windowH - h) * 0.5f, w, h};
}

// Points on the bars are not clamped: with the view at x = 230 and 540 wide for 1080 logical
// pixels, window x = 0 gives -460.
Vec2 Window::WindowToScreen(float windowX, float windowY) const {
    Rect v = ViewRect();
    if (v.width <= 0 || v.height <= 0) return {};
    float x = (windowX - v.x) * m_logicalW / v.width;
    float yDown = (windowY - v.y) * m_logicalH / v.height;
    return {x, m_logicalH - yDown};
}

void Window::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    // SDL may send both a close event and a quit when the last window closes, so onQuit can run
    // more than once.
    case SDL_QUIT:
        if (onQuit) onQuit();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
            UpdateSize();
        } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            if (onQuit) onQuit();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The cancel carries the position (0, 0), not the last one. With the press forgotten,
            // the later release is not reported as an end.
            if (m_pointerDown && onPointer) onPointer(0, PointerPhase::Canceled, {});
            m_pointerDown = false;
            if (onFocus) onFocus(false);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            if (onFocus) onFocus(true);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Touch screens arrive here too, as SDL's synthesised left button.
        if (e.button.button == SDL_BUTTON_LEFT) {
            m_pointerDown = true;
            SDL_CaptureMouse(SDL_TRUE);  // keep getting moves and the release outside the window
            if (onPointer) onPointer(0, PointerPhase::Began, WindowToScreen(e.button.x, e.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (m_pointerDown && onPointer) onPointer(0, PointerPhase::Moved, WindowToScreen(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && m_pointerDown) {
            m_pointerDown = false;
            SDL_CaptureMouse(SDL_FALSE);
            if (onPointer) onPointer(0, PointerPhase::Ended, WindowToScreen(e.button.x, e.button.y));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        SDL_Keycode key = e.key.keysym.sym;
        // The back keys are kept from onKey, releases included, even when onBack is not set.
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            if (down && !e.key.repeat && onBack) onBack();
        } else if (onKey && !e.key.repeat) {
            onKey(static_cast<int>(key), down);
        }
        break;
    }
    default:
        break;
    }
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

// An empty frame shows the previous texture again, or plain black if there is none yet.
void Window::Present(const Image& frame) {
    if (!m_renderer) return;
    if (!frame.Empty()) {
        SetLogicalSize(frame.Width(), frame.Height());  // input maps onto the picture shown
        // The texture is reused while the picture size stays the same, and replaced when it
        // changes.
        if (!m_texture || m_textureW != frame.Width() || m_textureH != frame.Height()) {
            if (m_texture) SDL_DestroyTexture(m_texture);
            m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                          frame.Width(), frame.Height());
            // The sizes are zeroed and the pointer is null, so the next Present tries again.
            if (!m_texture) {
                Log::Error(std::string("WINDOW: cannot make the frame texture: ") + SDL_GetError());
                m_textureW = m_textureH = 0;
                return;
            }
            m_textureW = frame.Width();
            m_textureH = frame.Height();
        }
        SDL_UpdateTexture(m_texture, nullptr, frame.Data(), frame.Width() * 4);
    }
    // The black clear also paints the bars around the fitted picture.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    if (m_texture) {
        Rect v = ViewRect();
        SDL_FRect dst{v.x, v.y, v.width, v.height};
        SDL_RenderCopyF(m_renderer, m_texture, nullptr, &dst);
    }
    SDL_RenderPresent(m_renderer);
}

}  // namespace tp
