#include "vmhost/main_jar.h"

#include "base/launcher_context.h"
#include "base/messages.h"
#include "base/trace.h"
#include "config/configuration_keys.h"
#include "platform/files.h"
#include "platform/portable/utf8.h"
#include "platform/text_conversion.h"
#include "vmhost/jar_manifest.h"
#include "vmhost/launcher_relative_paths.h"
#include "vmhost/vm_environment.h"

bool resolveMainJar(LauncherContext& context)
{
    if (context.mainJar.empty()) {
        return true;
    }
    expandEnvironment(context.mainJar);
    context.mainJar = resolvedPath(context, context.mainJar);
    // Checked even when "Main Class" is set: a missing main JAR would
    // otherwise show only as a class the VM cannot find.
    if (!platform::openFileForReading(context.mainJar)) {
        printError(formatMessage(msgMainJarUnreadable, context.mainJar));
        return false;
    }
    if (!context.mainClass.empty()) {
        return true;
    }
    std::string manifest;
    std::string mainClass;
    if (readJarManifest(context.mainJar, manifest)) {
        mainClass = manifestMainClass(manifest);
    }
    if (mainClass.empty()) {
        printError(formatMessage(msgMainJarWithoutMainClass, context.mainJar));
        return false;
    }
    // The manifest is UTF-8; the launcher's texts are in the ANSI code page.
    bool valid = true;
    context.mainClass = slashSeparatedClassName(
        platform::narrowFromUtf16(platform::portable::utf16FromUtf8(mainClass, valid)));
    context.mainClassFromJar = true;
    trace([&] { return "main class " + context.mainClass + " from the manifest of " + context.mainJar; });
    return true;
}
