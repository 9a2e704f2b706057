import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.zip.ZipEntry;
import java.util.zip.ZipInputStream;
import java.util.zip.ZipOutputStream;

/**
 * Writes the reduced Java sides that the look-up tests run against: for each line of the variants
 * file, a copy of the API jar without the classes and members that the line names. A class is left
 * out whole; a member loses its method_info in the class file, so nothing else of the class moves.
 *
 * <p>Usage: java VariantJars.java API_JAR VARIANTS_FILE OUTPUT_DIRECTORY
 *
 * <p>A line of the variants file is a variant name followed by what it lacks, each either a class
 * of velkor.ruvo.api ("DesfireFile") or a method or constructor with its JNI descriptor
 * ("DesfireFile.delete()V", "DesfireFile.&lt;init&gt;(J)V"). '#' starts a comment.
 */
public final class VariantJars {
  private static final String PACKAGE = "velkor/ruvo/api/";

  public static void main(String[] args) throws IOException {
    if (args.length != 3) {
      throw new IllegalArgumentException("usage: VariantJars API_JAR VARIANTS_FILE OUTPUT_DIRECTORY");
    }
    Map<String, byte[]> api = readJar(Path.of(args[0]));
    Path out = Path.of(args[2]);
    Files.createDirectories(out);
    for (Map.Entry<String, List<String>> variant : readVariants(Path.of(args[1])).entrySet()) {
      Map<String, byte[]> entries = new LinkedHashMap<>(api);
      for (String lacking : variant.getValue()) {
        strip(entries, lacking, variant.getKey());
      }
      writeJar(out.resolve(variant.getKey() + ".jar"), entries);
    }
  }

  static Map<String, List<String>> readVariants(Path file) throws IOException {
    Map<String, List<String>> variants = new LinkedHashMap<>();
    for (String line : Files.readAllLines(file)) {
      int comment = line.indexOf('#');
      String text = (comment >= 0 ? line.substring(0, comment) : line).trim();
      if (text.isEmpty()) {
        continue;
      }
      String[] words = text.split("\\s+");
      if (words.length < 2 || variants.containsKey(words[0])) {
        throw new IllegalArgumentException("bad or repeated variant line: " + line);
      }
      variants.put(words[0], List.of(words).subList(1, words.length));
    }
    return variants;
  }

  private static void strip(Map<String, byte[]> entries, String lacking, String variant) throws IOException {
    int dot = lacking.indexOf('.');
    String entry = PACKAGE + (dot < 0 ? lacking : lacking.substring(0, dot)) + ".class";
    byte[] classFile = entries.get(entry);
    if (classFile == null) {
      throw new IllegalArgumentException(variant + ": no " + entry + " to take " + lacking + " from");
    }
    if (dot < 0) {
      entries.remove(entry);
      return;
    }
    String member = lacking.substring(dot + 1);
    int paren = member.indexOf('(');
    if (paren < 0) {
      throw new IllegalArgumentException(variant + ": " + lacking + " has no descriptor");
    }
    entries.put(entry, withoutMethod(classFile, member.substring(0, paren), member.substring(paren), lacking));
  }

  /** The class file without the method of this name and descriptor. */
  static byte[] withoutMethod(byte[] classFile, String name, String descriptor, String what) throws IOException {
    DataInputStream in = new DataInputStream(new java.io.ByteArrayInputStream(classFile));
    ByteArrayOutputStream bytes = new ByteArrayOutputStream();
    DataOutputStream out = new DataOutputStream(bytes);
    out.writeInt(in.readInt()); // magic
    out.writeInt(in.readInt()); // minor and major versions
    int constants = in.readUnsignedShort();
    out.writeShort(constants);
    String[] utf8 = new String[constants];
    for (int i = 1; i < constants; i++) {
      int tag = in.readUnsignedByte();
      out.writeByte(tag);
      switch (tag) {
        case 1: // Utf8
          utf8[i] = in.readUTF();
          out.writeUTF(utf8[i]);
          break;
        case 3: case 4: case 9: case 10: case 11: case 12: case 17: case 18: // four bytes
          out.writeInt(in.readInt());
          break;
        case 5: case 6: // eight bytes, two slots
          out.writeLong(in.readLong());
          i++;
          break;
        case 7: case 8: case 16: case 19: case 20: // two bytes
          out.writeShort(in.readUnsignedShort());
          break;
        case 15: // method handle
          out.writeByte(in.readUnsignedByte());
          out.writeShort(in.readUnsignedShort());
          break;
        default:
          throw new IOException("unknown constant tag " + tag);
      }
    }
    copy(in, out, 6); // access flags, this class, super class
    int interfaces = in.readUnsignedShort();
    out.writeShort(interfaces);
    copy(in, out, 2 * interfaces);
    int fields = in.readUnsignedShort();
    out.writeShort(fields);
    for (int i = 0; i < fields; i++) {
      out.write(member(in));
    }
    int methods = in.readUnsignedShort();
    List<byte[]> kept = new ArrayList<>();
    for (int i = 0; i < methods; i++) {
      byte[] method = member(in);
      int nameIndex = ((method[2] & 0xff) << 8) | (method[3] & 0xff);
      int descriptorIndex = ((method[4] & 0xff) << 8) | (method[5] & 0xff);
      if (!(name.equals(utf8[nameIndex]) && descriptor.equals(utf8[descriptorIndex]))) {
        kept.add(method);
      }
    }
    if (kept.size() != methods - 1) {
      throw new IllegalArgumentException("no method " + what);
    }
    out.writeShort(kept.size());
    for (byte[] method : kept) {
      out.write(method);
    }
    in.transferTo(out); // the class's attributes
    out.flush();
    return bytes.toByteArray();
  }

  /** One field_info or method_info, as its bytes. */
  private static byte[] member(DataInputStream in) throws IOException {
    ByteArrayOutputStream bytes = new ByteArrayOutputStream();
    DataOutputStream out = new DataOutputStream(bytes);
    copy(in, out, 6); // access flags, name, descriptor
    int attributes = in.readUnsignedShort();
    out.writeShort(attributes);
    for (int i = 0; i < attributes; i++) {
      out.writeShort(in.readUnsignedShort());
      int length = in.readInt();
      out.writeInt(length);
      copy(in, out, length);
    }
    out.flush();
    return bytes.toByteArray();
  }

  private static void copy(DataInputStream in, OutputStream out, int count) throws IOException {
    byte[] buffer = new byte[count];
    in.readFully(buffer);
    out.write(buffer);
  }

  private static Map<String, byte[]> readJar(Path jar) throws IOException {
    Map<String, byte[]> entries = new LinkedHashMap<>();
    try (InputStream file = Files.newInputStream(jar); ZipInputStream zip = new ZipInputStream(file)) {
      for (ZipEntry e = zip.getNextEntry(); e != null; e = zip.getNextEntry()) {
        if (!e.isDirectory()) {
          entries.put(e.getName(), zip.readAllBytes());
        }
      }
    }
    return entries;
  }

  private static void writeJar(Path jar, Map<String, byte[]> entries) throws IOException {
    Path partial = jar.resolveSibling(jar.getFileName() + ".part");
    try (OutputStream file = Files.newOutputStream(partial); ZipOutputStream zip = new ZipOutputStream(file)) {
      for (Map.Entry<String, byte[]> e : entries.entrySet()) {
        zip.putNextEntry(new ZipEntry(e.getKey()));
        zip.write(e.getValue());
        zip.closeEntry();
      }
    }
    Files.move(partial, jar, java.nio.file.StandardCopyOption.REPLACE_EXISTING);
  }
}
