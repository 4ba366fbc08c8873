# The class-data cache against the machine's real VMs: every JDK beside
# javac's takes part, so that a runtime before Java 19 and one after are
# both seen where the machine has them.
if(WIN32 OR NOT TARN_JDK_HOME OR NOT TARN_TEST_CLASSES)
  return()
endif()
# Not under AddressSanitizer: the VM's own archive dump copies past the end
# of a block it allocated, which the sanitizer's memcpy stops. The options
# and their conditions run there with the stand-in VM library
# (e2e.stand_in_class_data_cache).
if(TARN_SANITIZER STREQUAL "address")
  return()
endif()
string(REPLACE ";" ":" jdk_homes "${TARN_TEST_JDK_HOMES}")
add_test(NAME class_data_cache.jdk
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/class_data_cache_test.py)
set_property(TEST class_data_cache.jdk PROPERTY ENVIRONMENT
  "TARN_LAUNCHER=$<TARGET_FILE:tarn>" "TARN_TEST_JDK_HOMES=${jdk_homes}" "TARN_TEST_CLASSES=${TARN_TEST_CLASSES}")
