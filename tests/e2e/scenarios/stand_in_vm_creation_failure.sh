# JNI_CreateJavaVM failing with each JNI error code, and with one the
# launcher has no reason for: message 203 with the text of 213 and the
# reason, exit -1, and nothing is asked of the VM after the failed call.
CASES=(-1 -2 -3 -4 -5 -6 -7)
RUNTIME=stand-in
INI=$'[Java Runtime Environment]\r\nMain Class=standin.Returns\r\n[Class Path]\r\nClass Path=app.jar\r\n'
RUN_ENVIRONMENT=("TARN_STAND_IN_VM_CREATE_RESULT=$CASE")
case "$CASE" in
  -1) reason="unknown" ;;
  -2) reason="thread detached from VM" ;;
  -3) reason="JNI version error" ;;
  -4) reason="not enough memory" ;;
  -5) reason="VM already created" ;;
  -6) reason="invalid arguments" ;;
  -7) reason="" ;;
esac
EXPECTED_STDOUT="Error: JNI exception: failed to create the Java VM
Reason: $reason.
 
"
EXPECTED_EXIT=255
RECORD_KINDS="version ignoreUnrecognized class main detach destroy"
EXPECTED_RECORD=$'version 0x00010002\nignoreUnrecognized false\n'
