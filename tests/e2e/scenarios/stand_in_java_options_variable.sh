# JDK_JAVA_OPTIONS under "Java Command Conventions=yes" is read for a
# runtime of Java 9 or later, as the java command reads it there: its
# options come before the configured ones, and its -Xss sizes the VM
# thread unless the configured parameters give one. A Java 8 runtime, or
# one whose release file gives no version, does not take it.
CASES=(java11 java11_configured_stack java8 no_release)
RUNTIME=stand-in
crlf=$'\r\n'
parameters=-Dconfigured=1
[ "$CASE" = java11_configured_stack ] && parameters="-Xss4m -Dconfigured=1"
INI="[Java Runtime Environment]${crlf}Main Class=standin.Returns${crlf}Java Command Conventions=yes${crlf}"
INI+="Virtual Machine Parameters=${parameters}${crlf}[Class Path]${crlf}Class Path=app.jar${crlf}"
ARGS=(one)
RUN_ENVIRONMENT=("JDK_JAVA_OPTIONS=-Xss2m -Dfrom=variable")
RECORD_KINDS="option stack"
RECORD_FILTER='/^option -Djava.class.path=/d'
command=$'option -Dsun.java.command=standin.Returns one\n'
case "$CASE" in
  java11)
    EXPECTED_STDERR=$'NOTE: Picked up JDK_JAVA_OPTIONS: -Xss2m -Dfrom=variable\n'
    EXPECTED_RECORD="$command"$'option -Xss2m\noption -Dfrom=variable\noption -Dconfigured=1\nstack 2097152\n'
    ;;
  java11_configured_stack)
    EXPECTED_STDERR=$'NOTE: Picked up JDK_JAVA_OPTIONS: -Xss2m -Dfrom=variable\n'
    EXPECTED_RECORD="$command"$'option -Xss2m\noption -Dfrom=variable\noption -Xss4m\noption -Dconfigured=1\nstack 4194304\n'
    ;;
  java8 | no_release)
    # The stand-in VM's own default stack.
    EXPECTED_RECORD="$command"$'option -Dconfigured=1\nstack 3145728\n'
    ;;
esac
setup() {
  case "$CASE" in
    java11*) printf 'JAVA_VERSION="11.0.2"\n' > jre/release ;;
    java8) printf 'JAVA_VERSION="1.8.0_401"\n' > jre/release ;;
  esac
}
