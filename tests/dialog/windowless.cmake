# The windowless launcher's failures as real windows under Wine: a driver
# that runs tarnw.exe as its own process, finds each failure's message box,
# reads it and presses OK (the stand-in VM library on both builds, and on
# the 64-bit build each real Windows runtime for the VM's own reason).
add_executable(tarn_windowless_driver
  ${TARN_DIALOG_TEST_DIR}/windowless_failure_driver_test.cpp
  ${TARN_DIALOG_TEST_DIR}/launcher_process.cpp
  ${TARN_DIALOG_TEST_DIR}/utf8_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/scoped_environment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/temp_folder.cpp
)
target_include_directories(tarn_windowless_driver PRIVATE ${CMAKE_CURRENT_LIST_DIR}/.. ${TARN_DIALOG_TEST_DIR})
target_link_libraries(tarn_windowless_driver PRIVATE tarn_platform GTest::gtest user32)
target_compile_definitions(tarn_windowless_driver PRIVATE TARN_TEST_SYSTEM_DRAWS=${TARN_TEST_SYSTEM_DRAWS})
tarn_link_static(tarn_windowless_driver)

add_test(NAME dialog.windowless_failures
  COMMAND tarn_windowless_driver --gtest_brief=1 --gtest_filter=Cases/*:WindowlessMissingRuntime.*
  $<TARGET_FILE:tarnw> $<TARGET_FILE:jvm>)
tarn_wine_test_properties(dialog.windowless_failures)
# A runtime that another test registered would be found, and no question asked.
tarn_test_shares(registry dialog.windowless_failures)
tarn_test_shares(desktop dialog.windowless_failures)

# A path outside the ANSI code page in the box, under a Western locale
# (code page 1252).
add_test(NAME dialog.windowless_failure_outside_the_code_page
  COMMAND tarn_windowless_driver --gtest_brief=1 --gtest_filter=WindowlessOutsideTheCodePage.*
  $<TARGET_FILE:tarnw> $<TARGET_FILE:jvm>)
tarn_wine_test_properties(dialog.windowless_failure_outside_the_code_page)
set_property(TEST dialog.windowless_failure_outside_the_code_page APPEND PROPERTY ENVIRONMENT LC_ALL=de_DE.UTF-8)
tarn_test_shares(desktop dialog.windowless_failure_outside_the_code_page)

foreach(feature IN LISTS TARN_WINDOWS_RUNTIMES)
  set(test dialog.windowless_failures_java${feature})
  add_test(NAME ${test}
    COMMAND tarn_windowless_driver --gtest_brief=1 --gtest_filter=WindowlessRealRuntime.*
    $<TARGET_FILE:tarnw> $<TARGET_FILE:jvm> ${TARN_WINDOWS_RUNTIME_HOME_${feature}})
  tarn_wine_test_properties(${test})
  tarn_test_shares(desktop ${test})
  tarn_windows_runtime_test(${test} ${feature})
  # The driver skips nothing by itself; a skip here means no runtime was named.
  set_property(TEST ${test} PROPERTY FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endforeach()
