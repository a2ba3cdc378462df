/*
 * Owns SDL's video system, the window, its renderer and the painter, and stands between SDL and
 * the game. HandleEvents turns SDL's events into entries of the Input queue, with positions in
 * pixels, and afterwards tells Display about a changed size. Present and SavePicture let the
 * painter draw the scene and then show it. SDL has to be set up before the window exists and shut
 * down after it is gone, which the member order in Parts sees to.
 */
#include "platform/window/window.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/render/sdl_painter.h"
#include "platform/ui/display.h"
#include "platform/ui/input.h"

namespace drophop {
namespace {

constexpr PixelSize SmallestSize{180, 320};
// Both limits are inclusive for ParseWindowSize; the smallest size also bounds the default size
// and the player's resizing.
constexpr int LargestSide = 8192;
constexpr PixelSize IconSize{128, 128};
constexpr float DesktopShare = 0.9f;

// SDL's video system, for as long as it lives. SDL also turns SIGINT and SIGTERM into a request to quit.
struct Video {
  // The order matters: the hints come before SDL_InitSubSystem, which reads the driver list, and
  // the last one comes after it, because only then is the chosen driver known. A throw in here
  // skips the destructor.
  Video() {
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL leaves an ignored signal ignored, and a shell ignores SIGINT for what it starts in the background.
    std::signal(SIGINT, SIG_DFL);
    // SDL_VIDEODRIVER counts as a display too. As an environment variable it outranks a hint of
    // normal priority, so it wins over the driver list set below.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!hasDisplay) throw FatalError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // Left to itself, SDL would fall back to a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError(fmt::format("no display: {}", SDL_GetError()));
    // Under X11 the software renderer can do without OpenGL altogether.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  ~Video() { SDL_Quit(); }
};

// Takes the largest 9:16 size that fits into nine tenths of the usable desktop. The initial
// rectangle is what counts when SDL cannot tell the bounds.
PixelSize SizeForDesktop() {
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // For 1920x1080 the height decides: min(213.3, 67.5) * 0.9 = 60.75. Cut to 60 whole steps, that
  // makes 540x960, and whole steps keep the ratio exact.
  const float steps = std::min(static_cast<float>(desktop.w) / 9, static_cast<float>(desktop.h) / 16) * DesktopShare;
  return glm::max(PixelSize{9, 16} * static_cast<int>(steps), SmallestSize);
}

// The window starts hidden; the Window constructor shows it once there is a renderer to draw in
// it.
SDL_Window* OpenWindow(const std::string& title, PixelSize size) {
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) throw FatalError(fmt::format("cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
  return window;
}

// Tests only that one of the device files exists, not that it can be opened. OpenRenderer still
// has its fallback if the card turns out to be unusable.
bool HasGraphicsCard() {
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                             [](const char* device) { return access(device, F_OK) == 0; });
}

// With a graphics card, OpenGL, which also waits for the screen's refresh. Without one, SDL's software renderer: there
// the painter paints every call itself, on all cores, which draws this game sooner than Mesa's OpenGL on the CPU, the
// more so at the larger sizes. SDL_RENDER_DRIVER names another renderer.
SDL_Renderer* OpenRenderer(SDL_Window& window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // A renderer that was asked for by name gets no flags, so that none of them can rule it out.
  const Uint32 flags = asked               ? 0
                       : HasGraphicsCard() ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC
                                           : SDL_RENDERER_SOFTWARE;
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, flags);
  if (!renderer) {
    Log::Notice("falling back to the software renderer: {}", SDL_GetError());
    // The second try asks for software outright; only when that fails too does the game give up.
    renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) throw FatalError(fmt::format("cannot draw in the window: {}", SDL_GetError()));
  return renderer;
}

}  // namespace

// Members are built from top to bottom and destroyed from bottom to top. The painter draws through
// the renderer, the renderer belongs to the window, and the window needs SDL's video, so a new
// order would break start-up or shutdown.
struct Window::Parts {
  Parts(const std::string& title, std::optional<PixelSize> size)
      : window(OpenWindow(title, size ? *size : SizeForDesktop())),
        renderer(OpenRenderer(*window)),
        painter(*renderer, true) {}

  // First in, last out: its SDL_Quit runs after the renderer and the window have been released,
  // also when OpenWindow or OpenRenderer throws.
  Video video;
  SdlPointer<SDL_Window> window;
  SdlPointer<SDL_Renderer> renderer;
  SdlPainter painter;
};

Window::Window(const std::string& title, std::optional<PixelSize> size) : parts(std::make_unique<Parts>(title, size)) {
  // Shown only now that all parts exist, so a failed start does not flash an empty window.
  SDL_ShowWindow(parts->window.get());
}

// Defined here and not in the header, because the unique_ptr can delete Parts only where that type
// is complete.
Window::~Window() = default;

void Window::SetIcon(Sprite icon) {
  SDL_SetWindowIcon(parts->window.get(), RasteriseSprite(icon.GetSource(), IconSize).AsSurface().get());
}

PixelSize Window::DrawableSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(parts->renderer.get(), &size.x, &size.y);
  return size;
}

void Window::HandleEvents(bool block) {
  SDL_Event event;
  // SDL_WaitEvent takes the event off the queue, so it has to be handled here; the loop below sees
  // only those after it.
  if (block && SDL_WaitEvent(&event)) Handle(event);
  while (SDL_PollEvent(&event)) Handle(event);
  // Compared once after the queue is empty, so a burst of size changes leads to a single Resize. A
  // minimised or hidden window keeps the last size.
  if (!isMinimised && DrawableSize() != Display::WindowSize()) Display::Resize(DrawableSize());
}

void Window::Present() {
  parts->painter.DrawScene(Pace::Smooth);
  SDL_RenderPresent(parts->renderer.get());
}

void Window::UseIdleTime(std::chrono::steady_clock::time_point until) { parts->painter.UseIdleTime(until); }

// Differs from Present in the painter's pace, and in that it copies the pixels between drawing and
// presenting.
void Window::SavePicture(const std::string& path) {
  parts->painter.DrawScene(Pace::Complete);
  const PixelSize size = DrawableSize();
  const SdlPointer<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888));
  // Read before SDL_RenderPresent, after which the content of the back buffer is no longer
  // defined. A surface that could not be created counts as not read.
  const bool isRead = picture && SDL_RenderReadPixels(parts->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB888,
                                                      picture->pixels, picture->pitch) == 0;
  // The picture is presented even when reading failed, and before the error is thrown.
  SDL_RenderPresent(parts->renderer.get());
  if (!isRead || IMG_SavePNG(picture.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
  }
}

// Gives an empty string when SDL cannot describe the renderer.
std::string Window::RendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(parts->renderer.get(), &info) == 0 ? info.name : "";
}

SDL_Window* Window::SdlWindow() const { return parts->window.get(); }

void Window::Handle(const SDL_Event& event) {
  using enum InputEvent::Kind;
  switch (event.type) {
    // Nothing in this class sets the flag back: once asked to close, the window stays closing.
    case SDL_QUIT: isClosing = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_RENDER_DEVICE_RESET:
    // After a reset the textures' content is lost, so the painter has to let go of them.
    case SDL_RENDER_TARGETS_RESET: parts->painter.DropTextures(); break;
    case SDL_MOUSEMOTION: Input::Queue({.kind = Move, .position = ToPixels(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons are dropped, both on press and on release, so the Down and Up events in the
      // queue come from the left one.
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Input::Queue({.kind = event.button.state == SDL_PRESSED ? Down : Up,
                    .position = ToPixels(event.button.x, event.button.y)});
      break;
    // Notches may be fractions, as touchpads send them.
    case SDL_MOUSEWHEEL: Input::Queue({.kind = Wheel, .notches = event.wheel.preciseY}); break;
    case SDL_TEXTINPUT: Input::Queue({.kind = Text, .text = event.text.text}); break;
    case SDL_KEYDOWN: HandleKey(event); break;
    default: break;
  }
}

void Window::HandleWindowEvent(int change) {
  if (change == SDL_WINDOWEVENT_LEAVE) Input::Queue({.kind = InputEvent::Kind::Leave});
  // Read from the window's flags at every window event instead of from the kind of change, so
  // minimising, hiding, restoring and showing are all covered by one line.
  isMinimised = (SDL_GetWindowFlags(parts->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// Ctrl+V arrives as Text, just as if the clipboard's content had been typed; other keys arrive as
// Key with SDL's name for them. Characters that are typed come separately, through SDL_TEXTINPUT.
void Window::HandleKey(const SDL_Event& event) {
  const SDL_Keysym& key = event.key.keysym;
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) {
    // SDL hands over a string that the caller has to free, hence the owning pointer.
    const SdlPointer<char> clipboard(SDL_GetClipboardText());
    if (clipboard) Input::Queue({.kind = InputEvent::Kind::Text, .text = clipboard.get()});
  } else {
    Input::Queue({.kind = InputEvent::Kind::Key, .text = SDL_GetKeyName(key.sym)});
  }
}

// SDL reports the mouse in window points. With a window 540 points wide and 1080 pixels to draw
// on, x = 100 becomes 100 * 1080 / 540 = 200. The lower bound of 1 keeps a window without extent
// from dividing by zero.
Vec2 Window::ToPixels(int x, int y) const {
  PixelSize points;
  SDL_GetWindowSize(parts->window.get(), &points.x, &points.y);
  return Vec2(x, y) * Vec2(DrawableSize()) / Vec2(glm::max(points, 1));
}

PixelSize ParseWindowSize(const std::string& text) {
  PixelSize size;
  char rest = 0;
  // The %c catches whatever follows the second number: "540x960" converts two items, "540x960p"
  // three, which is refused. Five digits at most keep the numbers within an int.
  const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
  // The order of the tests matters: after a failed scan the size may be unset, so it is compared
  // only for a complete pair. Clamping changes a size exactly when one side is out of range.
  if (!isPair || glm::clamp(size, SmallestSize, PixelSize(LargestSide)) != size) {
    throw std::invalid_argument(fmt::format("--size wants WIDTHxHEIGHT, from {}x{} to {}x{}, not \"{}\"",
                                            SmallestSize.x, SmallestSize.y, LargestSide, LargestSide, text));
  }
  return size;
}

}  // namespace drophop
