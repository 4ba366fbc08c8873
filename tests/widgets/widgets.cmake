# The hyperlink control against real windows (Windows build only, under
# Wine with the run's own X server). Links open the navigation recorder, a
# program of the test's own, instead of a browser.
add_executable(tarn_navigation_recorder widgets/navigation_recorder.cpp)
tarn_link_static(tarn_navigation_recorder)

add_executable(tarn_hyperlink_tests
  widgets/anchor_colour_values.cpp
  widgets/gdi_capabilities.cpp
  widgets/hyperlink_attach_test.cpp
  widgets/hyperlink_dialog_test.cpp
  widgets/hyperlink_input_test.cpp
  widgets/hyperlink_layout_test.cpp
  widgets/hyperlink_opening_test.cpp
  widgets/hyperlink_painting_test.cpp
  widgets/link_alignment_test.cpp
  widgets/link_colours_test.cpp
  widgets/link_window.cpp
  widgets/navigation_record.cpp
  widgets/spy_control.cpp
  widgets/tool_tips.cpp
  support/scoped_environment.cpp
  support/temp_folder.cpp
  ${TARN_RESOURCES}
)
target_include_directories(tarn_hyperlink_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tarn_hyperlink_tests PRIVATE tarn_core GTest::gtest_main)
tarn_windows_executable(tarn_hyperlink_tests)
add_dependencies(tarn_hyperlink_tests tarn_navigation_recorder)

add_test(NAME hyperlink_tests COMMAND tarn_hyperlink_tests --gtest_brief=1)
tarn_wine_test_properties(hyperlink_tests)
tarn_test_shares(desktop hyperlink_tests)
set_property(TEST hyperlink_tests PROPERTY TIMEOUT 300)
# Only the 32-bit run under Wine's WoW64 mode may skip the tests that need
# text measured, pixels read or system cursors (gdi_capabilities.h).
if(NOT TARN_WINE_KIND STREQUAL "32-bit")
  set_property(TEST hyperlink_tests PROPERTY FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endif()
