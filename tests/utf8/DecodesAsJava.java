import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/**
 * Runs the program named by its arguments (print_decoded_cases), which
 * prints the UTF-8 table's cases with the table's and the decoder's UTF-16,
 * and holds both to what this VM's own decoder makes of the same bytes:
 * new String(bytes, UTF_8) for the text, a reporting decoder for whether
 * the bytes are UTF-8 at all. Prints each difference; exits 1 on any.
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
                compare(differences, fields[0], "the table's text", fields[2], javaText);
                compare(differences, fields[0], "the decoder's text", fields[3], javaText);
                compare(differences, fields[0], "the table's validity", fields[4], javaValidity);
                compare(differences, fields[0], "the decoder's validity", fields[5], javaValidity);
            }
        }
        int exitCode = printer.waitFor();
        if (exitCode != 0) {
            differences.add("the printer exited with " + exitCode);
        }
        if (cases == 0) {
            differences.add("the printer printed no cases");
        }
        differences.forEach(System.out::println);
        System.out.println(cases + " cases against Java " + Runtime.version() + ": "
                + (differences.isEmpty() ? "all as Java decodes them" : differences.size() + " differences"));
        System.exit(differences.isEmpty() ? 0 : 1);
    }

    private static void compare(List<String> differences, String name, String what, String seen, String java) {
        if (!seen.equals(java)) {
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
            hex.append(i == 0 ? "" : " ").append(String.format("%04x", (int) text.charAt(i)));
        }
        return hex.length() == 0 ? "-" : hex.toString();
    }

    private static boolean isUtf8(byte[] bytes) {
        try {
            StandardCharsets.UTF_8.newDecoder().decode(ByteBuffer.wrap(bytes));
            return true;
        } catch (CharacterCodingException e) {
            return false;
        }
    }
}
