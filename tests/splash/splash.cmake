# The runtime's own splash screen, shown by the host launcher with the
# machine's JDK on an X server of the run's own (Xvfb): the JDK's splash
# library draws a real window there. The Windows builds test the same code
# with a stand-in splash library (tests/windows).
if(WIN32 OR NOT TARN_JDK_HOME OR NOT TARN_JAVAC)
  return()
endif()
find_package(X11)
find_program(TARN_XVFB Xvfb)
if(NOT X11_FOUND OR NOT TARN_XVFB)
  message(STATUS "No Xlib headers or Xvfb: the splash-screen tests are left out (scripts/install-deps.sh host)")
  return()
endif()

# Reports the X server's top-level windows as they come and go.
add_executable(tarn_window_watch ${CMAKE_CURRENT_LIST_DIR}/window_watch.cpp)
target_link_libraries(tarn_window_watch PRIVATE X11::X11)

set(TARN_SPLASH_DISPLAY_FILE ${CMAKE_BINARY_DIR}/splash-xvfb-display)
add_test(NAME splash.display_start COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine/start-display.sh)
add_test(NAME splash.display_stop COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine/stop-display.sh)
set_tests_properties(splash.display_start PROPERTIES FIXTURES_SETUP splash_display
  ENVIRONMENT "TARN_DISPLAY_FILE=${TARN_SPLASH_DISPLAY_FILE}")
set_tests_properties(splash.display_stop PROPERTIES FIXTURES_CLEANUP splash_display
  ENVIRONMENT "TARN_DISPLAY_FILE=${TARN_SPLASH_DISPLAY_FILE}")

set(TARN_SPLASH_ENVIRONMENT
  "TARN_LAUNCHER=$<TARGET_FILE:tarn>"
  "TARN_TEST_JDK_HOME=${TARN_JDK_HOME}"
  "TARN_TEST_CLASSES=${TARN_TEST_CLASSES}"
  "TARN_WINDOW_WATCH=$<TARGET_FILE:tarn_window_watch>"
  "TARN_DISPLAY_FILE=${TARN_SPLASH_DISPLAY_FILE}"
  "TARN_SPLASH_SCREENSHOTS=${CMAKE_BINARY_DIR}/splash-screenshots")
foreach(case shows_image_until_first_frame failures second_start_shows_none)
  add_test(NAME splash.${case} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/splash-screen-test.sh ${case})
  set_tests_properties(splash.${case} PROPERTIES FIXTURES_REQUIRED splash_display SKIP_RETURN_CODE 77
    ENVIRONMENT "${TARN_SPLASH_ENVIRONMENT}")
  tarn_test_runs_machine_vm(splash.${case})
endforeach()
# The screen is shared: one window's test at a time, so that each sees its own.
set_tests_properties(splash.shows_image_until_first_frame splash.second_start_shows_none PROPERTIES
  RESOURCE_LOCK splash_screen)
