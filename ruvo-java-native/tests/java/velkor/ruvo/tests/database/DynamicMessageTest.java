package velkor.ruvo.tests.database;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import java.nio.charset.StandardCharsets;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.DynamicMessage;
import velkor.ruvo.api.DynamicMessageType;
import velkor.ruvo.api.TimeRange;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimDatabase;
import velkor.ruvo.testing.SimServices;

/** DynamicMessage: construction, record, type, text or bytes, file name and period. */
class DynamicMessageTest {
  private LiveCounts live;
  private long message;

  @BeforeEach
  void setUp() {
    Sim.reset();
    live = LiveCounts.of("Dynamic_message", "Time_range");
    message = ruvo_java_nativeJNI.new_DynamicMessage__SWIG_1("0048", 1);
  }

  @AfterEach
  void tearDown() {
    ruvo_java_nativeJNI.delete_DynamicMessage(message);
    ruvo_java_nativeJNI.delete_DynamicMessage(0);
    live.assertUnchanged();
  }

  /** "start..end" of the message's period, read through a copy that is freed. */
  private String period(long m) {
    long range = ruvo_java_nativeJNI.DynamicMessage_getTimeRange(m, null);
    String text = ruvo_java_nativeJNI.TimeRange_getStartTime(range, null) + ".."
        + ruvo_java_nativeJNI.TimeRange_getEndTime(range, null);
    ruvo_java_nativeJNI.delete_TimeRange(range);
    return text;
  }

  private void setPeriod(String start, String end) {
    long range = ruvo_java_nativeJNI.new_TimeRange__SWIG_1(start, end);
    ruvo_java_nativeJNI.DynamicMessage_setTimeRange(message, null, range, null);
    ruvo_java_nativeJNI.delete_TimeRange(range);
  }

  @Test
  void constructorsSetRecordAndType() {
    assertEquals("0048:1", Sim.lastArgument("Dynamic_message::Dynamic_message"));
    assertEquals("0048", ruvo_java_nativeJNI.DynamicMessage_getRecordId(message, null));
    assertEquals(1, ruvo_java_nativeJNI.DynamicMessage_getDynamicMessageType(message, null));

    long plain = ruvo_java_nativeJNI.new_DynamicMessage__SWIG_0();
    assertNotEquals(0, plain);
    assertEquals("", ruvo_java_nativeJNI.DynamicMessage_getRecordId(plain, null));
    assertEquals(1, ruvo_java_nativeJNI.DynamicMessage_getDynamicMessageType(plain, null));
    assertEquals("", ruvo_java_nativeJNI.DynamicMessage_getMessage(plain, null));
    assertEquals("", ruvo_java_nativeJNI.DynamicMessage_getFilename(plain, null));
    assertEquals("..", period(plain));
    ruvo_java_nativeJNI.delete_DynamicMessage(plain);

    for (int type : new int[] {2, 0, 3, -1, Integer.MIN_VALUE}) {
      long m = ruvo_java_nativeJNI.new_DynamicMessage__SWIG_1("", type);
      assertEquals(":" + type, Sim.lastArgument("Dynamic_message::Dynamic_message"));
      assertEquals(type, ruvo_java_nativeJNI.DynamicMessage_getDynamicMessageType(m, null));
      ruvo_java_nativeJNI.delete_DynamicMessage(m);
      ruvo_java_nativeJNI.DynamicMessage_setDynamicMessageType(message, null, type);
      assertEquals(type, ruvo_java_nativeJNI.DynamicMessage_getDynamicMessageType(message, null));
    }
  }

  @Test
  void recordIdentifiersTravelAsModifiedUtf8() {
    ruvo_java_nativeJNI.DynamicMessage_setRecordId(message, null, "");
    assertEquals("", ruvo_java_nativeJNI.DynamicMessage_getRecordId(message, null));
    ruvo_java_nativeJNI.DynamicMessage_setRecordId(message, null, "\u00e9\u0000");
    assertArrayEquals(new byte[] {(byte) 0xC3, (byte) 0xA9, (byte) 0xC0, (byte) 0x80},
        SimServices.lastArgumentBytes("Dynamic_message::set_record_id"));
    assertEquals("\u00e9\u0000", ruvo_java_nativeJNI.DynamicMessage_getRecordId(message, null));
    SimDatabase.setRawMessageTexts(message, new byte[] {'4', 0, '8'}, new byte[] {'a', '.', 0, 'j'});
    assertEquals("4", ruvo_java_nativeJNI.DynamicMessage_getRecordId(message, null));
    assertEquals("a.", ruvo_java_nativeJNI.DynamicMessage_getFilename(message, null));
  }

  @Test
  void theTextCanBeSetAsAStringOrAsBytes() {
    ruvo_java_nativeJNI.DynamicMessage_setMessage__SWIG_0(message, null, "Hello! User");
    assertEquals("Hello! User", ruvo_java_nativeJNI.DynamicMessage_getMessage(message, null));
    ruvo_java_nativeJNI.DynamicMessage_setMessage__SWIG_0(message, null, "");
    assertEquals("", ruvo_java_nativeJNI.DynamicMessage_getMessage(message, null));
    ruvo_java_nativeJNI.DynamicMessage_setMessage__SWIG_0(message, null, "a\u0000\uD83D\uDE00");
    assertArrayEquals(new byte[] {'a', (byte) 0xC0, (byte) 0x80, (byte) 0xED, (byte) 0xA0, (byte) 0xBD, (byte) 0xED,
        (byte) 0xB8, (byte) 0x80}, SimServices.lastArgumentBytes("Dynamic_message::set_message"));
    assertEquals("a\u0000\uD83D\uDE00", ruvo_java_nativeJNI.DynamicMessage_getMessage(message, null));

    byte[] raw = {'H', 'i', (byte) 0xFF, (byte) 0x80, 0, 'x'};
    ruvo_java_nativeJNI.DynamicMessage_setMessage__SWIG_1(message, null, raw);
    assertArrayEquals(raw, SimServices.lastArgumentBytes("Dynamic_message::set_message"));
    assertEquals("Hi\uFFFD\uFFFD", ruvo_java_nativeJNI.DynamicMessage_getMessage(message, null));
    ruvo_java_nativeJNI.DynamicMessage_setMessage__SWIG_1(message, null, "text".getBytes(StandardCharsets.UTF_8));
    assertEquals("text", ruvo_java_nativeJNI.DynamicMessage_getMessage(message, null));
    ruvo_java_nativeJNI.DynamicMessage_setMessage__SWIG_1(message, null, new byte[0]);
    assertArrayEquals(new byte[0], SimServices.lastArgumentBytes("Dynamic_message::set_message"));
    assertEquals("", ruvo_java_nativeJNI.DynamicMessage_getMessage(message, null));
  }

  @Test
  void fileNameAndPeriodAreKept() {
    ruvo_java_nativeJNI.DynamicMessage_setFilename(message, null, "dynamic_message1.jpg");
    assertEquals("dynamic_message1.jpg", ruvo_java_nativeJNI.DynamicMessage_getFilename(message, null));
    ruvo_java_nativeJNI.DynamicMessage_setFilename(message, null, "");
    assertEquals("", ruvo_java_nativeJNI.DynamicMessage_getFilename(message, null));

    setPeriod("20130807T160000", "20130807T170000");
    long a = ruvo_java_nativeJNI.DynamicMessage_getTimeRange(message, null);
    long b = ruvo_java_nativeJNI.DynamicMessage_getTimeRange(message, null);
    assertNotEquals(a, b);
    ruvo_java_nativeJNI.TimeRange_setStartTime(a, null, "changed");
    assertEquals("20130807T160000", ruvo_java_nativeJNI.TimeRange_getStartTime(b, null));
    ruvo_java_nativeJNI.delete_TimeRange(a);
    ruvo_java_nativeJNI.delete_TimeRange(b);
    assertEquals("20130807T160000..20130807T170000", period(message));
  }

  @Test
  void nullArgumentsAreRefusedAndLeaveTheMessage() {
    long before = Sim.liveCount("Dynamic_message");
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.new_DynamicMessage__SWIG_1(null, 1));
    assertEquals(before, Sim.liveCount("Dynamic_message"));
    ruvo_java_nativeJNI.DynamicMessage_setMessage__SWIG_0(message, null, "kept");
    ruvo_java_nativeJNI.DynamicMessage_setFilename(message, null, "kept.jpg");
    setPeriod("s", "e");
    Sim.reset();
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.DynamicMessage_setRecordId(message, null, null));
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.DynamicMessage_setMessage__SWIG_0(message, null, null));
    Faults.expectNull("null array", () -> ruvo_java_nativeJNI.DynamicMessage_setMessage__SWIG_1(message, null, null));
    Faults.expectNull("null string", () -> ruvo_java_nativeJNI.DynamicMessage_setFilename(message, null, null));
    Faults.expectNull("velkor::ruvo::Time_range const & is null",
        () -> ruvo_java_nativeJNI.DynamicMessage_setTimeRange(message, null, 0, null));
    for (String op : new String[] {"Dynamic_message", "set_record_id", "set_message", "set_filename",
        "set_time_range"}) {
      assertEquals(0, Sim.callCount("Dynamic_message::" + op), op);
    }
    assertEquals("0048", ruvo_java_nativeJNI.DynamicMessage_getRecordId(message, null));
    assertEquals("kept", ruvo_java_nativeJNI.DynamicMessage_getMessage(message, null));
    assertEquals("kept.jpg", ruvo_java_nativeJNI.DynamicMessage_getFilename(message, null));
    assertEquals("s..e", period(message));
    Faults.expectNull("velkor::ruvo::Dynamic_message receiver is null",
        () -> ruvo_java_nativeJNI.DynamicMessage_getMessage(0, null));
  }

  @Test
  void failuresGiveTheNullValueAndLeaveNothing() {
    Faults.expect("Dynamic_message::Dynamic_message", Faults.DATABASE,
        () -> ruvo_java_nativeJNI.new_DynamicMessage__SWIG_0());
    Faults.expect("Dynamic_message::Dynamic_message", Faults.ALLOCATION,
        () -> ruvo_java_nativeJNI.new_DynamicMessage__SWIG_1("1", 1));
    assertEquals(live.at("Dynamic_message") + 1, Sim.liveCount("Dynamic_message"));

    Faults.expectReturning(null, "Dynamic_message::get_record_id", Faults.DATABASE, "DynamicMessage_getRecordId",
        "L:JL", message, null);
    Faults.expectReturning(null, "Dynamic_message::get_message", Faults.UNKNOWN, "DynamicMessage_getMessage", "L:JL",
        message, null);
    Faults.expectReturning(null, "Dynamic_message::get_filename", Faults.MEMORY, "DynamicMessage_getFilename",
        "L:JL", message, null);
    Faults.expectReturning(0L, "Dynamic_message::get_time_range", Faults.ALLOCATION, "DynamicMessage_getTimeRange",
        "J:JL", message, null);
    Faults.expect("Dynamic_message::get_dynamic_message_type", Faults.ARGUMENT,
        () -> ruvo_java_nativeJNI.DynamicMessage_getDynamicMessageType(message, null));
    Faults.expectReturning(null, "Dynamic_message::set_record_id", Faults.DATABASE, "DynamicMessage_setRecordId",
        "V:JLL", message, null, "x");
    Faults.expectReturning(null, "Dynamic_message::set_message", Faults.DATABASE, "DynamicMessage_setMessage__SWIG_0",
        "V:JLL", message, null, "x");
    Faults.expectReturning(null, "Dynamic_message::set_message", Faults.DATABASE, "DynamicMessage_setMessage__SWIG_1",
        "V:JLL", message, null, new byte[] {1});
    Faults.expectReturning(null, "Dynamic_message::set_filename", Faults.DATABASE, "DynamicMessage_setFilename",
        "V:JLL", message, null, "x");
    long range = ruvo_java_nativeJNI.new_TimeRange__SWIG_1("a", "b");
    Faults.expectReturning(null, "Dynamic_message::set_time_range", Faults.DATABASE, "DynamicMessage_setTimeRange",
        "V:JLJL", message, null, range, null);
    ruvo_java_nativeJNI.delete_TimeRange(range);
    Faults.expect("Dynamic_message::set_dynamic_message_type", Faults.DATABASE,
        () -> ruvo_java_nativeJNI.DynamicMessage_setDynamicMessageType(message, null, 2));
    assertEquals("0048", ruvo_java_nativeJNI.DynamicMessage_getRecordId(message, null));
    assertEquals(1, ruvo_java_nativeJNI.DynamicMessage_getDynamicMessageType(message, null));
    assertEquals("", ruvo_java_nativeJNI.DynamicMessage_getMessage(message, null));
    assertEquals("..", period(message));
  }

  @Test
  void theJavaProxyCarriesWhatTheDatabaseProxyReadsAndWrites() {
    DynamicMessage m = new DynamicMessage("0048", DynamicMessageType.DYNAMIC_MESSAGE_IMAGE);
    m.setFilename("dynamic_message1.jpg");
    m.setMessage("");
    m.setTimeRange(new TimeRange("20130807T160000", "20130807T170000"));
    assertEquals("0048", m.getRecordId());
    assertEquals(DynamicMessageType.DYNAMIC_MESSAGE_IMAGE, m.getDynamicMessageType());
    assertEquals("dynamic_message1.jpg", m.getFilename());
    assertEquals("", m.getMessage());
    TimeRange period = m.getTimeRange();
    assertEquals("20130807T160000", period.getStartTime());
    assertEquals("20130807T170000", period.getEndTime());
    assertEquals(DynamicMessageType.DYNAMIC_MESSAGE_TEXT, DynamicMessageType.swigToEnum(1));
    assertEquals(2, DynamicMessageType.DYNAMIC_MESSAGE_IMAGE.swigValue());
    m.delete();
    m.delete();
  }
}
