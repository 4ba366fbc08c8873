#include "launch/launcher_context.h"

#include "instance/hand_off.h"

void tearDownContext(LauncherContext& context)
{
    // The VM pointer stays as it is until the listener has ended: its
    // hand-off workers read it until then.
    if (context.javaVM != nullptr) {
        context.javaVM->functions->DestroyJavaVM(context.javaVM);
    }
    if (context.singleInstance) {
        stopListener(context);
    }
    context.startedEvent.reset();
    context = LauncherContext();
}
