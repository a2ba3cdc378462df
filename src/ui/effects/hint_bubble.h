#pragma once

namespace drophop {

class Object;

// Unfolds a hint, leaves it long enough to be read, and folds it away again. One that is showing starts over.
void PopUpHint(Object& hint);

}  // namespace drophop
