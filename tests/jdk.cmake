# The machine's JDK, found from javac: its headers hold the published JNI
# declarations, and its VM runs the host build's Java tests. Empty when the
# machine has none; the tests that need it are then left out or skipped.
find_program(TARN_JAVAC javac)
set(TARN_JDK_HOME "")
if(TARN_JAVAC)
  file(REAL_PATH ${TARN_JAVAC} javac_real)
  get_filename_component(javac_folder ${javac_real} DIRECTORY)
  get_filename_component(TARN_JDK_HOME ${javac_folder} DIRECTORY)
  if(NOT EXISTS ${TARN_JDK_HOME}/lib/server/libjvm.so OR NOT EXISTS ${TARN_JDK_HOME}/include/jni.h)
    set(TARN_JDK_HOME "")
  endif()
endif()

# Every JDK installed beside javac's (its siblings, as Debian keeps them in
# one folder), once each however many names link to it: the tests that need
# a particular Java release pick theirs from these by the release file.
set(TARN_TEST_JDK_HOMES "")
if(TARN_JDK_HOME)
  get_filename_component(jdk_parent ${TARN_JDK_HOME} DIRECTORY)
  file(GLOB jdk_candidates LIST_DIRECTORIES true ${jdk_parent}/*)
  foreach(candidate IN LISTS jdk_candidates)
    file(REAL_PATH ${candidate} candidate_real)
    if(EXISTS ${candidate_real}/lib/server/libjvm.so AND EXISTS ${candidate_real}/release)
      list(APPEND TARN_TEST_JDK_HOMES ${candidate_real})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES TARN_TEST_JDK_HOMES)
endif()

# A test whose process runs the machine's VM. Under AddressSanitizer,
# LeakSanitizer's stop-the-world tracer dies among the VM's threads at exit,
# so leaks are left to the same paths' runs with the stand-in VM library.
function(tarn_test_runs_machine_vm test)
  if(TARN_SANITIZER STREQUAL "address")
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
endfunction()
