// Section and key names of the configuration, one namespace per section.
// They are kept as UTF-16 and converted to the ANSI code page where they
// are used, as every other text of the launcher is. docs/configuration.md
// describes each key; a test holds the two lists to each other.
#pragma once

#include <string>

#include "platform/text_conversion.h"

namespace names {

namespace application {
constexpr char16_t kSection[] = u"Application";
constexpr char16_t kApplicationType[] = u"Application Type";
constexpr char16_t kSingleInstance[] = u"Single Instance";
constexpr char16_t kFailureCheck[] = u"Failure Check";
constexpr char16_t kOverrideWorkingDir[] = u"Override WorkingDir";
constexpr char16_t kOutputFile[] = u"Output File";
constexpr char16_t kErrorFile[] = u"Error File";
constexpr char16_t kCmd[] = u"Cmd";
constexpr char16_t kCmdPosition[] = u"Cmd Position";
constexpr char16_t kSplashImage[] = u"Splash Image";
}  // namespace application

namespace jre {
constexpr char16_t kSection[] = u"Java Runtime Environment";
constexpr char16_t kMinimumVersion[] = u"Minimum Version";
constexpr char16_t kMaximumVersion[] = u"Maximum Version";
constexpr char16_t kPreferredVersions[] = u"Preferred versions";
constexpr char16_t kJrePath[] = u"JRE Path";
constexpr char16_t kJvmType[] = u"JVM Type";
constexpr char16_t kJvmSource[] = u"JVM Source";
constexpr char16_t kVmProvider[] = u"VM Provider";
constexpr char16_t kRuntimeRegistries[] = u"Runtime Registries";
constexpr char16_t kUseJavaHome[] = u"Use JAVA_HOME";
constexpr char16_t kClassDataCache[] = u"Class Data Cache";
constexpr char16_t kJavaCommandConventions[] = u"Java Command Conventions";
constexpr char16_t kMainClass[] = u"Main Class";
constexpr char16_t kMainJar[] = u"Main JAR";
constexpr char16_t kSystemPath[] = u"System Path";
constexpr char16_t kLibraryPath[] = u"Library Path";
constexpr char16_t kVirtualMachineParameters[] = u"Virtual Machine Parameters";
}  // namespace jre

namespace classPath {
constexpr char16_t kSection[] = u"Class Path";
constexpr char16_t kClassPath[] = u"Class Path";
constexpr char16_t kRelativeTo[] = u"Relative To";
}  // namespace classPath

namespace product {
constexpr char16_t kSection[] = u"Product Information";
constexpr char16_t kProductCode[] = u"Product Code";
constexpr char16_t kUpgradeCode[] = u"Upgrade Code";
constexpr char16_t kProductName[] = u"Product Name";
}  // namespace product

}  // namespace names

// A name in the ANSI code page.
inline std::string ansi(const char16_t* name)
{
    return platform::narrowFromUtf16(name);
}
