# A VM library that exports JNI_CreateJavaVM but not
# JNI_GetDefaultJavaVMInitArgs: message 202 with the text of 212 and the
# code of the missing export (127 on Windows, ENOENT on the host), exit -1,
# and no VM is created.
RUNTIME=stand-in
STAND_IN=partial
INI=$'[Java Runtime Environment]\r\nMain Class=standin.Returns\r\n[Class Path]\r\nClass Path=app.jar\r\n'
if [ "$PLATFORM" = windows ]; then code=127; else code=2; fi
verify() { [ ! -e record ]; }
EXPECTED_STDOUT="Error: Windows exception: cannot find CreateJavaVM JNI (errno = $code).
 
"
EXPECTED_EXIT=255
