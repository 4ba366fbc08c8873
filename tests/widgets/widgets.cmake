# The hyperlink control's parts (Windows build only, under Wine).
add_executable(tarn_hyperlink_tests
  widgets/anchor_colour_values.cpp
  widgets/link_alignment_test.cpp
  widgets/link_colours_test.cpp
  ${TARN_RESOURCES}
)
target_include_directories(tarn_hyperlink_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tarn_hyperlink_tests PRIVATE tarn_core GTest::gtest_main)
tarn_windows_executable(tarn_hyperlink_tests)

add_test(NAME hyperlink_tests COMMAND tarn_hyperlink_tests --gtest_brief=1)
tarn_wine_test_properties(hyperlink_tests)
