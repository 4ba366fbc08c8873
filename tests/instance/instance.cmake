# Single-instance starts end to end (single_instance_test.py): hand-offs to
# secondaryMain in each form, concurrent second starts, and the block's
# lifetime. The host build runs them with the machine's JDK and with the
# stand-in VM library; the Windows builds, under Wine, with the stand-in,
# and the 64-bit one also with each real Windows runtime
# (single_instance.java<feature>).
set(TARN_SINGLE_INSTANCE_TEST ${CMAKE_CURRENT_LIST_DIR}/single_instance_test.py)

if(WIN32)
  tarn_add_program_test(single_instance.stand_in ${Python3_EXECUTABLE} ${TARN_SINGLE_INSTANCE_TEST})
  # After tarn_wine_test_properties, which sets the Wine environment.
  set_property(TEST single_instance.stand_in APPEND PROPERTY ENVIRONMENT
    "TARN_LAUNCHER=$<TARGET_FILE:tarn>" "TARN_RUNNER=${TARN_RUNNER}" "TARN_STAND_IN_VM=$<TARGET_FILE:jvm>"
    "TARN_STAND_IN_SPLASH=$<TARGET_FILE:splashscreen>")
  set(single_instance_runtime_tests "")
  foreach(feature IN LISTS TARN_WINDOWS_RUNTIMES)
    tarn_add_program_test(single_instance.java${feature} ${Python3_EXECUTABLE} ${TARN_SINGLE_INSTANCE_TEST})
    set_property(TEST single_instance.java${feature} APPEND PROPERTY ENVIRONMENT
      "TARN_LAUNCHER=$<TARGET_FILE:tarn>" "TARN_RUNNER=${TARN_RUNNER}" "TARN_TEST_CLASSES=${TARN_TEST_CLASSES}")
    tarn_windows_runtime_test(single_instance.java${feature} ${feature})
    tarn_test_is_long(single_instance.java${feature})
    list(APPEND single_instance_runtime_tests single_instance.java${feature})
  endforeach()
  tarn_test_is_long(single_instance.stand_in)
  # Their bursts of twenty Wine starts, each of which must reach the running
  # instance in time, run with no other test of the build beside them.
  set_tests_properties(single_instance.stand_in ${single_instance_runtime_tests} PROPERTIES RUN_SERIAL ON)
  return()
endif()

# A second start where the kernel refuses process descriptors.
add_executable(tarn_without_pidfd ${CMAKE_CURRENT_LIST_DIR}/../support/posix/without_pidfd.cpp)

tarn_add_host_java_test(single_instance ${TARN_SINGLE_INSTANCE_TEST})
set_property(TEST single_instance.stand_in APPEND PROPERTY ENVIRONMENT
  "TARN_WITHOUT_PIDFD=$<TARGET_FILE:tarn_without_pidfd>" "TARN_SANITIZER=${TARN_SANITIZER}"
  "TARN_STAND_IN_SPLASH=$<TARGET_FILE:splashscreen>")
if(TEST single_instance.jdk)
  set_property(TEST single_instance.jdk APPEND PROPERTY ENVIRONMENT
    "TARN_WITHOUT_PIDFD=$<TARGET_FILE:tarn_without_pidfd>")
endif()
tarn_test_is_long(single_instance.stand_in)
# As on Windows: under load a start of their bursts has waited out its 60 s.
set_tests_properties(single_instance.stand_in PROPERTIES RUN_SERIAL ON)
if(TEST single_instance.jdk)
  tarn_test_is_long(single_instance.jdk)
  set_tests_properties(single_instance.jdk PROPERTIES RUN_SERIAL ON)
endif()
