/*
 * Makes the UI components known to the templates and runs the UI's part of a frame.
 */
#include "platform/ui/ui.h"

#include "platform/scene/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text.h"

namespace kerflop {

void RegisterUiComponents() {
  Templates::Register<Button, Canvas, CanvasScaler, GridLayout, Image, PointerEvents, RectTransform, RichText,
                      ScrollView, Text>();
}

void UpdateUi() {
  for (const Ref<Canvas>& canvas : Canvas::All()) {
    // Called for its effect alone: reading the area brings the rectangle up to date, and it comes
    // before the router so that presses meet this frame's layout.
    Guarded(canvas.Get(), [&] { RectTransform::AreaOf(canvas->GetNode()); });
  }
  Guarded(nullptr, [] { PointerRouter::Get().Update(); });
}

}  // namespace kerflop
