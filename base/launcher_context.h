// The one record of a launch: configuration values, discovery results, VM
// handles and single-instance state. Every stage reads and writes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/jni.h"
#include "base/string_list.h"
#include "base/version_number.h"
#include "platform/event.h"
#include "platform/file_lock.h"
#include "platform/process.h"
#include "platform/shared_memory.h"
#include "platform/thread.h"

struct ConfigSource;
struct InstanceBlock;

struct LauncherContext {
    // Resolved once, first of all: where the launcher lies, its
    // configuration file beside it, and the configuration every stage reads
    // (that file, over the embedded text once the file's Upgrade Code has
    // unlocked it).
    std::string modulePath;
    std::string configFilePath;
    std::shared_ptr<ConfigSource> configuration;
    std::int32_t jvmType = 0;  // 0 default order, 1 server only, 2 server preferred
    std::string jvmLibraryPath;
    jni::JavaVM* javaVM = nullptr;
    jni::JNIEnv* jniEnv = nullptr;  // the VM thread's; used only there
    std::string mainClass;          // slash-separated
    // "Main JAR": first on the class path, and its manifest's Main-Class
    // the main class unless "Main Class" names one. As configured until
    // resolveMainJar, then expanded and resolved.
    std::string mainJar;
    bool mainClassFromJar = false;  // the main JAR's manifest named it
    // "Relative To" = launcher: relative class path and library path
    // entries and the main JAR are taken from the launcher's folder.
    bool pathsRelativeToLauncher = false;
    VersionNumber minVersion;
    VersionNumber maxVersion;
    StringList arguments;
    bool isService = false;
    bool allowJdk = false;
    bool allowJre = false;
    bool favorSource = true;
    bool allowJRockit = false;
    bool allowSun = true;
    bool favorJRockit = false;
    bool favorSun = true;
    // "Runtime Registries" = all: the other builders' keys and the user's
    // root are searched too.
    bool searchAllRegistries = false;
    // "Use JAVA_HOME" = yes: the folder JAVA_HOME names is a place of the search.
    bool useJavaHome = false;
    // "Class Data Cache" = yes: the VM keeps the program's classes in an
    // archive of the user's that later starts map.
    bool classDataCache = false;
    // "Java Command Conventions" = yes: class path wildcards, JDK_JAVA_OPTIONS,
    // sun.java.command and exit code 1 after an uncaught exception, as the
    // java command has them.
    bool javaCommandConventions = false;
    // Main ended with an exception (set on the VM thread).
    bool mainThrew = false;
    // Held from the options' assembly to the end of the process: the start
    // that holds it is the only one that may write the archive.
    platform::FileLockHandle classDataLock;
    std::string productName;
    std::string productCode;
    std::string upgradeCode;
    StringList vmOptions;
    StringList preferredVersions;
    std::string configuredJrePath;
    std::string libraryPath;
    InstanceBlock* instanceBlock = nullptr;  // mapped view, released by stopListener
    platform::FileMappingHandle instanceMapping;
    platform::ThreadHandle listenerThread;
    bool isFirstInstance = false;
    bool singleInstance = false;
    // A second start's handle of the primary, held from the hand-over to
    // the end of the wait: a primary that ends in between keeps its exit
    // code readable through it, where a handle opened anew would find none.
    platform::ProcessHandle primaryProcess;
    std::string outputFile;
    std::string errorFile;
    std::string systemPath;
    std::string extraArguments;
    // "Cmd Position" = first: the "Cmd" arguments come before the command line's.
    bool cmdArgumentsFirst = false;
    bool failureCheck = false;
    bool overrideWorkingDir = false;
    std::uint32_t threadStackSize = 0;  // bytes; 0 asks the VM for its default
    platform::EventHandle startedEvent;
    jni::CreateJavaVMFunction createJavaVM = nullptr;
    jni::GetDefaultJavaVMInitArgsFunction getDefaultJavaVMInitArgs = nullptr;
};
