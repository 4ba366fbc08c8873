# A VM option that the VM does not know: the VM prints its reason on its own
# standard error and fails the creation; the launcher adds message 203 with
# 213 on standard output. The console launcher hands the VM no printing
# hook (no option carries extraInfo), so the VM's line reaches the console
# as it would without the launcher.
RUNTIME=stand-in
INI=$'[Java Runtime Environment]\r\nMain Class=standin.Returns\r\nVirtual Machine Parameters=-Xbogus\r\n[Class Path]\r\nClass Path=app.jar\r\n'
EXPECTED_STDOUT="Error: JNI exception: failed to create the Java VM
Reason: unknown.
 
"
EXPECTED_STDERR="Unrecognized option: -Xbogus
"
EXPECTED_EXIT=255
RECORD_KINDS="extraInfo class main"
EXPECTED_RECORD=""
verify() { grep -qx 'option -Xbogus' record && ! grep -q '^option vfprintf' record; }
