/*
 * Hooks a subclass's OnClick to the Button on the same node when the component starts, or calls
 * OnMissingButton when there is none.
 */
#include "framework/dialogs/button_behaviour.h"

#include <fmt/format.h>

#include "framework/core/contemplator.h"
#include "platform/ui/button.h"

namespace kerflop::inline Lumenkit {

void ButtonBehaviour::onStart() {
  const Ref<Button> button = Get<Button>();
  if (!button) return OnMissingButton();
  // Removal must come before Connect, or it would take away this component's own handler too.
  if (others == OtherHandlers::Remove) button->RemoveAllHandlers();
  button->onClick.Connect(*this, [this] { OnClick(); });
}

void ButtonBehaviour::OnMissingButton() {
  Contemplator::W(
      fmt::format("Could not find Button component to attach to {}. Service denied", TypeName(typeid(*this))));
}

}  // namespace kerflop::inline Lumenkit
