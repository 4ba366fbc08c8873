# Failure Check takes only "Yes" (in any letter case). On, the exception
# that ends main is described once and then rendered a second time, by its
# own printStackTrace(PrintStream), into a stream that is not System.err;
# the exit code stays 0. "true" leaves it off: the exception is described
# and nothing renders it again.
CASES=(yes_renders_again true_leaves_it_off)
RUNTIME=jdk
CLASSES=1
case "$CASE" in
  yes_renders_again) check=yes rendered=$'printStackTrace(PrintStream) into another stream\n' ;;
  true_leaves_it_off) check=true rendered="" ;;
esac
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.ThrowReportedFailure\r\n[Class Path]\r\nClass Path=classes\r\n'
INI+=$'[Application]\r\nFailure Check='"$check"$'\r\n'
EXPECTED_STDOUT=$'printStackTrace(PrintStream) into System.err\n'"$rendered"
EXPECTED_STDERR=$'Exception in thread "main" tarn.fixtures.ReportedFailure: reported by main\n\tat tarn.fixtures.ThrowReportedFailure.main(ThrowReportedFailure.java:6)\n'
