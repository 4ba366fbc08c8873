# With Failure Check on ("Yes" in any letter case), the exception that ends
# main is described once and then rendered a second time, by its own
# printStackTrace(PrintStream), into a stream that is not System.err. The
# exit code stays 0.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.ThrowReportedFailure\r\n[Class Path]\r\nClass Path=classes\r\n'
INI+=$'[Application]\r\nFailure Check=yes\r\n'
EXPECTED_STDOUT=$'printStackTrace(PrintStream) into System.err\nprintStackTrace(PrintStream) into another stream\n'
EXPECTED_STDERR=$'Exception in thread "main" tarn.fixtures.ReportedFailure: reported by main\n\tat tarn.fixtures.ThrowReportedFailure.main(ThrowReportedFailure.java:6)\n'
