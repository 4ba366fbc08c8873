# Failure Check takes only "Yes": "true" leaves it off, so the exception is
# described and nothing renders it again.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.ThrowReportedFailure\r\n[Class Path]\r\nClass Path=classes\r\n'
INI+=$'[Application]\r\nFailure Check=true\r\n'
EXPECTED_STDOUT=$'printStackTrace(PrintStream) into System.err\n'
EXPECTED_STDERR=$'Exception in thread "main" tarn.fixtures.ReportedFailure: reported by main\n\tat tarn.fixtures.ThrowReportedFailure.main(ThrowReportedFailure.java:6)\n'
