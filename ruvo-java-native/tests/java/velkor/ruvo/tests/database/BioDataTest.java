package velkor.ruvo.tests.database;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import java.util.ArrayList;
import java.util.List;
import java.util.function.LongSupplier;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;

/** BioData: construction, replacing the template, every attribute, copies and failures. */
class BioDataTest {
  private static final byte[] TEMPLATE = {1, 2, (byte) 0x80, (byte) 0xFF, 0, 127};

  private final List<Long> made = new ArrayList<>();
  private LiveCounts live;

  @BeforeEach
  void reset() {
    Sim.reset();
    live = LiveCounts.of("Bio_data");
  }

  @AfterEach
  void freeAndCount() {
    made.forEach(ruvo_java_nativeJNI::delete_BioData);
    live.assertUnchanged();
  }

  private long keep(long handle) {
    made.add(handle);
    return handle;
  }

  /** "type format identifier quality compatibility duress status" of a template. */
  private static String attributes(long b) {
    return ruvo_java_nativeJNI.BioData_getType(b, null) + " " + ruvo_java_nativeJNI.BioData_getFormat(b, null) + " "
        + ruvo_java_nativeJNI.BioData_getIdentifier(b, null) + " " + ruvo_java_nativeJNI.BioData_getQuality(b, null)
        + " " + ruvo_java_nativeJNI.BioData_getSecurityLevelsCompatibility(b, null) + " "
        + ruvo_java_nativeJNI.BioData_getDuress(b, null) + " " + ruvo_java_nativeJNI.BioData_getStatus(b, null);
  }

  @Test
  void eachConstructorSetsTheAttributesOfItsArgumentList() {
    long plain = keep(ruvo_java_nativeJNI.new_BioData__SWIG_0());
    assertEquals("0 0 0 0 0 0 0", attributes(plain));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.BioData_getData(plain, null));

    Object[][] cases = {
        {(LongSupplier) () -> ruvo_java_nativeJNI.new_BioData__SWIG_1(TEMPLATE, 1, 2), "1 2 0 0 0 0 0", "6:1:2"},
        {(LongSupplier) () -> ruvo_java_nativeJNI.new_BioData__SWIG_2(TEMPLATE, 0, 2, 7), "0 2 7 0 0 0 0", "6:0:2:7"},
        {(LongSupplier) () -> ruvo_java_nativeJNI.new_BioData__SWIG_3(TEMPLATE, 0, 2, 2, 83), "0 2 2 83 0 0 0",
            "6:0:2:2:83"},
        {(LongSupplier) () -> ruvo_java_nativeJNI.new_BioData__SWIG_4(TEMPLATE, 2, 3, 10, 99, 1), "2 3 10 99 1 0 0",
            "6:2:3:10:99:1"},
    };
    for (Object[] c : cases) {
      long b = keep(((LongSupplier) c[0]).getAsLong());
      assertEquals(c[2], Sim.lastArgument("Bio_data::Bio_data"));
      assertEquals(c[1], attributes(b));
      assertArrayEquals(TEMPLATE, ruvo_java_nativeJNI.BioData_getData(b, null));
    }
    assertEquals(5, Sim.callCount("Bio_data::Bio_data"));
  }

  @Test
  void eachSetBioDataOverloadReplacesTheBytesAndWhatItTakes() {
    long b = keep(ruvo_java_nativeJNI.new_BioData__SWIG_4(new byte[] {9}, 2, 3, 10, 99, 1));
    ruvo_java_nativeJNI.BioData_setDuress(b, null, 1);
    ruvo_java_nativeJNI.BioData_setStatus(b, null, 2);

    ruvo_java_nativeJNI.BioData_setBioData__SWIG_0(b, null, TEMPLATE, 0, 2);
    assertEquals("0 2 10 99 1 1 2", attributes(b));
    assertArrayEquals(TEMPLATE, ruvo_java_nativeJNI.BioData_getData(b, null));
    ruvo_java_nativeJNI.BioData_setBioData__SWIG_1(b, null, new byte[] {5, 6}, 1, 1, 4);
    assertEquals("1 1 4 99 1 1 2", attributes(b));
    ruvo_java_nativeJNI.BioData_setBioData__SWIG_2(b, null, new byte[] {7}, 0, 2, 5, 12);
    assertEquals("0 2 5 12 1 1 2", attributes(b));
    ruvo_java_nativeJNI.BioData_setBioData__SWIG_3(b, null, new byte[] {8}, 2, 4, 6, 13, 0);
    assertEquals("2 4 6 13 0 1 2", attributes(b));
    assertArrayEquals(new byte[] {8}, ruvo_java_nativeJNI.BioData_getData(b, null));
    assertEquals("1:2:4:6:13:0", Sim.lastArgument("Bio_data::set_bio_data"));
    assertEquals(4, Sim.callCount("Bio_data::set_bio_data"));
  }

  @Test
  void qualityIsCutToUnsignedThirtyTwoBitsBothWays() {
    long[][] cases = {{0, 0}, {83, 83}, {-1, 4294967295L}, {4294967295L, 4294967295L}, {4294967296L, 0},
        {4294967296L + 83, 83}, {2147483648L, 2147483648L}, {Long.MIN_VALUE, 0}};
    for (long[] c : cases) {
      long b = keep(ruvo_java_nativeJNI.new_BioData__SWIG_3(TEMPLATE, 0, 2, 2, c[0]));
      assertEquals(c[1], ruvo_java_nativeJNI.BioData_getQuality(b, null), "quality " + c[0]);
      assertEquals("6:0:2:2:" + c[1], Sim.lastArgument("Bio_data::Bio_data"));
      ruvo_java_nativeJNI.BioData_setBioData__SWIG_2(b, null, TEMPLATE, 0, 2, 2, c[0] + 1);
      assertEquals((c[1] + 1) & 0xFFFFFFFFL, ruvo_java_nativeJNI.BioData_getQuality(b, null));
    }
  }

  @Test
  void enumerationValuesPassUncheckedBothWays() {
    int[] values = {0, 2, 99, -1, Integer.MIN_VALUE, Integer.MAX_VALUE};
    for (int v : values) {
      long b = keep(ruvo_java_nativeJNI.new_BioData__SWIG_4(TEMPLATE, v, v, v, 1, v));
      ruvo_java_nativeJNI.BioData_setDuress(b, null, v);
      ruvo_java_nativeJNI.BioData_setStatus(b, null, v);
      String s = Integer.toString(v);
      assertEquals(s + " " + s + " " + s + " 1 " + s + " " + s + " " + s, attributes(b));
    }
  }

  @Test
  void bytesTravelUnchangedAndEmptyStaysEmpty() {
    byte[] all = new byte[256];
    for (int i = 0; i < all.length; i++) {
      all[i] = (byte) i;
    }
    long b = keep(ruvo_java_nativeJNI.new_BioData__SWIG_1(all, 0, 2));
    assertArrayEquals(all, ruvo_java_nativeJNI.BioData_getData(b, null));
    ruvo_java_nativeJNI.BioData_setBioData__SWIG_0(b, null, new byte[] {-128, -1}, 0, 2);
    assertArrayEquals(new byte[] {-128, -1}, ruvo_java_nativeJNI.BioData_getData(b, null));

    long empty = keep(ruvo_java_nativeJNI.new_BioData__SWIG_2(new byte[0], 0, 2, 1));
    assertEquals("0:0:2:1", Sim.lastArgument("Bio_data::Bio_data"));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.BioData_getData(empty, null));
    ruvo_java_nativeJNI.BioData_setBioData__SWIG_0(b, null, new byte[0], 0, 2);
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.BioData_getData(b, null));

    byte[] large = new byte[1 << 20];
    large[large.length - 1] = 42;
    ruvo_java_nativeJNI.BioData_setBioData__SWIG_0(b, null, large, 0, 2);
    assertArrayEquals(large, ruvo_java_nativeJNI.BioData_getData(b, null));
  }

  @Test
  void theDataReadIsACopy() {
    byte[] bytes = {1, 2, 3};
    long b = keep(ruvo_java_nativeJNI.new_BioData__SWIG_1(bytes, 0, 2));
    bytes[0] = 9;
    byte[] read = ruvo_java_nativeJNI.BioData_getData(b, null);
    read[1] = 9;
    assertArrayEquals(new byte[] {1, 2, 3}, ruvo_java_nativeJNI.BioData_getData(b, null));
  }

  @Test
  void nullArraysAndNullHandlesAreRefusedWithoutACoreCall() {
    Faults.expectNull("null array", () -> ruvo_java_nativeJNI.new_BioData__SWIG_1(null, 0, 2));
    Faults.expectNull("null array", () -> ruvo_java_nativeJNI.new_BioData__SWIG_2(null, 0, 2, 1));
    Faults.expectNull("null array", () -> ruvo_java_nativeJNI.new_BioData__SWIG_3(null, 0, 2, 1, 5));
    Faults.expectNull("null array", () -> ruvo_java_nativeJNI.new_BioData__SWIG_4(null, 0, 2, 1, 5, 1));
    assertEquals(0, Sim.callCount("Bio_data::Bio_data"));

    long b = keep(ruvo_java_nativeJNI.new_BioData__SWIG_1(TEMPLATE, 0, 2));
    Faults.expectNull("null array", () -> ruvo_java_nativeJNI.BioData_setBioData__SWIG_0(b, null, null, 1, 1));
    Faults.expectNull("null array", () -> ruvo_java_nativeJNI.BioData_setBioData__SWIG_3(b, null, null, 1, 1, 1, 1, 1));
    assertEquals(0, Sim.callCount("Bio_data::set_bio_data"));
    assertArrayEquals(TEMPLATE, ruvo_java_nativeJNI.BioData_getData(b, null));

    String receiver = "velkor::ruvo::Bio_data receiver is null";
    Faults.expectNull(receiver, () -> ruvo_java_nativeJNI.BioData_getData(0, null));
    Faults.expectNull(receiver, () -> ruvo_java_nativeJNI.BioData_getQuality(0, null));
    Faults.expectNull(receiver, () -> ruvo_java_nativeJNI.BioData_getType(0, null));
    Faults.expectNull(receiver, () -> ruvo_java_nativeJNI.BioData_setStatus(0, null, 1));
    Faults.expectNull(receiver, () -> ruvo_java_nativeJNI.BioData_setBioData__SWIG_1(0, null, TEMPLATE, 0, 2, 1));
    ruvo_java_nativeJNI.delete_BioData(0);
  }

  @Test
  void constructorFailuresReturnZeroAndLeaveNothing() {
    Faults.expect("Bio_data::Bio_data", Faults.BIOMETRIC, () -> ruvo_java_nativeJNI.new_BioData__SWIG_0());
    Faults.expect("Bio_data::Bio_data", Faults.ALLOCATION,
        () -> ruvo_java_nativeJNI.new_BioData__SWIG_1(TEMPLATE, 0, 2));
    Faults.expect("Bio_data::Bio_data", Faults.ARGUMENT,
        () -> ruvo_java_nativeJNI.new_BioData__SWIG_2(TEMPLATE, 0, 2, 1));
    Faults.expect("Bio_data::Bio_data", Faults.UNKNOWN,
        () -> ruvo_java_nativeJNI.new_BioData__SWIG_3(TEMPLATE, 0, 2, 1, 1));
    Faults.expect("Bio_data::Bio_data", Faults.DATABASE,
        () -> ruvo_java_nativeJNI.new_BioData__SWIG_4(TEMPLATE, 0, 2, 1, 1, 1));
    live.assertUnchanged();
  }

  @Test
  void methodFailuresBecomeTheirJavaExceptionsWithTheNullValue() {
    long b = keep(ruvo_java_nativeJNI.new_BioData__SWIG_3(TEMPLATE, 0, 2, 1, 77));
    Faults.expectReturning(null, "Bio_data::get_data", Faults.BIOMETRIC, "BioData_getData", "L:JL", b, null);
    Faults.expectReturning(0L, "Bio_data::get_quality", Faults.MEMORY, "BioData_getQuality", "J:JL", b, null);
    Faults.expect("Bio_data::get_type", Faults.DATABASE, () -> ruvo_java_nativeJNI.BioData_getType(b, null));
    Faults.expect("Bio_data::get_format", Faults.DATABASE, () -> ruvo_java_nativeJNI.BioData_getFormat(b, null));
    Faults.expect("Bio_data::get_identifier", Faults.OUT_OF_RANGE,
        () -> ruvo_java_nativeJNI.BioData_getIdentifier(b, null));
    Faults.expect("Bio_data::get_security_levels_compatibility", Faults.BIOMETRIC,
        () -> ruvo_java_nativeJNI.BioData_getSecurityLevelsCompatibility(b, null));
    Faults.expect("Bio_data::get_duress", Faults.UNKNOWN, () -> ruvo_java_nativeJNI.BioData_getDuress(b, null));
    Faults.expect("Bio_data::get_status", Faults.ALLOCATION, () -> ruvo_java_nativeJNI.BioData_getStatus(b, null));
    Faults.expect("Bio_data::set_duress", Faults.BIOMETRIC, () -> ruvo_java_nativeJNI.BioData_setDuress(b, null, 1));
    Faults.expect("Bio_data::set_status", Faults.BIOMETRIC, () -> ruvo_java_nativeJNI.BioData_setStatus(b, null, 1));
    Faults.expect("Bio_data::set_bio_data", Faults.BIOMETRIC,
        () -> ruvo_java_nativeJNI.BioData_setBioData__SWIG_2(b, null, new byte[] {1}, 1, 1, 1, 1));
    assertEquals("0 2 1 77 0 0 0", attributes(b));
    assertArrayEquals(TEMPLATE, ruvo_java_nativeJNI.BioData_getData(b, null));
  }

  @Test
  void aTemplateReadFromARecordIsACopyOfItsOwn() {
    long record = ruvo_java_nativeJNI.new_Record__SWIG_1("0048");
    long b = keep(ruvo_java_nativeJNI.new_BioData__SWIG_2(TEMPLATE, 0, 2, 7));
    ruvo_java_nativeJNI.Record_add_bio_data(record, null, b, null);
    long copy = keep(ruvo_java_nativeJNI.Record_getBioData(record, null, 0));
    assertNotEquals(b, copy);
    ruvo_java_nativeJNI.BioData_setDuress(copy, null, 1);
    ruvo_java_nativeJNI.BioData_setStatus(copy, null, 2);
    long again = keep(ruvo_java_nativeJNI.Record_getBioData(record, null, 0));
    assertEquals("0 2 7 0 0 0 0", attributes(again));
    assertEquals("0 2 7 0 0 1 2", attributes(copy));
    ruvo_java_nativeJNI.delete_Record(record);
  }
}
