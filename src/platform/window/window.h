#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/sprite.h"

union SDL_Event;
struct SDL_Window;

namespace drophop {

// The game's window: it hands the player's input to the scene, and shows the scene.
class Window {
 public:
  // Without a size it opens upright, as large as suits the desktop. Having no display is a `FatalError`.
  Window(const std::string& title, std::optional<PixelSize> size);
  ~Window();

  void SetIcon(Sprite icon);
  // In pixels, which on a dense screen are more than the desktop's points.
  PixelSize DrawableSize() const;

  // Handles the events that have come. With `block`, it first sleeps until there is one.
  void HandleEvents(bool block);
  // The player closed it, or the process was asked to end.
  bool IsClosing() const { return isClosing; }
  bool IsMinimised() const { return isMinimised; }

  void Present();
  // Prepares what may soon be shown, until shortly before `until`.
  void UseIdleTime(std::chrono::steady_clock::time_point until);
  // Draws the scene whole, saves what the window shows as a PNG file, and presents it. Throws when it cannot be
  // written.
  void SavePicture(const std::string& path);

  // The SDL renderer that draws, such as "software" or "opengl".
  std::string RendererName() const;
  SDL_Window* SdlWindow() const;

 private:
  struct Parts;

  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int change);
  void HandleKey(const SDL_Event& event);
  Vec2 ToPixels(int x, int y) const;

  std::unique_ptr<Parts> parts;
  bool isClosing = false;
  bool isMinimised = false;
};

// Reads "540x960"; throws `std::invalid_argument` for anything else.
PixelSize ParseWindowSize(const std::string& text);

}  // namespace drophop
