#include "framework/components.h"

#include "framework/scheduling/lwatcher.h"
#include "framework/scheduling/twatcher.h"
#include "platform/scene/templates.h"

namespace kerflop::inline Lumenkit {

void RegisterFrameworkComponents() { Templates::Register<LWatcher, TWatcher>(); }

}  // namespace kerflop::inline Lumenkit
