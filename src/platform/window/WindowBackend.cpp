/*
 * Owns the SDL window and its OpenGL context, and supplies the frame loop's events, clock and
 * buffer swap. PumpEvents drains SDL's queue, runs the desktop actions, converts pointer places to
 * pixels and then calls the handlers. NextFrameStep both holds the frame rate down and measures
 * the step, using the time mark it left on the previous call. BeginDraw clears the picture and
 * Present shows it. The GL calls need the context the constructor made current.
 */
#include "platform/window/WindowBackend.h"

#include <stdexcept>

#include <epoxy/gl.h>

#include "platform/core/Log.h"

namespace gorvak {

WindowBackend::WindowBackend(const WindowSettings& settings) : fixedFrameStep_(settings.fixedFrameStep) {
  // On a Wayland desktop the game talks to it directly: through its X11
  // layer a scaled display blurs the picture. The player's own choice of
  // driver wins, and X11 stays the fallback.
  if (!SDL_getenv("SDL_VIDEODRIVER") && SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("Cannot start the video system: ") + SDL_GetError());
  }
  // These must be set before the window is created, because SDL picks the window's pixel format
  // from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  // Hidden until the first frame is shown, so the start-up's own size,
  // place and mode are what the player sees first.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  if (!window_) {
    // The reason is copied before the clean-up, whose own SDL calls could replace it. The
    // destructor does not run when a constructor throws, so each failure undoes by hand what was
    // already set up.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("Cannot open a window: " + reason);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("Cannot create an OpenGL 3.3 context: " + reason);
  }
  // The swap interval and the glGetString calls below need a current context, which
  // SDL_GL_CreateContext has just provided.
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
  Log::Info(std::string("[Window] OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  // Now counts from here, and the first frame's step is measured from here too, leaving the
  // window's creation out of both.
  start_ = SDL_GetPerformanceCounter();
  lastFrame_ = start_;
}

WindowBackend::~WindowBackend() {
  // Released in the reverse order of creation: the context, its window, then the subsystems.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {

// F11, or Alt with Enter: the desktop's usual keys for full screen.
bool IsFullScreenKey(const SDL_Event& event) {
  // Repeats are ignored so that holding the key down asks for the change once.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  if (key == SDLK_F11) return true;
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

bool WindowBackend::PumpEvents() {
  bool open = true;
  SDL_Event event;
  // A quit or close request does not end the loop: the rest of the queue still reaches the
  // handlers, and false is returned afterwards.
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) open = false;
    if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        focused_ = false;
        // Another program's window must get the pointer back at once.
        if (focusLost_) focusLost_();
      }
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
    }
    if (IsFullScreenKey(event) && fullScreenKey_) fullScreenKey_();
    // Changes the event in place, so it has to come before the handlers, which all get the same
    // converted copy.
    InPixels(event);
    for (const EventHandler& handler : handlers_) handler(event);
  }
  return open;
}

double WindowBackend::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

float WindowBackend::NextFrameStep() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  // Zero or a negative rate, such as the initial -1, means no limit.
  if (targetFrameRate_ > 0) {
    // Sleep off what is left of the frame's share of a second.
    const double frameSeconds = 1.0 / targetFrameRate_;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastFrame_) / frequency;
    // At 60 frames a second a frame has about 16.67 ms; if 10 ms are spent, the remaining 6.67 is
    // cut to a delay of 6. A frame that is already late does not wait.
    if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
  }
  // Read again after the delay, so the measured step includes the time slept.
  const Uint64 now = SDL_GetPerformanceCounter();
  const float step = static_cast<float>(static_cast<double>(now - lastFrame_) / frequency);
  // Kept up to date even with a fixed step, because the frame limit above measures from it.
  lastFrame_ = now;
  return fixedFrameStep_ > 0.0f ? fixedFrameStep_ : step;
}

void WindowBackend::BeginDraw() {
  int width = 0;
  int height = 0;
  drawableSize(width, height);
  glViewport(0, 0, width, height);
  glClearColor(clear_[0], clear_[1], clear_[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WindowBackend::Present() {
  SDL_GL_SwapWindow(window_);
  // The swap comes first, so the window appears with a finished picture in it.
  if (!shown_) {
    shown_ = true;
    SDL_ShowWindow(window_);
  }
}

void WindowBackend::InPixels(SDL_Event& event) const {
  const float scale = pixelsPerPoint();
  if (scale == 1.0f) return;
  // Fractions are cut off: at a scale of 1.5, 101 points become 151 pixels.
  const auto scaled = [scale](Sint32 points) { return static_cast<Sint32>(static_cast<float>(points) * scale); };
  if (event.type == SDL_MOUSEMOTION) {
    event.motion.x = scaled(event.motion.x);
    event.motion.y = scaled(event.motion.y);
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    event.button.x = scaled(event.button.x);
    event.button.y = scaled(event.button.y);
  }
}

float WindowBackend::pixelsPerPoint() const {
  int points = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &points, &height);
  int pixels = 0;
  drawableSize(pixels, height);
  // Only the widths decide; height merely fills the calls' second place. A window 1280 points wide
  // with 2560 pixels gives 2, and a width of zero on either side gives 1 instead of a division by
  // zero.
  return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

void WindowBackend::ShowFatalError(const std::string& message) {
  // The box waits for the player; the game quits when it is closed.
  const std::string text = message + "\n\nThe game cannot go on and quits when you close this message.";
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Gorvak cannot go on", text.c_str(), window_) != 0) {
    Log::Error(std::string("[WindowBackend] The error cannot be shown on screen: ") + SDL_GetError());
  }
}

// Handlers run in the order they were added. None may add another while PumpEvents is walking the
// list, since growing the vector can move its elements.
void WindowBackend::AddEventHandler(EventHandler handler) { handlers_.push_back(std::move(handler)); }

void WindowBackend::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void WindowBackend::SetClearColor(float r, float g, float b) {
  clear_[0] = r;
  clear_[1] = g;
  clear_[2] = b;
}

}  // namespace gorvak
