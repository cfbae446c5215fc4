#include "engine/view_fit.h"

#include "database/number_text.h"

namespace tav {

template <typename T>
FittedWindow<T> FitBoxToSurface(T xmin, T ymin, T xmax, T ymax, T aspect, bool roundWidth) {
  T w = xmax - xmin, h = ymax - ymin;
  if (roundWidth) w = T(roundHalfEven(w));
  if (h * aspect >= w) w = roundWidth ? T(roundHalfEven(h * aspect)) : h * aspect;
  // Written as "not greater" so that a product that is no number still gives a height.
  if (!(h * aspect > w)) h = w / aspect;
  return {xmin - T(0.025) * w, ymin - T(0.025) * h, w * T(1.05), h * T(1.05)};
}

template FittedWindow<float> FitBoxToSurface(float, float, float, float, float, bool);
template FittedWindow<double> FitBoxToSurface(double, double, double, double, double, bool);

}  // namespace tav
