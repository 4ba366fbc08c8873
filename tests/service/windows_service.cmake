# The launcher as a Windows service, end to end (windows_service_test.py):
# installed, started, asked and stopped through Wine's own service control
# manager, with the stand-in VM library's service programs, and in the
# 64-bit build also with the Java fixtures on each real Windows runtime
# (windows_service.java<feature>). Wine's sc shows too little of a status
# and cannot send every control, so a small program of the test's own asks
# the manager for those.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

add_executable(tarn_service_control ${CMAKE_CURRENT_LIST_DIR}/service_control.cpp)
target_include_directories(tarn_service_control PRIVATE ${PROJECT_SOURCE_DIR})
tarn_link_static(tarn_service_control)

tarn_add_program_test(windows_service ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/windows_service_test.py)
# After tarn_wine_test_properties, which sets the Wine environment.
set_property(TEST windows_service APPEND PROPERTY ENVIRONMENT
  "TARN_LAUNCHER=$<TARGET_FILE:tarn>" "TARN_RUNNER=${TARN_RUNNER}" "TARN_STAND_IN_VM=$<TARGET_FILE:jvm>"
  "TARN_SERVICE_CONTROL=$<TARGET_FILE:tarn_service_control>")
tarn_test_shares(service_manager windows_service)
tarn_test_is_long(windows_service)

foreach(feature IN LISTS TARN_WINDOWS_RUNTIMES)
  set(test windows_service.java${feature})
  tarn_add_program_test(${test} ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/windows_service_test.py)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
    "TARN_LAUNCHER=$<TARGET_FILE:tarn>" "TARN_RUNNER=${TARN_RUNNER}" "TARN_TEST_CLASSES=${TARN_TEST_CLASSES}"
    "TARN_SERVICE_CONTROL=$<TARGET_FILE:tarn_service_control>")
  tarn_windows_runtime_test(${test} ${feature})
  tarn_test_shares(service_manager ${test})
  tarn_test_is_long(${test})
endforeach()
