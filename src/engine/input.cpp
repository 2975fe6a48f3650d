// Turns the platform's events into one state a frame.
#include "engine/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <optional>

#include "engine/application.h"

namespace engine {
namespace {

// Queues platform events and folds into each frame as many as its state can show without losing
// one. Advance clears what lasts a single frame, then feeds the front of the queue to Take until
// an event is refused. That event stays in front and is tried first in the next frame, so nothing
// overtakes it and the order is kept. Touches also drive the pointer and the left button, so code
// that reads only the mouse works with a finger. The Input functions at the end read and feed the
// one shared state.
template <std::size_t Count>
struct Switches {
  std::bitset<Count> held, down, up;

  bool Changed(std::size_t index) const { return down[index] || up[index]; }
  void Set(std::size_t index, bool on) {
    // Only a real change raises down or up, so a repeated "on" for a held key leaves both alone.
    if (held[index] != on) (on ? down : up).set(index);
    held[index] = on;
  }
  void Settle() {
    down.reset();
    up.reset();
  }
};

constexpr auto kKeyCount = static_cast<std::size_t>(Key::Count);

constexpr std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
// The bitsets do not check an index in operator[], so every button number from outside passes
// through here first.
constexpr bool IsButton(std::int64_t button) { return button >= 0 && button < kButtonCount; }
// A text field must meet these keys and typed text in the order in which they came.
constexpr bool Edits(Key key) { return key < Key::Shift && key != Key::Space; }

// Each Take answers false for an event that would hide another of the same frame, and so has to wait.
class InputState {
 public:
  std::deque<PlatformEvent> queue;
  Vec2 pointer{0};
  Vec2 mouseDelta{0};
  Vec2 wheel{0};
  Switches<kButtonCount> buttons;
  Switches<kKeyCount> keys;
  std::bitset<kKeyCount> keysTyped;
  std::string text;
  std::vector<Touch> touches;

  bool Advance() {
    // Has to come before the queue is read, or it would wipe out the events just taken.
    Settle();
    while (!queue.empty() && Take(queue.front())) queue.pop_front();
    return pointerChanged_;
  }

 private:
  using Kind = PlatformEvent::Kind;

  void Settle() {
    mouseDelta = wheel = Vec2(0);
    buttons.Settle();
    keys.Settle();
    keysTyped.reset();
    text.clear();
    edited_ = pointerChanged_ = false;
    // Runs backwards so that an erased entry does not shift those still to be visited. The touches
    // and sources_ are parallel and must lose the same index together.
    for (std::size_t i = touches.size(); i-- > 0;) {
      // A lifted touch has been listed as Ended for one frame by now and can go.
      if (touches[i].phase == Touch::Phase::Ended) {
        touches.erase(touches.begin() + static_cast<std::ptrdiff_t>(i));
        sources_.erase(sources_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        touches[i].phase = Touch::Phase::Stationary;
        touches[i].delta = Vec2(0);
      }
    }
    // The cap keeps the counter from growing without end. After a lift sets it to 0, the next
    // frame makes it 1 and the one after that 2, when a new touch is accepted.
    framesSinceLift_ = std::min(framesSinceLift_ + 1, kFramesBetweenTaps);
  }

  bool Take(const PlatformEvent& event) {
    switch (event.kind) {
      case Kind::MouseMove:
      case Kind::MouseButton:
        return TakeMouse(event);
      case Kind::Wheel:
        wheel += event.position;
        return true;
      case Kind::TouchDown:
        return TakeNewTouch(event);
      case Kind::TouchMove:
      case Kind::TouchUp:
        return TakeTouch(event);
      case Kind::KeyChange:
        return TakeKey(event);
      case Kind::Text:
        // Text that follows an editing key waits a frame, and TakeKey holds back the reverse case.
        // So "ab", an editing key and "c" arriving together spread over three frames, and a reader
        // of both sees them in order.
        if (!edited_) text += event.text;
        return !edited_;
      default:
        return true;
    }
  }

  bool TakeMouse(const PlatformEvent& event) {
    // After a button change the pointer has to stay where that change happened, so later mouse
    // events wait. Move, down, move, up arriving at once become two frames: the first ends with
    // the down, the second with the up.
    if (buttons.down.any() || buttons.up.any()) return false;
    // Several moves may fall into one frame, so the steps are summed.
    mouseDelta += event.position - pointer;
    pointer = event.position;
    pointerChanged_ = true;
    if (event.kind == Kind::MouseButton && IsButton(event.id)) buttons.Set(event.id, event.on);
    return true;
  }

  bool TakeNewTouch(const PlatformEvent& event) {
    if (framesSinceLift_ < kFramesBetweenTaps) return false;
    // A second down for a known id is used up without effect; answering false would block the
    // queue until that finger is lifted, which could never be read.
    if (std::ranges::count(sources_, event.id) != 0) return true;
    // Takes the lowest free number: with fingers 0 and 2 down, the new one becomes 1.
    int finger = 0;
    while (std::ranges::count(touches, finger, &Touch::fingerId) != 0) ++finger;
    // Only a touch that arrives when no other is listed leads the pointer. If the leader lifts
    // first, the remaining fingers do not take over.
    if (touches.empty()) {
      leader_ = event.id;
      pointer = event.position;
      buttons.Set(kLeftButton, true);
    }
    touches.push_back({.fingerId = finger, .position = event.position});
    sources_.push_back(event.id);
    pointerChanged_ = true;
    return true;
  }

  bool TakeTouch(const PlatformEvent& event) {
    const auto source = std::ranges::find(sources_, event.id);
    // Moves and lifts of a finger that is not listed are used up, so that they cannot hold up the
    // queue.
    if (source == sources_.end()) return true;
    Touch& touch = touches[source - sources_.begin()];
    // A touch must be seen as Began for a frame before its move or lift may replace that phase, so
    // even the quickest tap shows up.
    if (touch.phase == Touch::Phase::Began) return false;
    if (touch.phase == Touch::Phase::Ended) return true;
    const bool lifted = event.kind == Kind::TouchUp;
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    touch.phase = lifted ? Touch::Phase::Ended : Touch::Phase::Moved;
    if (lifted) framesSinceLift_ = 0;
    if (leader_ == event.id) {
      pointer = event.position;
      // For a move the button is already held, so this raises no new down; a lift raises the up.
      buttons.Set(kLeftButton, !lifted);
      if (lifted) leader_.reset();
    }
    pointerChanged_ = true;
    return true;
  }

  bool TakeKey(const PlatformEvent& event) {
    const std::size_t key = Index(event.key);
    const bool edits = event.on && Edits(event.key);
    // A key can change once a frame: a down and an up arriving together are shown in two frames. A
    // repeat also waits if the key was already typed in this one.
    if (keys.Changed(key) || keysTyped[key] || (edits && (edited_ || !text.empty()))) return false;
    keys.Set(key, event.on);
    // A repeat while the key is held sets this but not down, which is how KeyTyped differs from
    // KeyDown.
    keysTyped[key] = event.on;
    edited_ |= edits;
    return true;
  }

  // One frame lists the lifted finger and the next shows it gone; only then can another count as a new tap.
  static constexpr int kFramesBetweenTaps = 2;

  std::vector<std::int64_t> sources_;   // the platform's id of each of `touches`
  std::optional<std::int64_t> leader_;  // the finger that drives the pointer
  int framesSinceLift_ = kFramesBetweenTaps;
  bool edited_ = false;
  bool pointerChanged_ = false;
};

InputState& State() { return Service<InputState>(); }

}  // namespace

Vec2 Input::PointerPosition() { return State().pointer; }
Vec2 Input::MouseDelta() { return State().mouseDelta; }
Vec2 Input::WheelDelta() { return State().wheel; }
bool Input::MousePresent() { return Application::Current().platform().MousePresent(); }

bool Input::ButtonHeld(int button) { return IsButton(button) && State().buttons.held[button]; }
bool Input::ButtonDown(int button) { return IsButton(button) && State().buttons.down[button]; }
bool Input::ButtonUp(int button) { return IsButton(button) && State().buttons.up[button]; }

const std::vector<Touch>& Input::Touches() { return State().touches; }

bool Input::KeyHeld(Key key) { return State().keys.held[Index(key)]; }
bool Input::KeyDown(Key key) { return State().keys.down[Index(key)]; }
bool Input::KeyUp(Key key) { return State().keys.up[Index(key)]; }
bool Input::KeyTyped(Key key) { return State().keysTyped[Index(key)]; }
// A leading touch counts as well, since it presses the left button.
bool Input::AnyKeyDown() { return State().keys.down.any() || State().buttons.down.any(); }
const std::string& Input::TypedText() { return State().text; }

void Input::Queue(PlatformEvent event) { State().queue.push_back(std::move(event)); }
bool Input::Advance() { return State().Advance(); }

}  // namespace engine
