package velkor.ruvo.tests.logentries;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertNull;

import java.nio.charset.StandardCharsets;
import java.util.List;
import java.util.function.LongFunction;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.OperationTimeoutException;
import velkor.ruvo.api.TolmAuthenticationLogEntry;
import velkor.ruvo.api.TolmBioEventsLogEntry;
import velkor.ruvo.api.TolmIdentificationLogEntry;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimLogEntries;

/** The fields of the older family's entries, read through the holders the iterator hands out. */
class TolmLogEntriesTest {
  private static final long MAX = 4294967295L;

  /** One field: its core getter and its native, which answers a String, an Integer or a Long. */
  record Field(String getter, LongFunction<Object> read) {
  }

  private static final List<Field> AUTHENTICATION = List.of(
      new Field("get_date", h -> ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getDate(h, null)),
      new Field("get_user_id", h -> ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getUserId(h, null)),
      new Field("get_action_type_event", h -> ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getActionType(h, null)),
      new Field("get_action_type_attendance",
          h -> ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getActionTypeAttendance(h, null)),
      new Field("get_quality_threshold", h -> ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getQualityThreshold(h, null)),
      new Field("get_timeout", h -> ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getTimeout(h, null)),
      new Field("get_matching_threshold",
          h -> ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getMatchingThreshold(h, null)),
      new Field("get_duration_in_seconds",
          h -> ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getDurationInSeconds(h, null)),
      new Field("get_result", h -> ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getResult(h, null)),
      new Field("get_biometric_data_count",
          h -> ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getBiometricDataCount(h, null)),
      new Field("get_match_biometric_id", h -> ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getMatchBiometricId(h, null)),
      new Field("get_pressed_key", h -> ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getPressedKey(h, null)));

  private static final List<Field> BIO_EVENTS = List.of(
      new Field("get_admin_id", h -> ruvo_java_nativeJNI.TolmBioEventsLogEntry_getAdminId(h, null)),
      new Field("get_date", h -> ruvo_java_nativeJNI.TolmBioEventsLogEntry_getDate(h, null)),
      new Field("get_user_id", h -> ruvo_java_nativeJNI.TolmBioEventsLogEntry_getUserId(h, null)),
      new Field("get_action_type_event", h -> ruvo_java_nativeJNI.TolmBioEventsLogEntry_getActionType(h, null)),
      new Field("get_admin_database", h -> ruvo_java_nativeJNI.TolmBioEventsLogEntry_getAdminDatabase(h, null)),
      new Field("get_user_database", h -> ruvo_java_nativeJNI.TolmBioEventsLogEntry_getUserDatabase(h, null)));

  private static final List<Field> IDENTIFICATION = List.of(
      new Field("get_date", h -> ruvo_java_nativeJNI.TolmIdentificationLogEntry_getDate(h, null)),
      new Field("get_database_name", h -> ruvo_java_nativeJNI.TolmIdentificationLogEntry_getDatabaseName(h, null)),
      new Field("get_user_id", h -> ruvo_java_nativeJNI.TolmIdentificationLogEntry_getUserId(h, null)),
      new Field("get_action_type_event", h -> ruvo_java_nativeJNI.TolmIdentificationLogEntry_getActionType(h, null)),
      new Field("get_action_type_attendance",
          h -> ruvo_java_nativeJNI.TolmIdentificationLogEntry_getActionTypeAttendance(h, null)),
      new Field("get_flash_type", h -> ruvo_java_nativeJNI.TolmIdentificationLogEntry_getFlashType(h, null)),
      new Field("get_timeout", h -> ruvo_java_nativeJNI.TolmIdentificationLogEntry_getTimeout(h, null)),
      new Field("get_duration_in_seconds",
          h -> ruvo_java_nativeJNI.TolmIdentificationLogEntry_getDurationInSeconds(h, null)),
      new Field("get_person_index", h -> ruvo_java_nativeJNI.TolmIdentificationLogEntry_getPersonIndex(h, null)),
      new Field("get_result", h -> ruvo_java_nativeJNI.TolmIdentificationLogEntry_getResult(h, null)),
      new Field("get_pressed_key", h -> ruvo_java_nativeJNI.TolmIdentificationLogEntry_getPressedKey(h, null)));

  private long holder;

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @AfterEach
  void nothingLeftBehind() {
    for (String cls : new String[] {"Log_interpreter", "Log_iterator", "Tolm_authentication_log_entry",
        "Tolm_bio_events_log_entry", "Tolm_identification_log_entry"}) {
      assertEquals(0, Sim.liveCount(cls), cls);
    }
  }

  /** The one entry behind `entry`, as the iterator hands it to Java; the test's own holder is freed. */
  private static Object handOut(long entry) {
    long interpreter = SimLogEntries.newInterpreter(new long[] {entry}, new byte[0][]);
    long iterator = ruvo_java_nativeJNI.LogInterpreter_iterator(interpreter, null);
    Object object = ruvo_java_nativeJNI.LogIterator_next(iterator, null);
    ruvo_java_nativeJNI.delete_LogIterator(iterator);
    ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
    ruvo_java_nativeJNI.delete_LogEntry(entry);
    return object;
  }

  private static byte[] utf8(String text) {
    return text.getBytes(StandardCharsets.UTF_8);
  }

  /** Text i and number j of the expected values, in the order of the field table. */
  private static void readAll(List<Field> fields, long handle, Object[] expected) {
    for (int i = 0; i < fields.size(); i++) {
      assertEquals(expected[i], fields.get(i).read.apply(handle), fields.get(i).getter);
    }
  }

  @Test
  void authenticationFieldsComeBackUnchanged() {
    Object[][] cases = {
        {"2024-01-02 10:00:00", "user-7", 1, 2, 60L, 5L, 3000L, 12L, 1, 2L, 17L, 4},
        {"", "d\u00e9j\u00e0", 1000, -1, MAX, 2147483648L, 0L, MAX, 77, MAX, 2147483648L, -3}};
    for (Object[] c : cases) {
      long entry = SimLogEntries.authenticationEntry(0, new byte[][] {utf8((String) c[0]), utf8((String) c[1])},
          new long[] {(Integer) c[2], (Integer) c[3], (Long) c[4], (Long) c[5], (Long) c[6], (Long) c[7],
              (Integer) c[8], (Long) c[9], (Long) c[10], (Integer) c[11]});
      TolmAuthenticationLogEntry e = assertInstanceOf(TolmAuthenticationLogEntry.class, handOut(entry));
      readAll(AUTHENTICATION, TolmAuthenticationLogEntry.getCPtr(e), c);
      e.delete();
    }
  }

  @Test
  void bioEventFieldsComeBackUnchanged() {
    Object[] c = {"admin-1", "2024-03-04", "", 3, MAX, 2147483648L};
    long entry = SimLogEntries.bioEventsEntry(1, new byte[][] {utf8("admin-1"), utf8("2024-03-04"), new byte[0]},
        new long[] {3, MAX, 2147483648L});
    TolmBioEventsLogEntry e = assertInstanceOf(TolmBioEventsLogEntry.class, handOut(entry));
    readAll(BIO_EVENTS, TolmBioEventsLogEntry.getCPtr(e), c);
    e.delete();
  }

  @Test
  void identificationFieldsComeBackUnchanged() {
    Object[] c = {"2024-05-06", "db", "u", 2, 1, 7L, MAX, 0L, 2147483648L, 999, 4};
    long entry = SimLogEntries.identificationEntry(2, new byte[][] {utf8("2024-05-06"), utf8("db"), utf8("u")},
        new long[] {2, 1, 7, MAX, 0, 2147483648L, 999, 4});
    TolmIdentificationLogEntry e = assertInstanceOf(TolmIdentificationLogEntry.class, handOut(entry));
    readAll(IDENTIFICATION, TolmIdentificationLogEntry.getCPtr(e), c);
    e.delete();
  }

  @Test
  void aTextEndsAtItsFirstZeroByte() {
    long entry = SimLogEntries.bioEventsEntry(1,
        new byte[][] {{'a', 'd', 0, 'x'}, {0, 'y'}, {'u', 0}}, new long[] {0, 0, 0});
    TolmBioEventsLogEntry e = assertInstanceOf(TolmBioEventsLogEntry.class, handOut(entry));
    long h = TolmBioEventsLogEntry.getCPtr(e);
    assertEquals("ad", ruvo_java_nativeJNI.TolmBioEventsLogEntry_getAdminId(h, null));
    assertEquals("", ruvo_java_nativeJNI.TolmBioEventsLogEntry_getDate(h, null));
    assertEquals("u", ruvo_java_nativeJNI.TolmBioEventsLogEntry_getUserId(h, null));
    e.delete();
  }

  @Test
  void everyGetterFaultGivesItsNullValueAndTheEntryReadsAgain() {
    Object[] tables = {
        new Object[] {"Tolm_authentication_log_entry", AUTHENTICATION, Entries.authentication("a")},
        new Object[] {"Tolm_bio_events_log_entry", BIO_EVENTS, Entries.bioEvents("b")},
        new Object[] {"Tolm_identification_log_entry", IDENTIFICATION, Entries.identification("i")}};
    for (Object t : tables) {
      Object[] table = (Object[]) t;
      @SuppressWarnings("unchecked")
      List<Field> fields = (List<Field>) table[1];
      long entry = (Long) table[2];
      // Reading through the test's own base holder would need the derived one: hand it out.
      Object e = handOut(entry);
      long h = handleOf(e);
      for (Field field : fields) {
        Object good = field.read.apply(h);
        Expect.coreFault(table[0] + "::" + field.getter, "Operation_timeout_exception",
            OperationTimeoutException.class, () -> {
              Object value = field.read.apply(h);
              if (good instanceof String) {
                assertNull(value);
              } else {
                assertEquals(good instanceof Long ? (Object) 0L : (Object) 0, value);
              }
            });
        assertEquals(good, field.read.apply(h), field.getter);
      }
      delete(e);
    }
  }

  private static long handleOf(Object e) {
    if (e instanceof TolmAuthenticationLogEntry a) {
      return TolmAuthenticationLogEntry.getCPtr(a);
    }
    if (e instanceof TolmBioEventsLogEntry b) {
      return TolmBioEventsLogEntry.getCPtr(b);
    }
    return TolmIdentificationLogEntry.getCPtr((TolmIdentificationLogEntry) e);
  }

  private static void delete(Object e) {
    if (e instanceof TolmAuthenticationLogEntry a) {
      a.delete();
    } else if (e instanceof TolmBioEventsLogEntry b) {
      b.delete();
    } else {
      ((TolmIdentificationLogEntry) e).delete();
    }
  }

  @Test
  void theBaseHandleOutlivesTheEntrysOwnHolder() {
    long[] made = {Entries.authentication("a"), Entries.bioEvents("b"), Entries.identification("i")};
    int[] kinds = {0, 1, 2};
    for (int i = 0; i < made.length; i++) {
      Object e = handOut(made[i]);
      long h = handleOf(e);
      long base = e instanceof TolmAuthenticationLogEntry
          ? ruvo_java_nativeJNI.TolmAuthenticationLogEntry_SWIGSmartPtrUpcast(h)
          : e instanceof TolmBioEventsLogEntry ? ruvo_java_nativeJNI.TolmBioEventsLogEntry_SWIGSmartPtrUpcast(h)
              : ruvo_java_nativeJNI.TolmIdentificationLogEntry_SWIGSmartPtrUpcast(h);
      delete(e);
      assertEquals(1, SimLogEntries.useCount(base));
      assertEquals(kinds[i], ruvo_java_nativeJNI.LogEntry_getLogEntryType(base, null));
      ruvo_java_nativeJNI.delete_LogEntry(base);
    }
    assertEquals(0, ruvo_java_nativeJNI.TolmAuthenticationLogEntry_SWIGSmartPtrUpcast(0));
    assertEquals(0, ruvo_java_nativeJNI.TolmBioEventsLogEntry_SWIGSmartPtrUpcast(0));
    assertEquals(0, ruvo_java_nativeJNI.TolmIdentificationLogEntry_SWIGSmartPtrUpcast(0));
    ruvo_java_nativeJNI.delete_TolmAuthenticationLogEntry(0);
    ruvo_java_nativeJNI.delete_TolmBioEventsLogEntry(0);
    ruvo_java_nativeJNI.delete_TolmIdentificationLogEntry(0);
  }

  @Test
  void nullHandlesAreRefused() {
    Expect.nullPointer("velkor::ruvo::Tolm_authentication_log_entry receiver is null",
        () -> ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getDate(0, null));
    Expect.nullPointer("velkor::ruvo::Tolm_bio_events_log_entry receiver is null",
        () -> ruvo_java_nativeJNI.TolmBioEventsLogEntry_getAdminDatabase(0, null));
    Expect.nullPointer("velkor::ruvo::Tolm_identification_log_entry receiver is null",
        () -> ruvo_java_nativeJNI.TolmIdentificationLogEntry_getPressedKey(0, null));
  }
}
