package velkor.ruvo.tests.logentries;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import java.util.function.LongPredicate;
import java.util.function.LongUnaryOperator;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.OperationTimeoutException;
import velkor.ruvo.api.RUVOException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimLogEntries;

/** Log descriptions: defaults, chosen values, the family through the base, holders, faults. */
class LogInformationTest {
  private static final int TOLM = 1;
  private static final int VEXA = 2;
  private static final long MAX = 4294967295L;

  record Number(String getter, LongUnaryOperator read) {
  }

  record Flag(String getter, LongPredicate read) {
  }

  private static final List<Number> TOLM_NUMBERS = List.of(
      new Number("get_version", h -> ruvo_java_nativeJNI.TolmLogInformation_getVersion(h, null)),
      new Number("get_current_line_index", h -> ruvo_java_nativeJNI.TolmLogInformation_getCurrentLineIndex(h, null)),
      new Number("get_max_number_of_lines", h -> ruvo_java_nativeJNI.TolmLogInformation_getMaxNumberOfLines(h, null)),
      new Number("get_line_size", h -> ruvo_java_nativeJNI.TolmLogInformation_getLineSize(h, null)),
      new Number("get_bio_events_number_of_lines",
          h -> ruvo_java_nativeJNI.TolmLogInformation_getBioEventsNumberOfLines(h, null)));

  private static final List<Flag> TOLM_FLAGS = List.of(
      new Flag("get_base_state", h -> ruvo_java_nativeJNI.TolmLogInformation_getBaseState(h, null)),
      new Flag("get_is_log_enabled", h -> ruvo_java_nativeJNI.TolmLogInformation_getIsLogEnabled(h, null)),
      new Flag("get_is_bio_events_log_exist", h -> ruvo_java_nativeJNI.TolmLogInformation_getIsBioEventsLogExist(h, null)));

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @AfterEach
  void nothingLeftBehind() {
    assertEquals(0, Sim.liveCount("Log_information"));
  }

  @Test
  void defaultObjectsReportTheCoreDefaults() {
    long base = ruvo_java_nativeJNI.new_LogInformation();
    long tolm = ruvo_java_nativeJNI.new_TolmLogInformation();
    long vexa = ruvo_java_nativeJNI.new_VexaLogInformation();
    assertNotEquals(0, base);
    assertEquals(VEXA, ruvo_java_nativeJNI.LogInformation_getLogInformationType(base, null));
    long[] numbers = {1, 0, 10000, 64, 0};
    for (int i = 0; i < numbers.length; i++) {
      assertEquals(numbers[i], TOLM_NUMBERS.get(i).read.applyAsLong(tolm), TOLM_NUMBERS.get(i).getter);
    }
    boolean[] flags = {false, true, false};
    for (int i = 0; i < flags.length; i++) {
      assertEquals(flags[i], TOLM_FLAGS.get(i).read.test(tolm), TOLM_FLAGS.get(i).getter);
    }
    assertEquals(100000, ruvo_java_nativeJNI.VexaLogInformation_getCapacity(vexa, null));
    assertEquals(0, ruvo_java_nativeJNI.VexaLogInformation_getSize(vexa, null));
    assertEquals(1, Sim.liveCount("Tolm_log_information"));
    ruvo_java_nativeJNI.delete_LogInformation(base);
    ruvo_java_nativeJNI.delete_TolmLogInformation(tolm);
    ruvo_java_nativeJNI.delete_VexaLogInformation(vexa);
    ruvo_java_nativeJNI.delete_LogInformation(0);
    ruvo_java_nativeJNI.delete_TolmLogInformation(0);
    ruvo_java_nativeJNI.delete_VexaLogInformation(0);
  }

  @Test
  void unsignedValuesNeverComeBackNegative() {
    long[][] cases = {{MAX, 2147483648L, 2147483647L, 0, 7}, {0, MAX, 1, 2147483648L, MAX}};
    for (long[] values : cases) {
      long tolm = SimLogEntries.tolmLogInformation(values, new boolean[] {true, false, true});
      for (int i = 0; i < values.length; i++) {
        assertEquals(values[i], TOLM_NUMBERS.get(i).read.applyAsLong(tolm), TOLM_NUMBERS.get(i).getter);
      }
      assertTrue(TOLM_FLAGS.get(0).read.test(tolm));
      assertFalse(TOLM_FLAGS.get(1).read.test(tolm));
      assertTrue(TOLM_FLAGS.get(2).read.test(tolm));
      ruvo_java_nativeJNI.delete_TolmLogInformation(tolm);
    }
    long vexa = SimLogEntries.vexaLogInformation(MAX, 2147483648L);
    assertEquals(MAX, ruvo_java_nativeJNI.VexaLogInformation_getCapacity(vexa, null));
    assertEquals(2147483648L, ruvo_java_nativeJNI.VexaLogInformation_getSize(vexa, null));
    ruvo_java_nativeJNI.delete_VexaLogInformation(vexa);
  }

  @Test
  void theBaseHolderSharesTheObjectAndReportsItsFamily() {
    long tolm = ruvo_java_nativeJNI.new_TolmLogInformation();
    long tolmBase = ruvo_java_nativeJNI.TolmLogInformation_SWIGSmartPtrUpcast(tolm);
    long vexa = ruvo_java_nativeJNI.new_VexaLogInformation();
    long vexaBase = ruvo_java_nativeJNI.VexaLogInformation_SWIGSmartPtrUpcast(vexa);
    assertEquals(0, ruvo_java_nativeJNI.TolmLogInformation_SWIGSmartPtrUpcast(0));
    assertEquals(0, ruvo_java_nativeJNI.VexaLogInformation_SWIGSmartPtrUpcast(0));
    ruvo_java_nativeJNI.delete_TolmLogInformation(tolm);
    ruvo_java_nativeJNI.delete_VexaLogInformation(vexa);
    assertEquals(1, Sim.liveCount("Tolm_log_information"));
    assertEquals(1, Sim.liveCount("Vexa_log_information"));
    assertEquals(TOLM, ruvo_java_nativeJNI.LogInformation_getLogInformationType(tolmBase, null));
    assertEquals(VEXA, ruvo_java_nativeJNI.LogInformation_getLogInformationType(vexaBase, null));
    ruvo_java_nativeJNI.delete_LogInformation(tolmBase);
    ruvo_java_nativeJNI.delete_LogInformation(vexaBase);
    assertEquals(0, Sim.liveCount("Tolm_log_information"));
    assertEquals(0, Sim.liveCount("Vexa_log_information"));
  }

  @Test
  void getterFaultsGiveZeroOrFalseAndTheHolderStaysUsable() {
    long tolm = SimLogEntries.tolmLogInformation(new long[] {5, 6, 7, 8, 9}, new boolean[] {true, true, true});
    for (Number number : TOLM_NUMBERS) {
      Expect.coreFault("Tolm_log_information::" + number.getter, "Operation_timeout_exception",
          OperationTimeoutException.class, () -> assertEquals(0, number.read.applyAsLong(tolm)));
    }
    for (Flag flag : TOLM_FLAGS) {
      Expect.coreFault("Tolm_log_information::" + flag.getter, "Ruvo_exception", RUVOException.class,
          () -> assertFalse(flag.read.test(tolm)));
      assertTrue(flag.read.test(tolm));
    }
    assertEquals(5, ruvo_java_nativeJNI.TolmLogInformation_getVersion(tolm, null));
    long base = ruvo_java_nativeJNI.TolmLogInformation_SWIGSmartPtrUpcast(tolm);
    Expect.coreFault("Log_information::get_type", "Ruvo_exception", RUVOException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.LogInformation_getLogInformationType(base, null)));
    ruvo_java_nativeJNI.delete_LogInformation(base);
    ruvo_java_nativeJNI.delete_TolmLogInformation(tolm);
    long vexa = SimLogEntries.vexaLogInformation(3, 4);
    Expect.coreFault("Vexa_log_information::get_capacity", "Ruvo_exception", RUVOException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.VexaLogInformation_getCapacity(vexa, null)));
    Expect.coreFault("Vexa_log_information::get_size", "Ruvo_exception", RUVOException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.VexaLogInformation_getSize(vexa, null)));
    assertEquals(4, ruvo_java_nativeJNI.VexaLogInformation_getSize(vexa, null));
    ruvo_java_nativeJNI.delete_VexaLogInformation(vexa);
  }

  @Test
  void constructorFaultsGiveZeroAndKeepNothing() {
    Expect.coreFault("Log_information::Log_information", "Ruvo_exception", RUVOException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.new_LogInformation()));
    Expect.coreFault("Tolm_log_information::Tolm_log_information", "Operation_timeout_exception",
        OperationTimeoutException.class, () -> assertEquals(0, ruvo_java_nativeJNI.new_TolmLogInformation()));
    Expect.coreFault("Vexa_log_information::Vexa_log_information", "Ruvo_exception", RUVOException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.new_VexaLogInformation()));
    Expect.allocationFailure("Vexa_log_information::Vexa_log_information",
        () -> ruvo_java_nativeJNI.new_VexaLogInformation());
  }

  @Test
  void nullHandlesAreRefused() {
    Expect.nullPointer("velkor::ruvo::Log_information receiver is null",
        () -> ruvo_java_nativeJNI.LogInformation_getLogInformationType(0, null));
    Expect.nullPointer("velkor::ruvo::Tolm_log_information receiver is null",
        () -> ruvo_java_nativeJNI.TolmLogInformation_getIsBioEventsLogExist(0, null));
    Expect.nullPointer("velkor::ruvo::Vexa_log_information receiver is null",
        () -> ruvo_java_nativeJNI.VexaLogInformation_getCapacity(0, null));
  }
}
