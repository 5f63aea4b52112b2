// How a transition spends its time: each maps 0..1 of the duration to 0..1 of the way.
#pragma once

namespace quorin::engine {

using Easing = double (*)(double);

namespace easing {

inline double linear(double t) {
  return t;
}

inline double in_quad(double t) {
  return t * t;
}

inline double out_quad(double t) {
  return t * (2 - t);
}

inline double in_out_quad(double t) {
  return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

}  // namespace easing
}  // namespace quorin::engine
