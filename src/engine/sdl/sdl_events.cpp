/*
 * Drains SDL's event queue and turns what it finds into calls on the shared `Input()`, with
 * pointer positions converted from window coordinates to screen space. Each event is offered to
 * `DeliverSystemEvent` first, and only what that declines is matched here. In the other direction,
 * `ConnectTextEntry` hands the input an object through which it starts and stops typing and
 * reaches the clipboard.
 */
#include "engine/sdl/sdl_events.h"

#include <optional>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/math/screen.h"
#include "engine/sdl/sdl_screen.h"
#include "engine/sdl/sdl_system.h"

namespace ladle::engine {
namespace {

class SdlTextEntry final : public TextEntry {
 public:
  // SDL starts with typing on, which would bring up an input method over the game.
  explicit SdlTextEntry(const SdlScreen& screen) : screen_(screen) { SDL_StopTextInput(); }

  void Begin(const Rect& field) override {
    // Screen space counts y upwards and the window downwards, so {0, 1} is the top left corner
    // that SDL expects, and the size measured from it to {1, 0} comes out positive.
    const Vec2 corner = screen_.ToWindow(field.At({0, 1}));
    const Vec2 size = screen_.ToWindow(field.At({1, 0})) - corner;
    const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
                        static_cast<int>(size.y)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
  }

  void End() override { SDL_StopTextInput(); }

  std::string Clipboard() const override {
    // SDL allocates this text and leaves it to the caller to free; the returned string is copied
    // from it before that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }

  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

 private:
  const SdlScreen& screen_;
};

std::optional<Key> ShortcutKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_a:
      return Key::SelectAll;
    case SDLK_c:
      return Key::Copy;
    case SDLK_x:
      return Key::Cut;
    case SDLK_v:
      return Key::Paste;
    default:
      return std::nullopt;
  }
}

std::optional<Key> PlainKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    default:
      return std::nullopt;
  }
}

void DeliverKey(const SDL_KeyboardEvent& event) {
  // With Ctrl held only the four shortcuts count, so Ctrl+Left gives nothing. A plain letter gives
  // no key either: it arrives as SDL_TEXTINPUT.
  const auto key = event.keysym.mod & KMOD_CTRL ? ShortcutKey(event.keysym.sym) : PlainKey(event.keysym.sym);
  // A held key repeats only in a text field; as the back key it would close one window after another.
  if (key && (!event.repeat || Input().Focused())) Input().PressKey(*key);
}

void DeliverEvent(const SDL_Event& event, const SdlScreen& screen) {
  // The half aims at the middle of a window position: 10 becomes 10.5.
  const auto at = [&screen](int x, int y) { return screen.ToScreenSpace({x + 0.5f, y + 0.5f}); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A press on the bars beside the canvas is dropped.
      if (const Vec2 point = at(event.button.x, event.button.y); kScreenRect.Contains(point)) {
        if (event.button.button == SDL_BUTTON_LEFT) Input().PointerDown(point);
      }
      return;
    case SDL_MOUSEBUTTONUP:
      // Unlike a press, a release counts outside the canvas too, or a drag that ends on the bars
      // would never be let go.
      if (event.button.button == SDL_BUTTON_LEFT) Input().PointerUp(at(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION:
      return Input().PointerMove(at(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input().Wheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_KEYDOWN:
      return DeliverKey(event.key);
    case SDL_TEXTINPUT:
      return Input().TypeText(event.text.text);
    case SDL_TEXTEDITING:
      return Input().ComposeText(event.edit.text);
    case SDL_WINDOWEVENT:
      // The release may go to another window, so a press under way is cancelled.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input().PointerCancel();
      // The game is watched for minutes without a touch, so the display stays awake while it shows.
      screen.IsMinimised() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
      return;
  }
}

}  // namespace

void ConnectTextEntry(const SdlScreen& screen) {
  Input().SetTextEntry(std::make_unique<SdlTextEntry>(screen));
}

bool PumpEvents(const SdlScreen& screen) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    // The system's own event carries a string that is freed only there.
    if (!DeliverSystemEvent(event)) DeliverEvent(event, screen);
  }
  return true;
}

void WaitForEvent() {
  // A signal does not end the wait, so it is kept short.
  constexpr int kLongestWaitMilliseconds = 200;
  // Given null, SDL leaves the event in the queue for `PumpEvents` to take.
  SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
}

}  // namespace ladle::engine
