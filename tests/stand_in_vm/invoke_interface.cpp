// The JavaVM functions: attach and detach (recorded; a scripted program can
// make the detach fail) and destroy (recorded). Any thread may attach, and
// several at once.
#include "invoke_interface.h"

#include <atomic>
#include <cstddef>
#include <string>

#include "java_world.h"
#include "native_interface.h"
#include "record.h"
#include "table_slot.h"

namespace stand_in {

namespace {

static_assert(slot(offsetof(jni::InvokeInterface, DestroyJavaVM)) == 3);
static_assert(slot(offsetof(jni::InvokeInterface, AttachCurrentThread)) == 4);
static_assert(slot(offsetof(jni::InvokeInterface, DetachCurrentThread)) == 5);
static_assert(slot(offsetof(jni::InvokeInterface, GetEnv)) == 6);
static_assert(slot(offsetof(jni::InvokeInterface, AttachCurrentThreadAsDaemon)) == 7);

constexpr jni::jint kError = -1;
constexpr jni::jint kVersionError = -3;

jni::jint TARN_JNICALL destroyJavaVM(jni::JavaVM*)
{
    record("destroy");
    return jni::kOk;
}

jni::jint attach(const char* kind, void** env, void* arguments)
{
    record(kind, arguments == nullptr ? "" : "with arguments");
    if (env == nullptr) {
        return kError;
    }
    // Numbered as Java numbers the threads it starts.
    static std::atomic<int> attached{0};
    threadName() = "Thread-" + std::to_string(attached++);
    *env = environment();
    return jni::kOk;
}

jni::jint TARN_JNICALL attachCurrentThread(jni::JavaVM*, void** env, void* arguments)
{
    return attach("attach", env, arguments);
}

jni::jint TARN_JNICALL attachCurrentThreadAsDaemon(jni::JavaVM*, void** env, void* arguments)
{
    return attach("attachDaemon", env, arguments);
}

jni::jint TARN_JNICALL detachCurrentThread(jni::JavaVM*)
{
    record("detach");
    return detachFails() ? kError : jni::kOk;
}

jni::jint TARN_JNICALL getEnv(jni::JavaVM*, void** env, jni::jint version)
{
    if (env == nullptr) {
        return kError;
    }
    if (version != jni::kVersion1_1 && version != jni::kVersion1_2) {
        *env = nullptr;
        return kVersionError;
    }
    *env = environment();
    return jni::kOk;
}

jni::InvokeInterface makeInvokeTable()
{
    jni::InvokeInterface table{};
    table.DestroyJavaVM = destroyJavaVM;
    table.AttachCurrentThread = attachCurrentThread;
    table.DetachCurrentThread = detachCurrentThread;
    table.GetEnv = getEnv;
    table.AttachCurrentThreadAsDaemon = attachCurrentThreadAsDaemon;
    return table;
}

}  // namespace

jni::JavaVM* virtualMachine()
{
    static const jni::InvokeInterface table = makeInvokeTable();
    static jni::JavaVM vm{&table};
    return &vm;
}

}  // namespace stand_in
