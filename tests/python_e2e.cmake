# End-to-end tests written in Python. On the host each runs twice: with the
# stand-in VM library (name.stand_in), and with the machine's JDK and the
# compiled Java fixtures (name.jdk) when both are there.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(tarn_add_host_java_test name script)
  add_test(NAME ${name}.stand_in COMMAND ${Python3_EXECUTABLE} ${script})
  set_property(TEST ${name}.stand_in PROPERTY ENVIRONMENT
    "TARN_LAUNCHER=$<TARGET_FILE:tarn>" "TARN_STAND_IN_VM=$<TARGET_FILE:jvm>")
  if(TARN_JDK_HOME AND TARN_TEST_CLASSES)
    add_test(NAME ${name}.jdk COMMAND ${Python3_EXECUTABLE} ${script})
    set_property(TEST ${name}.jdk PROPERTY ENVIRONMENT
      "TARN_LAUNCHER=$<TARGET_FILE:tarn>" "TARN_TEST_JDK_HOME=${TARN_JDK_HOME}" "TARN_TEST_CLASSES=${TARN_TEST_CLASSES}")
    tarn_test_runs_machine_vm(${name}.jdk)
  endif()
endfunction()
