# The Java fixtures that the end-to-end scenarios start through the
# launcher, and the runtimes they run on: the machine's JDK for the host
# launcher, the real Windows runtimes of windows_runtimes.cmake for the
# 64-bit Windows launcher. Scenarios that need either are skipped when javac
# or the JDK's VM library is missing; the 32-bit Windows launcher has no
# real runtime here, and its scenarios use the stand-in VM.
if(WIN32 AND NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
  return()
endif()

# jdk.cmake has found javac and the JDK it belongs to.
if(NOT TARN_JAVAC)
  message(STATUS "No javac: the scenarios that run Java are skipped")
  return()
endif()
if(WIN32)
  # Each real Windows runtime is named per test (windows_runtimes.cmake).
elseif(TARN_JDK_HOME)
  list(APPEND TARN_E2E_ENVIRONMENT "TARN_TEST_JDK_HOME=${TARN_JDK_HOME}")
else()
  message(STATUS "javac's JDK lacks its VM library or JNI headers: the scenarios that run Java are skipped")
endif()

# One class per behaviour a scenario shows. The sources are UTF-8 and one
# class name is not ASCII, so javac reads and names files in UTF-8 whatever
# the build's locale. For the Windows runtimes they are compiled for the
# oldest of them (Java 11), all but the one that the class-data cache runs
# only on Java 25, whose newer classes stay at the compiler's own release.
file(GLOB TARN_JAVA_FIXTURES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tarn/fixtures/*.java)
set(TARN_JAVA_RELEASE_OPTIONS "")
set(TARN_JAVA_LATEST_FIXTURES "")
if(WIN32)
  set(TARN_JAVA_RELEASE_OPTIONS --release 11)
  set(TARN_JAVA_LATEST_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/tarn/fixtures/LoadsManyClasses.java)
  list(REMOVE_ITEM TARN_JAVA_FIXTURES ${TARN_JAVA_LATEST_FIXTURES})
endif()
set(TARN_TEST_CLASSES ${CMAKE_CURRENT_BINARY_DIR}/java-classes)
set(latest_fixtures_command "")
if(TARN_JAVA_LATEST_FIXTURES)
  set(latest_fixtures_command COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${TARN_JAVAC} -encoding UTF-8
    -cp ${TARN_TEST_CLASSES} -d ${TARN_TEST_CLASSES} ${TARN_JAVA_LATEST_FIXTURES})
endif()
set(TARN_JAVA_STAMP ${CMAKE_CURRENT_BINARY_DIR}/java-classes.stamp)
add_custom_command(OUTPUT ${TARN_JAVA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TARN_TEST_CLASSES}
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
    ${TARN_JAVAC} -encoding UTF-8 ${TARN_JAVA_RELEASE_OPTIONS} -d ${TARN_TEST_CLASSES} ${TARN_JAVA_FIXTURES}
  ${latest_fixtures_command}
  COMMAND ${CMAKE_COMMAND} -E touch ${TARN_JAVA_STAMP}
  DEPENDS ${TARN_JAVA_FIXTURES} ${TARN_JAVA_LATEST_FIXTURES}
  COMMENT "Compiling the Java fixtures"
  VERBATIM)
add_custom_target(tarn_java_fixtures ALL DEPENDS ${TARN_JAVA_STAMP})
list(APPEND TARN_E2E_ENVIRONMENT "TARN_TEST_CLASSES=${TARN_TEST_CLASSES}")

# The example program as it ships (examples/hello), run by a scenario with
# its own ini.
set(TARN_EXAMPLE_CLASSES ${CMAKE_CURRENT_BINARY_DIR}/example-classes)
set(TARN_EXAMPLE_STAMP ${CMAKE_CURRENT_BINARY_DIR}/example-classes.stamp)
add_custom_command(OUTPUT ${TARN_EXAMPLE_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TARN_EXAMPLE_CLASSES}
  COMMAND ${TARN_JAVAC} ${TARN_JAVA_RELEASE_OPTIONS} -d ${TARN_EXAMPLE_CLASSES} ${PROJECT_SOURCE_DIR}/examples/hello/Hello.java
  COMMAND ${CMAKE_COMMAND} -E touch ${TARN_EXAMPLE_STAMP}
  DEPENDS ${PROJECT_SOURCE_DIR}/examples/hello/Hello.java
  COMMENT "Compiling the example program"
  VERBATIM)
add_custom_target(tarn_example_classes ALL DEPENDS ${TARN_EXAMPLE_STAMP})
list(APPEND TARN_E2E_ENVIRONMENT "TARN_EXAMPLE_CLASSES=${TARN_EXAMPLE_CLASSES}"
  "TARN_EXAMPLE_INI=${PROJECT_SOURCE_DIR}/examples/hello/hello.ini")

# The native library that tarn.fixtures.NativeAnswer loads, built for the
# launcher's own machine as a product's DLL is.
add_library(tarnnative SHARED ${CMAKE_CURRENT_LIST_DIR}/native/native_answer.cpp)
target_include_directories(tarnnative PRIVATE ${PROJECT_SOURCE_DIR})
if(WIN32)
  # System.loadLibrary("tarnnative") looks for tarnnative.dll.
  set_target_properties(tarnnative PROPERTIES PREFIX "")
  target_compile_definitions(tarnnative PRIVATE "TARN_NATIVE_EXPORT=__declspec(dllexport)")
else()
  target_compile_definitions(tarnnative PRIVATE "TARN_NATIVE_EXPORT=__attribute__((visibility(\"default\")))")
endif()
tarn_link_static(tarnnative)
set_target_properties(tarnnative PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/native-library
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/native-library)
list(APPEND TARN_E2E_ENVIRONMENT "TARN_TEST_NATIVE_LIBRARY=$<TARGET_FILE:tarnnative>")
