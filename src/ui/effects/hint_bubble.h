#pragma once

namespace drophop {

class CanvasGroup;
class Object;

// Unfolds a hint, leaves it long enough to be read, and folds it away again. One that is showing starts over. What
// lies under the hint, if given, fades away meanwhile, so that the two never show on one place.
void PopUpHint(Object& hint, CanvasGroup* under = nullptr);

}  // namespace drophop
