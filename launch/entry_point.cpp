#include "launch/entry_point.h"

#include "base/launcher_context.h"
#include "launch/launch_sequence.h"
#include "platform/locale.h"
#include "service/service_host.h"

int runLauncher()
{
    int exitCode = -1;
    LauncherContext context;
    {
        ServiceHost serviceHost(runLaunch);
        // This thread works in the system's default locale, for the calls
        // that follow one; the text conversions keep to the process's ANSI
        // code page on every thread whatever its locale.
        platform::useSystemDefaultLocale();
        if (prepareLaunch(context)) {
            if (context.isService) {
                // The ordinary run happens inside the service's main function.
                if (resolveServiceName(context, serviceHost)) {
                    exitCode = runServiceDispatcher(serviceHost);
                }
            } else {
                exitCode = runLaunch(context);
            }
        }
    }
    tearDownContext(context);
    return exitCode;
}
