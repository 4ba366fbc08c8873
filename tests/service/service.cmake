# Service mode. The service host's reports and answers against a service
# manager played in process (every build); end to end, the host build
# answers SIGTERM and SIGINT as stop requests (host_service_test.py), with
# the machine's JDK and with the stand-in VM library.
add_executable(tarn_service_host_tests
  ${CMAKE_CURRENT_LIST_DIR}/scripted_service_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/service_host_test.cpp)
# The scripted manager's definitions come first, so that the system's
# service control and the real run are not linked.
target_link_libraries(tarn_service_host_tests PRIVATE tarn_core GTest::gtest_main)
tarn_windows_executable(tarn_service_host_tests)

if(WIN32)
  add_test(NAME service_host_tests COMMAND tarn_service_host_tests --gtest_brief=1)
  tarn_wine_test_properties(service_host_tests)
  include(${CMAKE_CURRENT_LIST_DIR}/windows_service.cmake)
  return()
endif()
gtest_discover_tests(tarn_service_host_tests DISCOVERY_TIMEOUT 30 NO_PRETTY_VALUES)

tarn_add_host_java_test(service ${CMAKE_CURRENT_LIST_DIR}/host_service_test.py)
