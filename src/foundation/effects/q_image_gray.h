/*
 * Sets and clears an image's grey flag, touching nothing else of it.
 */
#pragma once

#include "platform/ui/image.h"

namespace drophop {

class Q_ImageGray {
 public:
  static void SetUIGray(Image& image) { image.grey = true; }
  static void Recovery(Image& image) { image.grey = false; }
};

}  // namespace drophop
