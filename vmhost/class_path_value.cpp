#include "vmhost/class_path_value.h"

#include "base/launcher_context.h"
#include "platform/environment.h"
#include "vmhost/class_path_wildcards.h"
#include "vmhost/launcher_relative_paths.h"
#include "vmhost/vm_environment.h"

std::string classPathValue(const LauncherContext& context, const std::string& configured)
{
    std::string classPath = configured;
    expandEnvironment(classPath);
    classPath = resolvedPathList(context, classPath);
    if (context.javaCommandConventions) {
        classPath = expandClassPathWildcards(classPath);
    }
    if (context.mainJar.empty()) {
        return classPath;
    }
    // An empty "Class Path" must not add an empty entry: the VM would take
    // it for the working folder.
    return classPath.empty() ? context.mainJar : context.mainJar + platform::searchPathSeparator() + classPath;
}
