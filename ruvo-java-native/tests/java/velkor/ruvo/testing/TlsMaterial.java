package velkor.ruvo.testing;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.stream.Stream;

/**
 * Throw-away TLS material for a simulated terminal, made with the openssl tool once per address
 * and client passphrase in a JVM: a certificate authority made for it only, the terminal's PKCS#12
 * bundle (its key, its certificate naming the address, the authority) protected by
 * BUNDLE_PASSPHRASE, the authority's certificate, and the client's certificate followed by its key
 * encrypted with the client passphrase. Passphrases reach openssl through its environment only.
 */
public final class TlsMaterial {
  /** What the bundle is protected with: a test-only value. */
  public static final String BUNDLE_PASSPHRASE = "test-only-bundle";

  private static final Map<String, TlsMaterial> MADE = new ConcurrentHashMap<>();

  public final String bundle;
  public final String authority;
  public final String client;

  private TlsMaterial(Path folder) {
    bundle = folder.resolve("terminal_full.p12").toString();
    authority = folder.resolve("ca.pem").toString();
    client = folder.resolve("PC.pem").toString();
  }

  /** The material of a terminal at `address` whose client's key opens with `clientPassphrase`. */
  public static TlsMaterial of(String address, String clientPassphrase) {
    return MADE.computeIfAbsent(address + "\n" + clientPassphrase, key -> make(address, clientPassphrase));
  }

  public static byte[] bytes(String file) {
    try {
      return Files.readAllBytes(Path.of(file));
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }

  private static TlsMaterial make(String address, String clientPassphrase) {
    try {
      Path folder = Files.createTempDirectory("ruvo-test-tls-");
      Runtime.getRuntime().addShutdownHook(new Thread(() -> remove(folder)));
      Map<String, String> secrets =
          Map.of("RUVO_TEST_BUNDLE_PASSPHRASE", BUNDLE_PASSPHRASE, "RUVO_TEST_CLIENT_PASSPHRASE", clientPassphrase);
      String key = "ec_paramgen_curve:P-256";
      openssl(folder, secrets, "req", "-x509", "-newkey", "ec", "-pkeyopt", key, "-nodes", "-keyout", "ca.key",
          "-out", "ca.pem", "-days", "2", "-subj", "/CN=test-only CA", "-addext", "basicConstraints=critical,CA:TRUE",
          "-addext", "keyUsage=critical,keyCertSign,cRLSign");
      issue(folder, secrets, "terminal", "serverAuth", "subjectAltName=IP:" + address);
      issue(folder, secrets, "client", "clientAuth", null);
      openssl(folder, secrets, "pkcs12", "-export", "-inkey", "terminal.key", "-in", "terminal.pem", "-certfile",
          "ca.pem", "-passout", "env:RUVO_TEST_BUNDLE_PASSPHRASE", "-out", "terminal_full.p12");
      openssl(folder, secrets, "pkey", "-in", "client.key", "-aes-256-cbc", "-passout",
          "env:RUVO_TEST_CLIENT_PASSPHRASE", "-out", "client.key.enc");
      Files.write(folder.resolve("PC.pem"), concat(Files.readAllBytes(folder.resolve("client.pem")),
          Files.readAllBytes(folder.resolve("client.key.enc"))));
      for (String file : new String[] {"ca.key", "terminal.key", "client.key"}) {
        Files.delete(folder.resolve(file));
      }
      return new TlsMaterial(folder);
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }

  private static void issue(Path folder, Map<String, String> secrets, String name, String usage, String extra)
      throws IOException {
    List<String> lines = new ArrayList<>(List.of("basicConstraints=CA:FALSE", "keyUsage=critical,digitalSignature",
        "extendedKeyUsage=" + usage));
    if (extra != null) {
      lines.add(extra);
    }
    Files.write(folder.resolve(name + ".ext"), lines);
    openssl(folder, secrets, "req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
        "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=test-only " + name);
    openssl(folder, secrets, "x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key",
        "-set_serial", String.valueOf(name.hashCode() & 0x7fffffff), "-days", "2", "-extfile", name + ".ext", "-out",
        name + ".pem");
  }

  private static void openssl(Path folder, Map<String, String> secrets, String... arguments) throws IOException {
    List<String> command = new ArrayList<>();
    command.add("openssl");
    command.addAll(List.of(arguments));
    ProcessBuilder builder = new ProcessBuilder(command).directory(folder.toFile()).redirectErrorStream(true);
    builder.environment().putAll(secrets);
    Process process = builder.start();
    String output = new String(process.getInputStream().readAllBytes());
    try {
      if (process.waitFor() != 0) {
        throw new IOException("openssl " + arguments[0] + " failed: " + output);
      }
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
      throw new IOException("interrupted while openssl ran", e);
    }
  }

  private static byte[] concat(byte[] a, byte[] b) {
    byte[] both = new byte[a.length + b.length];
    System.arraycopy(a, 0, both, 0, a.length);
    System.arraycopy(b, 0, both, a.length, b.length);
    return both;
  }

  private static void remove(Path folder) {
    try (Stream<Path> paths = Files.walk(folder)) {
      paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
    } catch (IOException e) {
      // a temporary folder left behind harms nothing
    }
  }
}
