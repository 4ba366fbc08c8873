# Windows builds run their tests under Wine, in a prefix that the test run
# creates once (fixture wine_prefix) and whose server it stops at the end.
# The 32-bit build's prefix also has its 32-bit side: wine64 runs its
# programs in WoW64 mode (wine/wow64-dlls.sh).
set(TARN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(TARN_RUNNER ${CMAKE_CROSSCOMPILING_EMULATOR})
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  set(TARN_PE_MACHINE i386)
  set(TARN_WINE_KIND 32-bit)
  set(TARN_PREFIX_OPTIONS --32-bit)
else()
  set(TARN_PE_MACHINE x86-64)
  set(TARN_WINE_KIND 64-bit)
  set(TARN_PREFIX_OPTIONS)
endif()

# An X server of the run's own, so that windows are real windows: started
# before the prefix, whose desktop process stays bound to it.
set(TARN_DISPLAY_FILE ${CMAKE_BINARY_DIR}/xvfb-display)
set(TARN_WINE_ENVIRONMENT "WINEPREFIX=${TARN_WINE_PREFIX}" "TARN_DISPLAY_FILE=${TARN_DISPLAY_FILE}")
add_test(NAME display_start COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine/start-display.sh)
add_test(NAME display_stop COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine/stop-display.sh)
set_tests_properties(display_start PROPERTIES FIXTURES_SETUP display
  ENVIRONMENT "TARN_DISPLAY_FILE=${TARN_DISPLAY_FILE}")
set_tests_properties(display_stop PROPERTIES FIXTURES_CLEANUP display
  ENVIRONMENT "TARN_DISPLAY_FILE=${TARN_DISPLAY_FILE}")

add_test(NAME wine_prefix_create
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine/create-prefix.sh ${TARN_PREFIX_OPTIONS})
add_test(NAME wine_prefix_stop COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine/stop-prefix.sh)
set_tests_properties(wine_prefix_create PROPERTIES FIXTURES_SETUP wine_prefix
  FIXTURES_REQUIRED display ENVIRONMENT "${TARN_WINE_ENVIRONMENT}")
# The server stops before the display it draws on.
set_tests_properties(wine_prefix_stop PROPERTIES FIXTURES_CLEANUP wine_prefix
  FIXTURES_REQUIRED display ENVIRONMENT "${TARN_WINE_ENVIRONMENT}")

# Before any program test: a guard program of this build's kind must run
# through the runner, or no test could be told from one that never ran.
add_executable(tarn_runner_guard wine/runner_guard.cpp)
tarn_link_static(tarn_runner_guard)
add_test(NAME wine_runner_guard COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine/check-runner.sh
  ${TARN_WINE_KIND} $<TARGET_FILE:tarn_runner_guard> ${TARN_RUNNER})
set_tests_properties(wine_runner_guard PROPERTIES
  FIXTURES_REQUIRED "display;wine_prefix"
  FIXTURES_SETUP wine_runner
  ENVIRONMENT "${TARN_WINE_ENVIRONMENT}"
  SKIP_RETURN_CODE 77)

# The wrapper exits with 77 only where this machine cannot run 32-bit
# programs at all; CTest shows that as skipped.
function(tarn_wine_test_properties name)
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED "display;wine_prefix;wine_runner"
    ENVIRONMENT "${TARN_WINE_ENVIRONMENT}"
    SKIP_RETURN_CODE 77)
endfunction()

function(tarn_add_program_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  tarn_wine_test_properties(${name})
endfunction()

# add_test puts the emulator in front of an executable target by itself.
# Wine commits a thread's whole stack where Windows reserves it: that test
# runs on its own below, as the expected failure it is here, as does the
# profile writer's keeping of blank lines.
add_test(NAME unit_tests COMMAND tarn_unit_tests --gtest_brief=1
  --gtest_filter=-ReservedThreadStack.*:ProfileBlankLines.*)
tarn_wine_test_properties(unit_tests)
tarn_test_shares(registry unit_tests)
add_test(NAME sequence_tests COMMAND tarn_sequence_tests --gtest_brief=1)
tarn_wine_test_properties(sequence_tests)
add_test(NAME packer_tests COMMAND tarn_packer_tests --gtest_brief=1)
tarn_wine_test_properties(packer_tests)

# The launcher as a file: machine, subsystem, imports and resources.
add_test(NAME launcher_executable
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/inspect-executable.sh
  ${CMAKE_OBJDUMP} ${CMAKE_OBJCOPY} $<TARGET_FILE:tarn> ${TARN_PE_MACHINE})
add_test(NAME windowless_launcher_executable
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/inspect-executable.sh
  ${CMAKE_OBJDUMP} ${CMAKE_OBJCOPY} $<TARGET_FILE:tarnw> ${TARN_PE_MACHINE} gui)

# A thread's stack reserved, not committed: Wine commits it whole whatever
# CreateThread is told (VirtualQuery shows MEM_COMMIT all the way down), so
# the test passes here only by failing with its own message.
add_test(NAME reserved_thread_stack COMMAND tarn_unit_tests --gtest_filter=ReservedThreadStack.*)
tarn_wine_test_properties(reserved_thread_stack)
set_property(TEST reserved_thread_stack PROPERTY PASS_REGULAR_EXPRESSION
  "the middle of a 64 MiB stack is committed")

# Text outside the ANSI code page under two of them: Wine takes the code
# page from the locale, German gives 1252 and Japanese 932 (double-byte,
# where 表 and ソ end with the byte of a backslash). The arguments, the
# program's own folder (a copy's, so named), file and folder names,
# environment and registry all go round whole; AnsiCodePage
# fails when the locale did not give its code page, and a skip would mean
# the arguments never came, so both count as failures.
foreach(locale_code_page de_DE.UTF-8:1252 ja_JP.UTF-8:932)
  string(REPLACE ":" ";" locale_code_page ${locale_code_page})
  list(GET locale_code_page 0 locale)
  list(GET locale_code_page 1 code_page)
  set(name outside_the_code_page_${code_page})
  add_test(NAME ${name}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/support/run-with-wide-arguments.sh
    bash ${CMAKE_CURRENT_SOURCE_DIR}/support/run-from-wide-folder.sh ${TARN_RUNNER}
    $<TARGET_FILE:tarn_unit_tests> --gtest_filter=*OutsideTheCodePage*:*/outsideTheCodePage:AnsiCodePage.*)
  tarn_wine_test_properties(${name})
  tarn_test_shares(registry ${name})
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT LC_ALL=${locale} TARN_TEST_ANSI_CODE_PAGE=${code_page})
  set_property(TEST ${name} PROPERTY FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endforeach()

# A value written to an INI file keeps its blank lines on Windows; Wine's
# profile writer drops them all (the file's bytes show the comment line
# followed straight by the section), so this passes by failing so.
add_test(NAME profile_blank_lines COMMAND tarn_unit_tests --gtest_filter=ProfileBlankLines.*)
tarn_wine_test_properties(profile_blank_lines)
set_property(TEST profile_blank_lines APPEND PROPERTY ENVIRONMENT LC_ALL=de_DE.UTF-8)
set_property(TEST profile_blank_lines PROPERTY PASS_REGULAR_EXPRESSION
  "g\\\\0s\\\\0\\\\r\\\\0\\\\n\\\\0\\[\\\\0J")

# The VM's option strings and the launcher's stored files in a Western code
# page (1252) and a double-byte one (932): what each lacks is refused, never
# bent to a look-alike; a console shows every character on both. A skip
# means the locale's code page did not take.
foreach(locale IN ITEMS de_DE ja_JP)
  add_test(NAME code_page_text_${locale}
    COMMAND tarn_unit_tests --gtest_filter=CodePageText.*:ShortPathName.*:ProfileInCodePage.*:StandardText.*)
  tarn_wine_test_properties(code_page_text_${locale})
  set_property(TEST code_page_text_${locale} APPEND PROPERTY ENVIRONMENT LC_ALL=${locale}.UTF-8)
  set_property(TEST code_page_text_${locale} PROPERTY FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endforeach()
