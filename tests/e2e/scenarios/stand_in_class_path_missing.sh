# A configuration without a class path: message 209, exit -1, and the VM
# is never created.
RUNTIME=stand-in
INI=$'[Java Runtime Environment]\r\nMain Class=standin.Returns\r\n'
verify() { [ ! -e record ]; }
EXPECTED_STDOUT=$'Error: Java Class Path was not specified in INI file. \n'
EXPECTED_EXIT=255
