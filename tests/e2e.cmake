# End-to-end scenarios: each file under e2e/scenarios is one case, run
# against this build's launcher in a folder of its own. Scenarios with an
# embedded configuration are packed by this build's packer and, on the
# Windows builds, once more by the host build's packer. TARN_E2E_ENVIRONMENT
# names what the scenarios' runtimes and classes are made from (see
# run-scenario.sh); the parts of tests/ that build them add to it.
file(GLOB TARN_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/scenarios/*.sh)
set(TARN_SCENARIO_PACKER "${TARN_RUNNER} $<TARGET_FILE:tarn-pack>")
math(EXPR TARN_LAUNCHER_BITS "${CMAKE_SIZEOF_VOID_P} * 8")
function(tarn_add_scenario_test name scenario packer case)
  tarn_add_program_test(${name}
    bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run-scenario.sh ${scenario} $<TARGET_FILE:tarn> ${TARN_RUNNER})
  # A scenario whose runtime, classes or packer this build lacks is skipped.
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
    "TARN_PACKER=${packer}" "TARN_SCENARIO_CASE=${case}" "TARN_LAUNCHER_BITS=${TARN_LAUNCHER_BITS}"
    ${TARN_E2E_ENVIRONMENT})
endfunction()
# The tests of one scenario case; RUNTIME names a real Windows runtime's
# feature release for a Java scenario of the 64-bit Windows build, REGISTRY
# says that the case writes the runtimes' registry keys.
function(tarn_add_scenario name scenario case)
  cmake_parse_arguments(PARSE_ARGV 3 scenario "REGISTRY" "RUNTIME" "")
  set(tests e2e.${name})
  tarn_add_scenario_test(e2e.${name} ${scenario} "${TARN_SCENARIO_PACKER}" "${case}")
  file(STRINGS ${scenario} embedded REGEX "^EMBEDDED=")
  if(WIN32 AND embedded)
    tarn_add_scenario_test(e2e.host_packed.${name} ${scenario} "${TARN_HOST_PACKER}" "${case}")
    list(APPEND tests e2e.host_packed.${name})
  endif()
  foreach(test IN LISTS tests)
    if(scenario_RUNTIME)
      tarn_windows_runtime_test(${test} ${scenario_RUNTIME})
    endif()
  endforeach()
  if(scenario_REGISTRY)
    tarn_test_shares(registry ${tests})
  endif()
  set(scenario_tests ${tests} PARENT_SCOPE)
endfunction()
# The names a scenario's line NAME=(a b ...) lists, or the word of NAME=word.
function(tarn_scenario_names scenario name out)
  file(STRINGS ${scenario} line REGEX "^${name}=")
  set(names "")
  if(line MATCHES "^${name}=\\((.*)\\)")
    separate_arguments(names UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^${name}=([a-z]+)")
    set(names ${CMAKE_MATCH_1})
  endif()
  set(${out} ${names} PARENT_SCOPE)
endfunction()
# A scenario that runs Java on a real runtime is a test only where this
# build has one: the host build's JDK, or on the 64-bit Windows build each
# of the real Windows runtimes in turn (a test per runtime, named
# e2e.java<feature>.<scenario>). The 32-bit launcher cannot load a 64-bit
# VM, and a skip there would hide the skips that mean something.
string(FIND "${TARN_E2E_ENVIRONMENT}" "TARN_TEST_JDK_HOME=" jdk_named)
foreach(scenario IN LISTS TARN_SCENARIOS)
  get_filename_component(name ${scenario} NAME_WE)
  file(STRINGS ${scenario} jdk_runtime REGEX "^RUNTIME=jdk")
  set(runtimes this_build)
  if(jdk_runtime AND WIN32)
    if(NOT TARN_WINDOWS_RUNTIMES)
      continue()
    endif()
    set(runtimes ${TARN_WINDOWS_RUNTIMES})
  elseif(jdk_runtime AND jdk_named EQUAL -1)
    continue()
  endif()
  # A scenario about what only the host build does.
  file(STRINGS ${scenario} host_only REGEX "^HOST_ONLY=yes")
  if(host_only AND WIN32)
    continue()
  endif()
  # One about what only the Windows launcher has (such as its ANSI code page).
  file(STRINGS ${scenario} windows_only REGEX "^WINDOWS_ONLY=yes")
  if(windows_only AND NOT WIN32)
    continue()
  endif()
  # One that chooses among all the real Windows runtimes at once.
  file(STRINGS ${scenario} windows_runtimes_only REGEX "^WINDOWS_RUNTIMES=all")
  if(windows_runtimes_only AND NOT TARN_WINDOWS_RUNTIMES)
    continue()
  endif()
  # A scenario with CASES=(a b ...) is one test per case, named after it.
  tarn_scenario_names(${scenario} CASES cases)
  # The cases that write the runtimes' registry keys.
  tarn_scenario_names(${scenario} REGISTRY_CASES registry_cases)
  if(registry_cases STREQUAL "all")
    set(registry_cases ${cases})
  endif()
  set(tests "")
  foreach(runtime IN LISTS runtimes)
    set(prefix "")
    if(runtime STREQUAL this_build)
      set(runtime "")
    else()
      set(prefix java${runtime}.)
    endif()
    if(cases)
      foreach(case IN LISTS cases)
        set(registry "")
        if(case IN_LIST registry_cases)
          set(registry REGISTRY)
        endif()
        tarn_add_scenario(${prefix}${name}.${case} ${scenario} "${case}" RUNTIME "${runtime}" ${registry})
        list(APPEND tests ${scenario_tests})
      endforeach()
    else()
      tarn_add_scenario(${prefix}${name} ${scenario} "" RUNTIME "${runtime}")
      list(APPEND tests ${scenario_tests})
    endif()
  endforeach()
  # Whether it runs the machine's VM: as its runtime, or found some other way
  # through the JDK's home.
  file(STRINGS ${scenario} machine_vm REGEX "^RUNTIME=jdk|TARN_TEST_JDK_HOME")
  if(machine_vm)
    foreach(test IN LISTS tests)
      tarn_test_runs_machine_vm(${test})
    endforeach()
  endif()
endforeach()
