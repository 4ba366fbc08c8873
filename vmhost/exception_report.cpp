#include "vmhost/exception_report.h"

#include "base/launcher_context.h"
#include "platform/launcher_kind.h"
#include "platform/portable/modified_utf8.h"
#include "vmhost/java_strings.h"
#include "vmhost/jni_calls.h"
#include "widgets/exception_dialog.h"

namespace {

void endJavaProgram(jni::JNIEnv* env)
{
    const jni::NativeInterface* table = env->functions;
    jni::jclass systemClass = table->FindClass(env, "java/lang/System");
    if (systemClass != nullptr) {
        jni::jmethodID exitMethod = table->GetStaticMethodID(env, systemClass, "exit", "(I)V");
        if (exitMethod != nullptr) {
            jni::callStaticVoidMethod(env, systemClass, exitMethod, static_cast<jni::jint>(-1));
        }
    }
    jni::describePendingException(env);
}

}  // namespace

std::string exceptionReportText(jni::JNIEnv* env, jni::jthrowable exception)
{
    const jni::NativeInterface* table = env->functions;
    jni::jobject bytes = jni::newInstance(env, "java/io/ByteArrayOutputStream", "()V", nullptr);
    if (bytes == nullptr) {
        return std::string();
    }
    // UTF-8 both ways rather than the default charset, which before Java 18
    // is the ANSI code page and turns what it lacks into "?".
    jni::jstring charset = newPlatformString(env, "UTF-8");
    if (charset == nullptr) {
        return std::string();
    }
    jni::jclass printStreamClass = table->FindClass(env, "java/io/PrintStream");
    if (printStreamClass == nullptr) {
        return std::string();
    }
    jni::jmethodID printStreamConstructor =
        table->GetMethodID(env, printStreamClass, "<init>", "(Ljava/io/OutputStream;ZLjava/lang/String;)V");
    if (printStreamConstructor == nullptr) {
        return std::string();
    }
    jni::jobject printStream =
        jni::newObject(env, printStreamClass, printStreamConstructor, bytes, static_cast<int>(jni::kFalse), charset);
    if (printStream == nullptr) {
        return std::string();
    }
    jni::jclass exceptionClass = table->GetObjectClass(env, exception);
    if (exceptionClass == nullptr) {
        return std::string();
    }
    jni::jmethodID printStackTrace =
        table->GetMethodID(env, exceptionClass, "printStackTrace", "(Ljava/io/PrintStream;)V");
    if (printStackTrace == nullptr) {
        return std::string();
    }
    jni::callVoidMethod(env, exception, printStackTrace, printStream);
    jni::describePendingException(env);

    jni::jclass bytesClass = table->GetObjectClass(env, bytes);
    if (bytesClass == nullptr) {
        return std::string();
    }
    jni::jmethodID toString = table->GetMethodID(env, bytesClass, "toString", "(Ljava/lang/String;)Ljava/lang/String;");
    if (toString == nullptr) {
        return std::string();
    }
    jni::jstring rendered = jni::callObjectMethod(env, bytes, toString, charset);
    jni::describePendingException(env);
    if (rendered == nullptr) {
        return std::string();
    }
    const char* characters = table->GetStringUTFChars(env, rendered, nullptr);
    if (characters == nullptr) {
        return std::string();
    }
    std::string text(characters);
    table->ReleaseStringUTFChars(env, rendered, characters);
    return text;
}

FailureDecision failureCheckDecision(LauncherContext&, jni::jthrowable exception, jni::JNIEnv* env)
{
    const std::string report = exceptionReportText(env, exception);
    // The console launcher's user has read the description on standard
    // error already; only the windowless launcher shows the report and asks.
    if (!platform::launcherIsWindowless()) {
        return FailureDecision::continueRunning;
    }
    const widgets::ExceptionAnswer answer =
        widgets::askAboutUncaughtException(platform::portable::utf16FromModifiedUtf8(report));
    return answer == widgets::ExceptionAnswer::stop ? FailureDecision::stop : FailureDecision::continueRunning;
}

void runFailureCheck(LauncherContext& context, jni::jthrowable exception)
{
    if (failureCheckDecision(context, exception, context.jniEnv) == FailureDecision::stop) {
        endJavaProgram(context.jniEnv);
    }
}
