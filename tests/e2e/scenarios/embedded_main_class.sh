# A packed launcher whose main class and class path are only in its
# embedded configuration: the ini beside it holds the Upgrade Code alone,
# no message 210 comes, and the VM receives the embedded main class.
EMBEDDED=$'[Java Runtime Environment]\r\nMain Class=standin.Returns\r\n[Class Path]\r\nClass Path=app.jar\r\n'
INI=$'[Product Information]\r\nUpgrade Code={5C7E1D2A-0B3F-4A68-9E21-7D4C3B2A1F60}\r\n'
RUNTIME=stand-in
RECORD_KINDS="main"
EXPECTED_RECORD=$'main standin/Returns\n'
