package velkor.ruvo.tests.terminal;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.nio.charset.StandardCharsets;
import java.util.List;
import java.util.function.LongFunction;
import java.util.function.LongToIntFunction;
import java.util.function.LongUnaryOperator;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.TerminalException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimTerminal;

/** What a connected terminal reads from its device: kinds, texts, figures, descriptors, peripherals. */
class TerminalIdentityTest {
  private long device;
  private long terminal;

  @BeforeEach
  void connect() {
    device = Devices.fresh(SimTerminal.VEXA);
    terminal = Devices.connected(SimTerminal.VEXA);
    Sim.reset();
  }

  @AfterEach
  void release() {
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    SimTerminal.forgetAllDevices();
  }

  private static byte[] utf8(String s) {
    return s.getBytes(StandardCharsets.UTF_8);
  }

  record Text(String field, LongFunction<String> get) {
  }

  private static final List<Text> TEXTS = List.of(
      new Text("serial_number", t -> ruvo_java_nativeJNI.Terminal_getSerialNumber(t, null)),
      new Text("extended_serial_number", t -> ruvo_java_nativeJNI.Terminal_getExtendedSerialNumber(t, null)),
      new Text("embedded_ruvo_version", t -> ruvo_java_nativeJNI.Terminal_getEmbeddedRuvoVersion(t, null)),
      new Text("contactless_version", t -> ruvo_java_nativeJNI.Terminal_getContactlessVersion(t, null)),
      new Text("bio_sensor_product_info", t -> ruvo_java_nativeJNI.Terminal_getBioSensorProductInfo(t, null)),
      new Text("bio_sensor_sensor_info", t -> ruvo_java_nativeJNI.Terminal_getBioSensorSensorInfo(t, null)),
      new Text("bio_sensor_software_info", t -> ruvo_java_nativeJNI.Terminal_getBioSensorSoftwareInfo(t, null)),
      new Text("bio_sensor_version_info", t -> ruvo_java_nativeJNI.Terminal_getBioSensorVersionInfo(t, null)),
      new Text("bio_application_name", t -> ruvo_java_nativeJNI.Terminal_getBioApplicationName(t, null)),
      new Text("bio_application_version", t -> ruvo_java_nativeJNI.Terminal_getBioApplicationVersion(t, null)),
      new Text("bio_application_comment", t -> ruvo_java_nativeJNI.Terminal_getBioApplicationComment(t, null)));

  record Kind(String field, LongToIntFunction get) {
  }

  private static final List<Kind> KINDS = List.of(
      new Kind("terminal_type", t -> ruvo_java_nativeJNI.Terminal_getTerminalType(t, null)),
      new Kind("platform_type", t -> ruvo_java_nativeJNI.Terminal_getPlatformType(t, null)),
      new Kind("keyboard_type", t -> ruvo_java_nativeJNI.Terminal_getKeyboardType(t, null)),
      new Kind("reader_type", t -> ruvo_java_nativeJNI.Terminal_getReaderType(t, null)),
      new Kind("screen_type", t -> ruvo_java_nativeJNI.Terminal_getScreenType(t, null)),
      new Kind("buzzer_type", t -> ruvo_java_nativeJNI.Terminal_getBuzzerType(t, null)));

  record Figure(String field, LongUnaryOperator get) {
  }

  private static final List<Figure> FIGURES = List.of(
      new Figure("minor_firmware_version", t -> ruvo_java_nativeJNI.Terminal_getMinorFirmwareVersion(t, null)),
      new Figure("major_firmware_version", t -> ruvo_java_nativeJNI.Terminal_getMajorFirmwareVersion(t, null)),
      new Figure("receipt_buffer_size", t -> ruvo_java_nativeJNI.Terminal_getReceiptBufferSize(t, null)),
      new Figure("send_buffer_size", t -> ruvo_java_nativeJNI.Terminal_getSendBufferSize(t, null)),
      new Figure("database_count", t -> ruvo_java_nativeJNI.Terminal_getDatabaseCount(t, null)),
      new Figure("max_number_of_users_per_base",
          t -> ruvo_java_nativeJNI.Terminal_getMaxNumberOfUsersPerBase(t, null)));

  private static String operation(String field) {
    return "Terminal::get_" + field;
  }

  /** Exactly one core call was made, to the getter of `field`, and none to any other getter. */
  private static void onlyCalled(String field, int times) {
    for (Text t : TEXTS) {
      assertEquals(t.field().equals(field) ? times : 0, Sim.callCount(operation(t.field())), field + " / " + t.field());
    }
    for (Kind k : KINDS) {
      assertEquals(k.field().equals(field) ? times : 0, Sim.callCount(operation(k.field())), field + " / " + k.field());
    }
    for (Figure f : FIGURES) {
      assertEquals(f.field().equals(field) ? times : 0, Sim.callCount(operation(f.field())), field + " / " + f.field());
    }
  }

  @Test
  void eachTextComesFromItsOwnGetterEveryTime() {
    for (Text t : TEXTS) {
      Sim.reset();
      SimTerminal.setText(device, t.field(), utf8("value of " + t.field()));
      String first = t.get().apply(terminal);
      assertEquals("value of " + t.field(), first);
      String second = t.get().apply(terminal);
      assertNotSame(first, second);
      onlyCalled(t.field(), 2);
    }
  }

  @Test
  void eachKindComesFromItsOwnGetterUnchanged() {
    int value = 1000;
    for (Kind k : KINDS) {
      for (int v : new int[] {++value, -1, Integer.MIN_VALUE}) {
        Sim.reset();
        SimTerminal.setNumber(device, k.field(), v);
        assertEquals(v, k.get().applyAsInt(terminal), k.field());
        onlyCalled(k.field(), 1);
      }
    }
  }

  @Test
  void eachFigureComesFromItsOwnGetterZeroExtended() {
    for (Figure f : FIGURES) {
      for (long v : new long[] {4294967295L, 2147483648L, 0, 3000}) {
        Sim.reset();
        SimTerminal.setNumber(device, f.field(), v);
        assertEquals(v, f.get().applyAsLong(terminal), f.field());
        onlyCalled(f.field(), 1);
      }
    }
  }

  @Test
  void deviceTextReachesJavaAsValidCharacters() {
    byte[][] given = {
        {},
        utf8("abc\0def"),
        utf8("h\u00e9llo \u4e2d"),
        // U+1F600 as four UTF-8 bytes, then a byte that starts no character
        {'x', (byte) 0xF0, (byte) 0x9F, (byte) 0x98, (byte) 0x80, (byte) 0xFF, 'y'},
    };
    String[] expected = {"", "abc", "h\u00e9llo \u4e2d", "x\uD83D\uDE00\uFFFDy"};
    for (int i = 0; i < given.length; i++) {
      SimTerminal.setText(device, "bio_sensor_product_info", given[i]);
      assertEquals(expected[i], ruvo_java_nativeJNI.Terminal_getBioSensorProductInfo(terminal, null));
    }
  }

  @Test
  void failuresOfEachFamilyAreTranslated() {
    Sim.armFault("Terminal::get_contactless_version", "Terminal_exception", "busy", "t", 6);
    TerminalException e = assertThrows(TerminalException.class,
        () -> ruvo_java_nativeJNI.Terminal_getContactlessVersion(terminal, null));
    assertEquals("busy", e.getMessage());
    assertEquals(6, e.getErrorCode());
    Sim.armFault("Terminal::get_screen_type", "Terminal_exception", "busy", "t", 6);
    assertThrows(TerminalException.class, () -> ruvo_java_nativeJNI.Terminal_getScreenType(terminal, null));
    Sim.armFault("Terminal::get_send_buffer_size", "Terminal_exception", "busy", "t", 6);
    assertThrows(TerminalException.class, () -> ruvo_java_nativeJNI.Terminal_getSendBufferSize(terminal, null));
    Sim.armFault("Terminal::get_descriptors", "Terminal_exception", "busy", "t", 6);
    assertThrows(TerminalException.class, () -> ruvo_java_nativeJNI.Terminal_getDescriptors(terminal, null));
    Sim.armFault("Terminal::get_peripherals", "Terminal_exception", "busy", "t", 6);
    assertThrows(TerminalException.class, () -> ruvo_java_nativeJNI.Terminal_getPeripherals(terminal, null));
    Sim.armFault("Terminal::get_descriptor_value", "Terminal_exception", "busy", "t", 6);
    assertThrows(TerminalException.class, () -> ruvo_java_nativeJNI.Terminal_getDescriptorValue(terminal, null, "model"));
  }

  // --- descriptors and peripherals ----------------------------------------------------------------

  @Test
  void descriptorsComeInTheDevicesOrderWithTheirValues() {
    // the last name holds U+0000 the way the virtual machine writes it (C0 80)
    byte[] modifiedNul = {'n', (byte) 0xC0, (byte) 0x80, 'm'};
    SimTerminal.setDescriptors(device,
        new byte[][] {utf8("zeta"), utf8("alpha"), utf8("cut\0here"), utf8(""), modifiedNul},
        new byte[][] {utf8("last"), utf8("first \u00e9"), utf8("x"), utf8("blank"), utf8("v\0w")});
    assertArrayEquals(new String[] {"zeta", "alpha", "cut", "", "n\u0000m"},
        ruvo_java_nativeJNI.Terminal_getDescriptors(terminal, null));
    assertEquals("first \u00e9", ruvo_java_nativeJNI.Terminal_getDescriptorValue(terminal, null, "alpha"));
    assertEquals("v", ruvo_java_nativeJNI.Terminal_getDescriptorValue(terminal, null, "n\u0000m"));
    assertEquals("blank", ruvo_java_nativeJNI.Terminal_getDescriptorValue(terminal, null, ""));
    assertEquals("", Sim.lastArgument("Terminal::get_descriptor_value"));
    assertEquals(3, Sim.callCount("Terminal::get_descriptor_value"));
    InvalidEntryException e = assertThrows(InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.Terminal_getDescriptorValue(terminal, null, "omega"));
    assertEquals("unknown descriptor", e.getMessage());
    assertEquals("omega", e.getIdentifier());
    assertEquals(5, e.getErrorCode());
  }

  @Test
  void aNullDescriptorIsRefusedBeforeAnyCoreCall() {
    NullPointerException e = assertThrows(NullPointerException.class,
        () -> ruvo_java_nativeJNI.Terminal_getDescriptorValue(terminal, null, null));
    assertEquals("null string", e.getMessage());
    assertEquals(0, Sim.callCount("Terminal::get_descriptor_value"));
  }

  @Test
  void noDescriptorsAndNoPeripheralsGiveEmptyArrays() {
    SimTerminal.setDescriptors(device, new byte[0][], new byte[0][]);
    SimTerminal.setPeripherals(device, new int[0]);
    assertArrayEquals(new String[0], ruvo_java_nativeJNI.Terminal_getDescriptors(terminal, null));
    assertArrayEquals(new int[0], ruvo_java_nativeJNI.Terminal_getPeripherals(terminal, null));
  }

  @Test
  void peripheralsPassUnchangedInOrder() {
    int[] values = {6, 0, -1, 99, Integer.MAX_VALUE};
    SimTerminal.setPeripherals(device, values);
    int[] first = ruvo_java_nativeJNI.Terminal_getPeripherals(terminal, null);
    assertArrayEquals(values, first);
    assertNotSame(first, ruvo_java_nativeJNI.Terminal_getPeripherals(terminal, null));
    assertEquals(2, Sim.callCount("Terminal::get_peripherals"));
  }

  @Test
  void manyDescriptorsCrossWithoutExhaustingLocalReferences() {
    int n = 5000;
    byte[][] names = new byte[n][];
    byte[][] values = new byte[n][];
    for (int i = 0; i < n; i++) {
      names[i] = utf8("d" + i);
      values[i] = utf8("v" + i);
    }
    SimTerminal.setDescriptors(device, names, values);
    String[] read = ruvo_java_nativeJNI.Terminal_getDescriptors(terminal, null);
    assertEquals(n, read.length);
    assertEquals("d4999", read[n - 1]);
  }

  @Test
  void theDefaultIdentityFollowsTheFamily() {
    assertEquals(Devices.SERIAL_NUMBER, ruvo_java_nativeJNI.Terminal_getSerialNumber(terminal, null));
    assertEquals(50000, ruvo_java_nativeJNI.Terminal_getMaxNumberOfUsersPerBase(terminal, null));
    long tolm = Devices.fresh(SimTerminal.TOLM);
    long older = Devices.connected(SimTerminal.TOLM);
    assertEquals(3000, ruvo_java_nativeJNI.Terminal_getMaxNumberOfUsersPerBase(older, null));
    SimTerminal.setNumber(tolm, "max_number_of_users_per_base", 3500);
    assertEquals(3500, ruvo_java_nativeJNI.Terminal_getMaxNumberOfUsersPerBase(older, null));
    // the first terminal still answers for its own device
    assertEquals(50000, ruvo_java_nativeJNI.Terminal_getMaxNumberOfUsersPerBase(terminal, null));
    ruvo_java_nativeJNI.delete_Terminal(older);
  }
}
