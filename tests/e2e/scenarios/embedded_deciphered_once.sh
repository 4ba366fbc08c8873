# A packed launcher's whole start, with its trace: the embedded
# configuration, which both the keys and the VM's options read, is
# deciphered once.
EMBEDDED=$'[Java Runtime Environment]\r\nMain Class=standin.Returns\r\n[Class Path]\r\nClass Path=app.jar\r\n'
INI=$'[Product Information]\r\nUpgrade Code={5C7E1D2A-0B3F-4A68-9E21-7D4C3B2A1F60}\r\n'
RUNTIME=stand-in
RUN_ENVIRONMENT=(TARN_TRACE=1)
RECORD_KINDS="main"
EXPECTED_RECORD=$'main standin/Returns\n'
unset EXPECTED_STDERR

verify() {
  local count
  count=$(grep -c '^tarn: deciphering the embedded configuration' stderr)
  [ "$count" = 1 ] || { echo "deciphered $count times"; cat stderr; return 1; }
}
