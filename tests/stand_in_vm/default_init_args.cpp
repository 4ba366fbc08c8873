// The VM's defaults. The partial build of the library leaves this file
// out, so that it lacks the export.
#include <string>

#include "exports.h"
#include "record.h"

namespace {

// Distinct from every system's default thread stack, so that a scenario can
// tell that the launcher used it.
constexpr jni::jint kDefaultJavaStackSize = 3 * 1024 * 1024;
constexpr jni::jint kVersionError = -3;

}  // namespace

jni::jint TARN_JNICALL JNI_GetDefaultJavaVMInitArgs(void* arguments)
{
    auto* defaults = static_cast<jni::JDK1_1InitArgs*>(arguments);
    if (defaults == nullptr) {
        return kVersionError;
    }
    stand_in::record("defaults", stand_in::hexNumber(defaults->version));
    if (defaults->version != jni::kVersion1_1) {
        return kVersionError;
    }
    defaults->javaStackSize = kDefaultJavaStackSize;
    return jni::kOk;
}
