# The stand-in VM library, built twice from the same sources: the whole one
# and a partial one that lacks JNI_GetDefaultJavaVMInitArgs. Their paths
# reach the end-to-end scenarios through TARN_E2E_ENVIRONMENT.
set(TARN_STAND_IN_VM_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TARN_STAND_IN_VM_SOURCES
  ${TARN_STAND_IN_VM_DIR}/stand_in_vm.cpp
  ${TARN_STAND_IN_VM_DIR}/invoke_interface.cpp
  ${TARN_STAND_IN_VM_DIR}/java_world.cpp
  ${TARN_STAND_IN_VM_DIR}/native_interface.cpp
  ${TARN_STAND_IN_VM_DIR}/record.cpp
  ${TARN_STAND_IN_VM_DIR}/scripted_programs.cpp
  ${TARN_STAND_IN_VM_DIR}/system_classes.cpp
  ${TARN_STAND_IN_VM_DIR}/vm_print.cpp
  ${TARN_STAND_IN_VM_DIR}/working_files.cpp
  ${PROJECT_SOURCE_DIR}/platform/portable/utf8.cpp
  ${TARN_STAND_IN_VM_DIR}/${TARN_PLATFORM}/address_space.cpp
  ${TARN_STAND_IN_VM_DIR}/${TARN_PLATFORM}/environment_variable.cpp
  ${PROJECT_SOURCE_DIR}/platform/${TARN_PLATFORM}/lock.cpp
  ${TARN_STAND_IN_VM_DIR}/${TARN_PLATFORM}/long_path_name.cpp
  ${TARN_STAND_IN_VM_DIR}/${TARN_PLATFORM}/new_file.cpp
  ${TARN_STAND_IN_VM_DIR}/${TARN_PLATFORM}/option_text.cpp
  ${TARN_STAND_IN_VM_DIR}/${TARN_PLATFORM}/pause.cpp
  ${TARN_STAND_IN_VM_DIR}/${TARN_PLATFORM}/process_exit.cpp
  ${TARN_STAND_IN_VM_DIR}/${TARN_PLATFORM}/thread_locale.cpp
  ${TARN_STAND_IN_VM_DIR}/${TARN_PLATFORM}/thread_stack.cpp
)
if(WIN32)
  set(TARN_STAND_IN_EXPORT "__declspec(dllexport)")
else()
  set(TARN_STAND_IN_EXPORT "__attribute__((visibility(\"default\")))")
endif()

# The sources are compiled once for both libraries.
add_library(tarn_stand_in_vm_objects OBJECT ${TARN_STAND_IN_VM_SOURCES})
target_include_directories(tarn_stand_in_vm_objects PRIVATE ${TARN_STAND_IN_VM_DIR} ${PROJECT_SOURCE_DIR})
target_compile_definitions(tarn_stand_in_vm_objects PRIVATE "TARN_STAND_IN_EXPORT=${TARN_STAND_IN_EXPORT}")
set_target_properties(tarn_stand_in_vm_objects PROPERTIES
  POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

function(tarn_add_stand_in_vm target)
  add_library(${target} SHARED $<TARGET_OBJECTS:tarn_stand_in_vm_objects> ${ARGN})
  target_include_directories(${target} PRIVATE ${TARN_STAND_IN_VM_DIR} ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE "TARN_STAND_IN_EXPORT=${TARN_STAND_IN_EXPORT}")
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # Named as a runtime names its VM library: jvm.dll, libjvm.so.
  if(WIN32)
    set_target_properties(${target} PROPERTIES PREFIX "")
  endif()
  tarn_link_static(${target})
  # A 32-bit __stdcall export is decorated (name@bytes) unless told not to
  # be; the launcher looks the plain names up.
  if(WIN32 AND CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    target_link_options(${target} PRIVATE -Wl,--kill-at)
  endif()
endfunction()

tarn_add_stand_in_vm(jvm ${TARN_STAND_IN_VM_DIR}/default_init_args.cpp)
tarn_add_stand_in_vm(jvm_partial)
set_target_properties(jvm jvm_partial PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/stand_in_vm
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/stand_in_vm)

list(APPEND TARN_E2E_ENVIRONMENT
  "TARN_STAND_IN_VM=$<TARGET_FILE:jvm>"
  "TARN_STAND_IN_VM_PARTIAL=$<TARGET_FILE:jvm_partial>")

# The stand-in splash screen library, named as a runtime names its own
# (splashscreen.dll in the runtime's bin, libsplashscreen.so in its lib), in
# three variants: the whole one, one of a runtime before Java 9 (without the
# scaled entry points) and one without the calls that load an image.
function(tarn_add_stand_in_splash target load scaled)
  add_library(${target} SHARED
    ${TARN_STAND_IN_VM_DIR}/splash_screen.cpp
    ${TARN_STAND_IN_VM_DIR}/record.cpp
    ${TARN_STAND_IN_VM_DIR}/${TARN_PLATFORM}/environment_variable.cpp
    ${TARN_STAND_IN_VM_DIR}/${TARN_PLATFORM}/option_text.cpp
    ${TARN_STAND_IN_VM_DIR}/${TARN_PLATFORM}/own_library.cpp
    ${PROJECT_SOURCE_DIR}/platform/${TARN_PLATFORM}/lock.cpp
    ${PROJECT_SOURCE_DIR}/platform/portable/utf8.cpp)
  target_include_directories(${target} PRIVATE ${TARN_STAND_IN_VM_DIR} ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE "TARN_STAND_IN_EXPORT=${TARN_STAND_IN_EXPORT}"
    TARN_SPLASH_LOAD_ENTRY_POINTS=${load} TARN_SPLASH_SCALED_ENTRY_POINTS=${scaled})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/stand_in_vm RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/stand_in_vm)
  if(WIN32)
    set_target_properties(${target} PROPERTIES PREFIX "")
  else()
    target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  endif()
  tarn_link_static(${target})
endfunction()
tarn_add_stand_in_splash(splashscreen 1 1)
tarn_add_stand_in_splash(splashscreen_unscaled 1 0)
tarn_add_stand_in_splash(splashscreen_partial 0 1)
add_custom_target(stand_in_splash DEPENDS splashscreen splashscreen_unscaled splashscreen_partial)

list(APPEND TARN_E2E_ENVIRONMENT
  "TARN_STAND_IN_SPLASH=$<TARGET_FILE:splashscreen>"
  "TARN_STAND_IN_SPLASH_UNSCALED=$<TARGET_FILE:splashscreen_unscaled>"
  "TARN_STAND_IN_SPLASH_PARTIAL=$<TARGET_FILE:splashscreen_partial>")
