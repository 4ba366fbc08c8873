# The missing-runtime dialog as real windows under Wine: a driver that runs
# the launcher as its own process and works its dialog from outside, and the
# dialog object shown in-process where a case needs to choose a folder
# without the folder browser.
set(TARN_DIALOG_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

add_executable(tarn_dialog_driver
  ${TARN_DIALOG_TEST_DIR}/missing_runtime_driver_test.cpp
  ${TARN_DIALOG_TEST_DIR}/folder_browser.cpp
  ${TARN_DIALOG_TEST_DIR}/launcher_process.cpp
  ${TARN_DIALOG_TEST_DIR}/missing_runtime_layout.cpp
  ${TARN_DIALOG_TEST_DIR}/remote_tree_view.cpp
  ${TARN_DIALOG_TEST_DIR}/utf8_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/scoped_environment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/temp_folder.cpp
)
target_include_directories(tarn_dialog_driver PRIVATE ${CMAKE_CURRENT_LIST_DIR}/.. ${TARN_DIALOG_TEST_DIR})
target_link_libraries(tarn_dialog_driver PRIVATE tarn_platform GTest::gtest user32 gdi32 comctl32)
tarn_link_static(tarn_dialog_driver)

# add_test puts the emulator in front of the driver by itself.
add_test(NAME dialog.no_runtime_found
  COMMAND tarn_dialog_driver --gtest_brief=1 --gtest_filter=Cases/NoRuntimeFound.*
  $<TARGET_FILE:tarn> $<TARGET_FILE:jvm>)
tarn_wine_test_properties(dialog.no_runtime_found)
# A runtime that another test registered would be found, and no dialog shown.
tarn_test_shares(registry dialog.no_runtime_found)
tarn_test_shares(desktop dialog.no_runtime_found)
# Wine 8.0's WoW64 mode draws nothing for a 32-bit program here: it gets no
# device context, so no icon (LoadIcon fails) and no text metrics, and an
# edit control or tree view that is given a text crashes in gdi32's
# ScriptString_pSize. The 32-bit tests leave out what needs drawing (the
# icon, whether texts fit: TARN_TEST_SYSTEM_DRAWS), and the cases that put
# a folder into the edit control, walk the folder browser's tree or measure
# the report edit run in the 64-bit build only.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  set(TARN_TEST_SYSTEM_DRAWS 0)
  set(TARN_DIALOG_IN_PROCESS_FILTER
    "-Cases/ChosenFolder.*:Cases/ChosenRuntimeSaved.*:ExceptionDialog.ReportShowsADozenFramesOfSeventyCharacters")
else()
  set(TARN_TEST_SYSTEM_DRAWS 1)
  set(TARN_DIALOG_IN_PROCESS_FILTER "*")
  add_test(NAME dialog.runtime_chosen_with_folder_browser
    COMMAND tarn_dialog_driver --gtest_brief=1 --gtest_filter=Cases/RuntimeChosenWithTheFolderBrowser.*/plain_folder
    $<TARGET_FILE:tarn> $<TARGET_FILE:jvm>)
  # A folder named outside the ANSI code page, under a Western locale (code
  # page 1252).
  add_test(NAME dialog.runtime_chosen_outside_the_code_page
    COMMAND tarn_dialog_driver --gtest_brief=1
    --gtest_filter=Cases/RuntimeChosenWithTheFolderBrowser.*/outside_the_code_page
    $<TARGET_FILE:tarn> $<TARGET_FILE:jvm>)
  foreach(test dialog.runtime_chosen_with_folder_browser dialog.runtime_chosen_outside_the_code_page)
    tarn_wine_test_properties(${test})
    tarn_test_shares(desktop ${test})
    # The driver skips nothing by itself; a skip here means no VM was named.
    set_property(TEST ${test} PROPERTY FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  endforeach()
  set_property(TEST dialog.runtime_chosen_outside_the_code_page APPEND PROPERTY ENVIRONMENT LC_ALL=de_DE.UTF-8)
endif()

# The "Java Exception" dialog of the windowless launcher, driven from outside
# as the missing-runtime dialog is: here with the stand-in VM library, and
# on the real Windows runtimes in exception_dialog.cmake.
add_executable(tarn_exception_dialog_driver
  ${TARN_DIALOG_TEST_DIR}/exception_driver_test.cpp
  ${TARN_DIALOG_TEST_DIR}/launcher_process.cpp
  ${TARN_DIALOG_TEST_DIR}/utf8_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/temp_folder.cpp
)
target_include_directories(tarn_exception_dialog_driver PRIVATE ${CMAKE_CURRENT_LIST_DIR}/.. ${TARN_DIALOG_TEST_DIR})
target_link_libraries(tarn_exception_dialog_driver PRIVATE tarn_platform GTest::gtest user32 advapi32)
tarn_link_static(tarn_exception_dialog_driver)
set(exception_driver_arguments $<TARGET_FILE:tarnw> $<TARGET_FILE:tarn> --vm=$<TARGET_FILE:jvm>)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  # The dialog's report edit is given a text, which crashes a 32-bit program
  # in Wine 8's WoW64 mode (see above): the launcher ends with "wine:
  # Unhandled page fault on read access to 00000068" (0xC0000005) before the
  # dialog is shown. The cases without a dialog run as they should; those
  # with one run as an expected failure.
  add_test(NAME dialog.uncaught_exception
    COMMAND tarn_exception_dialog_driver --gtest_brief=1 --gtest_filter=Cases/ExceptionWithoutDialog.*
    ${exception_driver_arguments})
  add_test(NAME dialog.uncaught_exception_shown
    COMMAND tarn_exception_dialog_driver --gtest_brief=1 --gtest_filter=Cases/ExceptionDialogAnswered.*
    ${exception_driver_arguments})
  set_property(TEST dialog.uncaught_exception_shown PROPERTY WILL_FAIL TRUE)
  set(exception_dialog_tests dialog.uncaught_exception dialog.uncaught_exception_shown)
else()
  add_test(NAME dialog.uncaught_exception
    COMMAND tarn_exception_dialog_driver --gtest_brief=1 ${exception_driver_arguments})
  set(exception_dialog_tests dialog.uncaught_exception)
endif()
if(NOT CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  # The report's emoji outside the ANSI code page of a Western locale (1252).
  add_test(NAME dialog.uncaught_exception_western_locale
    COMMAND tarn_exception_dialog_driver --gtest_brief=1 --gtest_filter=Cases/ExceptionDialogAnswered.*/ignoreGoesOn
    ${exception_driver_arguments})
  list(APPEND exception_dialog_tests dialog.uncaught_exception_western_locale)
endif()
foreach(test IN LISTS exception_dialog_tests)
  tarn_wine_test_properties(${test})
  tarn_test_shares(desktop ${test})
endforeach()
if(TEST dialog.uncaught_exception_western_locale)
  set_property(TEST dialog.uncaught_exception_western_locale APPEND PROPERTY ENVIRONMENT LC_ALL=de_DE.UTF-8)
endif()

add_executable(tarn_dialog_tests
  ${TARN_DIALOG_TEST_DIR}/exception_dialog_test.cpp
  ${TARN_DIALOG_TEST_DIR}/missing_runtime_dialog_test.cpp
  ${TARN_DIALOG_TEST_DIR}/dialog_timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/win32/file_lock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/scoped_environment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../support/temp_folder.cpp
  ${TARN_RESOURCES}
)
target_include_directories(tarn_dialog_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/.. ${TARN_DIALOG_TEST_DIR})
target_link_libraries(tarn_dialog_tests PRIVATE tarn_core GTest::gtest_main)
tarn_windows_executable(tarn_dialog_tests)
target_compile_definitions(tarn_dialog_driver PRIVATE TARN_TEST_SYSTEM_DRAWS=${TARN_TEST_SYSTEM_DRAWS})
target_compile_definitions(tarn_dialog_tests PRIVATE TARN_TEST_SYSTEM_DRAWS=${TARN_TEST_SYSTEM_DRAWS})
add_test(NAME dialog.in_process COMMAND tarn_dialog_tests --gtest_brief=1 --gtest_filter=${TARN_DIALOG_IN_PROCESS_FILTER})
tarn_wine_test_properties(dialog.in_process)
tarn_test_shares(desktop dialog.in_process)
