# The "Java Exception" dialog on each real Windows runtime: the report that
# a real VM renders, with its own line ends and modified UTF-8.
foreach(feature IN LISTS TARN_WINDOWS_RUNTIMES)
  set(test dialog.java${feature}.uncaught_exception)
  add_test(NAME ${test}
    COMMAND tarn_exception_dialog_driver --gtest_brief=1
    $<TARGET_FILE:tarnw> $<TARGET_FILE:tarn>
    --runtime=${TARN_WINDOWS_RUNTIME_HOME_${feature}} --classes=${TARN_TEST_CLASSES})
  tarn_wine_test_properties(${test})
  tarn_test_shares(desktop ${test})
  tarn_windows_runtime_test(${test} ${feature})
endforeach()
