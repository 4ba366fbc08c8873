import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/**
 * Runs the program named by its arguments (print_decoded_cases), which
 * prints the UTF-8 table's cases with the table's and the decoder's UTF-16,
 * and holds both to what this VM's own decoder makes of the same bytes:
 * new String(bytes, UTF_8) for the text, a reporting decoder for whether
 * the bytes are UTF-8 at all ("*" where the printer has no expectation).
 * Prints the differences (the first few of many); exits 1 on any.
 */
public final class DecodesAsJava {
    public static void main(String[] args) throws IOException, InterruptedException {
        Process printer = new ProcessBuilder(args).redirectError(ProcessBuilder.Redirect.INHERIT).start();
        List<String> differences = new ArrayList<>();
        int cases = 0;
        try (BufferedReader lines = new BufferedReader(
                new InputStreamReader(printer.getInputStream(), StandardCharsets.US_ASCII))) {
            for (String line; (line = lines.readLine()) != null; ) {
                String[] fields = line.split("\t", -1);
                if (fields.length != 6) {
                    differences.add("unreadable line: " + line);
                    continue;
                }
                ++cases;
                byte[] bytes = bytesOf(fields[1]);
                String javaText = units(new String(bytes, StandardCharsets.UTF_8));
                String javaValidity = isUtf8(bytes) ? "valid" : "invalid";
                String name = fields[0] + " [" + fields[1] + "]";
                compare(differences, name, "the table's text", fields[2], javaText);
                compare(differences, name, "the decoder's text", fields[3], javaText);
                compare(differences, name, "the table's validity", fields[4], javaValidity);
                compare(differences, name, "the decoder's validity", fields[5], javaValidity);
            }
        }
        int exitCode = printer.waitFor();
        if (exitCode != 0) {
            differences.add("the printer exited with " + exitCode);
        }
        if (cases == 0) {
            differences.add("the printer printed no cases");
        }
        differences.stream().limit(40).forEach(System.out::println);
        System.out.println(cases + " cases against Java " + Runtime.version() + ": "
                + (differences.isEmpty() ? "all as Java decodes them" : differences.size() + " differences"));
        System.exit(differences.isEmpty() ? 0 : 1);
    }

    private static void compare(List<String> differences, String name, String what, String seen, String java) {
        if (!seen.equals("*") && !seen.equals(java)) {
            differences.add(name + ": " + what + " is [" + seen + "], Java's is [" + java + "]");
        }
    }

    private static byte[] bytesOf(String hex) {
        if (hex.equals("-")) {
            return new byte[0];
        }
        byte[] bytes = new byte[hex.length() / 2];
        for (int i = 0; i < bytes.length; i++) {
            bytes[i] = (byte) Integer.parseInt(hex.substring(2 * i, 2 * i + 2), 16);
        }
        return bytes;
    }

    private static String units(String text) {
        StringBuilder hex = new StringBuilder();
        for (int i = 0; i < text.length(); i++) {
            String digits = Integer.toHexString(0x10000 | text.charAt(i));
            hex.append(i == 0 ? "" : " ").append(digits, 1, 5);
        }
        return hex.length() == 0 ? "-" : hex.toString();
    }

    // One reporting decoder for all cases, asked for its result rather than
    // made to throw: an exception per ill-formed case would cost more than
    // the rest of the comparison.
    private static final CharsetDecoder REPORTING = StandardCharsets.UTF_8.newDecoder()
            .onMalformedInput(CodingErrorAction.REPORT).onUnmappableCharacter(CodingErrorAction.REPORT);

    private static boolean isUtf8(byte[] bytes) {
        CharBuffer text = CharBuffer.allocate(bytes.length + 1);
        REPORTING.reset();
        return !REPORTING.decode(ByteBuffer.wrap(bytes), text, true).isError() && !REPORTING.flush(text).isError();
    }
}
