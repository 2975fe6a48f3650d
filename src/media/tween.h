// What the five timed animations of a sprite have in common.
#pragma once

#include <utility>

namespace media {

// What an animation does when its time is up. A kind of animation that has no use for a value takes it as SAEB_STOP.
enum SAEB {
  SAEB_STOP,           // stays at the end
  SAEB_RESET,          // back to the start; a fade goes to alpha 1 and a rotation to 0
  SAEB_DISABLE,        // switches the sprite off; a fade leaves it opaque for the next Enable
  SAEB_LOOP,           // starts again (not a rotation)
  SAEB_PINGPONG,       // back and forth for ever (a move, scale or fade)
  SAEB_PINGPONG1,      // there and back once (not a move); frames and fades then switch the sprite off
  SAEB_PINGPONG1STAY,  // a fade there and back that leaves the sprite on
  SAEB_PINGPONGRND,
  SAEB_INF,    // a rotation turns for ever; a video starts again
  SAEB_PAUSE,  // a video rests on its last frame
};

template <class Value>
struct Tween {
  Value start{};
  Value end{};
  Value rate{};  // per second
  float duration = 0;
  float time = 0;
  SAEB saeb = SAEB_STOP;

  static Tween Between(Value start, Value end, float duration, SAEB saeb) {
    return {start, end, duration > 0 ? (end - start) / duration : Value{}, duration, 0, saeb};
  }

  // True while there is time left.
  bool Advance(float dt) {
    time += dt;
    return time < duration;
  }

  // Sets off on the way back, which will end with `then`.
  void Reverse(SAEB then) {
    std::swap(start, end);
    rate = -rate;
    time = 0;
    saeb = then;
  }
};

}  // namespace media
