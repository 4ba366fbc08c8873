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

