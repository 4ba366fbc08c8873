# The launcher's face (icons, version information, manifest) read back
# through Windows itself, after the packer has written it: a probe program
# that asks the system's own functions, and the scripts that pack and ask.
set(TARN_FACE_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

add_executable(tarn_face_probe
  ${TARN_FACE_TEST_DIR}/face_probe.cpp
  ${TARN_FACE_TEST_DIR}/dpi_readback.cpp
  ${TARN_FACE_TEST_DIR}/icon_readback.cpp
  ${TARN_FACE_TEST_DIR}/png_file.cpp
  ${TARN_FACE_TEST_DIR}/text.cpp
  ${TARN_FACE_TEST_DIR}/version_readback.cpp
  ${TARN_FACE_TEST_DIR}/face_probe.rc
)
# A program of its own, not a unit of the tests' unity build.
set_target_properties(tarn_face_probe PROPERTIES UNITY_BUILD OFF)
target_include_directories(tarn_face_probe PRIVATE ${PROJECT_SOURCE_DIR} ${TARN_FACE_TEST_DIR})
target_link_libraries(tarn_face_probe PRIVATE ${TARN_ZLIB_ARCHIVE} user32 gdi32 shell32 version)
tarn_windows_executable(tarn_face_probe)
set_source_files_properties(${TARN_FACE_TEST_DIR}/face_probe.rc PROPERTIES OBJECT_DEPENDS
  ${PROJECT_SOURCE_DIR}/resources/tarn.manifest)

# Packed by this build's own packer; the launcher's start after packing uses
# the stand-in VM library.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
function(tarn_add_face_readback_test part)
  tarn_add_program_test(face_readback.${part}
    bash ${TARN_FACE_TEST_DIR}/face-readback.sh ${part} $<TARGET_FILE:tarn_face_probe> $<TARGET_FILE:tarn>
    ${Python3_EXECUTABLE} ${TARN_FACE_TEST_DIR}/face-version.txt ${CMAKE_CURRENT_BINARY_DIR}/extracted-icon.png
    $<TARGET_FILE:jvm> ${TARN_RUNNER} ${TARN_RUNNER} $<TARGET_FILE:tarn-pack>)
endfunction()
tarn_add_face_readback_test(icons)
tarn_add_face_readback_test(version)

# The probe packed with each DPI awareness, and with the UTF-8 code page:
# the settings that Windows reads from its manifest, and what it makes of
# them for the process. Name, pack options (separated by commas), dpiAware
# and dpiAwareness as read ("none": left out), the process's awareness
# ("-": not asked), code page (ansi: the system's own).
set(TARN_DPI_CASES
  "permonitorv2_manifest|--dpi-awareness,permonitorv2|true/pm|PerMonitorV2, PerMonitor|-|ansi"
  "permonitorv2|--dpi-awareness,permonitorv2|true/pm|PerMonitorV2, PerMonitor|per-monitor-v2|ansi"
  "system|--dpi-awareness,system|true|system|system|ansi"
  "unaware|--dpi-awareness,unaware|none|none|unaware|ansi"
  "utf8_code_page|--utf8-code-page,--dpi-awareness,system|true|system|system|65001"
)
foreach(case IN LISTS TARN_DPI_CASES)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 options)
  list(GET fields 2 dpi_aware)
  list(GET fields 3 dpi_awareness)
  list(GET fields 4 awareness)
  list(GET fields 5 code_page)
  tarn_add_program_test(face_readback.dpi.${name}
    bash ${TARN_FACE_TEST_DIR}/dpi-readback.sh $<TARGET_FILE:tarn_face_probe> ${options} ${dpi_aware}
    ${dpi_awareness} ${awareness} ${code_page} ${TARN_RUNNER} ${TARN_RUNNER} $<TARGET_FILE:tarn-pack>)
endforeach()
# Wine 8.0 reads the name PerMonitorV2 from the manifest but refuses its
# context, and does not go on to the next name (PerMonitor): the probe
# prints "dpi awareness=unaware". Windows 10 1703 and later report
# per-monitor-v2. That the manifest holds both names is the case above.
set_tests_properties(face_readback.dpi.permonitorv2 PROPERTIES WILL_FAIL TRUE)
# Wine 8.0's WoW64 mode takes no icon out of a file for a 32-bit program
# (PrivateExtractIconsW gives none at any size: the probe prints
# "icon 16=none" and so on), as it draws nothing for one (dialog.cmake).
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  set_tests_properties(face_readback.icons PROPERTIES WILL_FAIL TRUE)
endif()
