#include "foundation/effects/q_text_mesh_outline.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/ui/display.h"

namespace drophop {

void Q_TextMeshOutline::LateUpdate() {
  const float pixelsPerUnit = Display::Scale() * glm::length((Camera::main->View() * object.ToWorld()).yAxis);
  if (pixelsPerUnit <= 0) return;
  const bool isDoubled = resolutionDependant && std::max(Display::Size().x, Display::Size().y) > doubleResolution;
  textMesh->style.outline = pixelSize * (isDoubled ? 2 : 1) / pixelsPerUnit;
  // Drawing multiplies by the text's opacity once more, so the outline shows at its square.
  textMesh->style.outlineColor = outlineColor.WithAlpha(textMesh->color.a);
}

}  // namespace drophop
