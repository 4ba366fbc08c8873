# The user's manual held to the code: the configuration reference against
# the names the code reads, its links against its files and headings, the
# README's layout table against the includes, and
# the Linux getting-started steps run as written. Host build only: both read the sources, not a built launcher.
if(NOT WIN32)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME docs.configuration_reference
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/configuration_reference_test.py ${PROJECT_SOURCE_DIR})
  add_test(NAME docs.links
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/links_test.py ${PROJECT_SOURCE_DIR})
  add_test(NAME docs.layout
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/layout_test.py ${PROJECT_SOURCE_DIR})
  # The guide builds its own plain launcher from a copy of the sources; under
  # a sanitizer preset that would only repeat the host build's run.
  if(NOT TARN_SANITIZER)
    add_test(NAME docs.getting_started
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/getting_started_test.py ${PROJECT_SOURCE_DIR})
    set_property(TEST docs.getting_started PROPERTY TIMEOUT 1500)
    tarn_test_is_long(docs.getting_started)
  endif()
endif()
