# The UTF-8 table of the unit tests (support/utf8_cases.h), and the decoder,
# held to Java's own decoder, once per JDK on the machine. Host build only;
# the Windows builds check the same table in the unit tests.
if(WIN32 OR NOT TARN_TEST_JDK_HOMES)
  return()
endif()
add_executable(tarn_print_decoded_cases ${CMAKE_CURRENT_LIST_DIR}/print_decoded_cases.cpp)
target_include_directories(tarn_print_decoded_cases PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(tarn_print_decoded_cases PRIVATE tarn_platform)

# Compiled once for the oldest Java the tests meet, not at each run (Java's
# source-file mode takes two seconds a run).
set(TARN_DECODES_AS_JAVA_CLASSES ${CMAKE_CURRENT_BINARY_DIR}/decodes-as-java)
add_custom_command(OUTPUT ${TARN_DECODES_AS_JAVA_CLASSES}/DecodesAsJava.class
  COMMAND ${TARN_JAVAC} --release 11 -d ${TARN_DECODES_AS_JAVA_CLASSES} ${CMAKE_CURRENT_LIST_DIR}/DecodesAsJava.java
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/DecodesAsJava.java
  COMMENT "Compiling the UTF-8 comparison with Java"
  VERBATIM)
add_custom_target(tarn_decodes_as_java ALL DEPENDS ${TARN_DECODES_AS_JAVA_CLASSES}/DecodesAsJava.class)
add_dependencies(tarn_print_decoded_cases tarn_decodes_as_java)

foreach(jdk_home IN LISTS TARN_TEST_JDK_HOMES)
  get_filename_component(jdk_name ${jdk_home} NAME)
  add_test(NAME utf8_as_java.${jdk_name}
    COMMAND ${jdk_home}/bin/java -cp ${TARN_DECODES_AS_JAVA_CLASSES} DecodesAsJava
      $<TARGET_FILE:tarn_print_decoded_cases>)
endforeach()
