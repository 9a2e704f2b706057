package velkor.ruvo.tests.logs;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.CommunicationException;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.RUVOException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimLogs;

/** Transaction log entries: every value, the cuts of each kind, the snapshots, the field names, the holders. */
class TransactionLogEntryTest {
  private static final String ENTRY = "Vexa_transaction_log_entry";

  interface Text {
    String get(long handle, Object proxy);
  }

  interface Number {
    long get(long handle, Object proxy);
  }

  interface Bytes {
    byte[] get(long handle, Object proxy);
  }

  // In the order of the hook's texts, numbers (unsigned ones) and data.
  private static final Text[] TEXTS = {ruvo_java_nativeJNI::VexaTransactionLogEntry_getDate,
      ruvo_java_nativeJNI::VexaTransactionLogEntry_getName, ruvo_java_nativeJNI::VexaTransactionLogEntry_getFirstName,
      ruvo_java_nativeJNI::VexaTransactionLogEntry_getUserId, ruvo_java_nativeJNI::VexaTransactionLogEntry_getCsn,
      ruvo_java_nativeJNI::VexaTransactionLogEntry_getUniqueId};
  private static final int[] UINT_SLOTS = {1, 3, 4, 5, 6, 7, 9};
  private static final Number[] UINTS = {ruvo_java_nativeJNI::VexaTransactionLogEntry_getChannel,
      ruvo_java_nativeJNI::VexaTransactionLogEntry_getJobCode,
      ruvo_java_nativeJNI::VexaTransactionLogEntry_getDurationInSeconds,
      ruvo_java_nativeJNI::VexaTransactionLogEntry_getMatchBiometricId,
      ruvo_java_nativeJNI::VexaTransactionLogEntry_getPressedKey,
      ruvo_java_nativeJNI::VexaTransactionLogEntry_getErrorCode,
      ruvo_java_nativeJNI::VexaTransactionLogEntry_getUserRole};
  private static final Bytes[] DATA = {ruvo_java_nativeJNI::VexaTransactionLogEntry_getActionData,
      ruvo_java_nativeJNI::VexaTransactionLogEntry_getPicture,
      ruvo_java_nativeJNI::VexaTransactionLogEntry_getPictureInfrared};

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @Test
  void everyValueReachesJava() {
    Entry values = new Entry();
    long entry = values.make();
    assertEquals("20160212T145623", ruvo_java_nativeJNI.VexaTransactionLogEntry_getDate(entry, null));
    assertEquals("Doe", ruvo_java_nativeJNI.VexaTransactionLogEntry_getName(entry, null));
    assertEquals("Jane", ruvo_java_nativeJNI.VexaTransactionLogEntry_getFirstName(entry, null));
    assertEquals("1042", ruvo_java_nativeJNI.VexaTransactionLogEntry_getUserId(entry, null));
    assertEquals("04A1B2C3", ruvo_java_nativeJNI.VexaTransactionLogEntry_getCsn(entry, null));
    assertEquals("77001", ruvo_java_nativeJNI.VexaTransactionLogEntry_getUniqueId(entry, null));
    assertEquals(1, ruvo_java_nativeJNI.VexaTransactionLogEntry_getActionStatus(entry, null));
    assertEquals(3, ruvo_java_nativeJNI.VexaTransactionLogEntry_getChannel(entry, null));
    assertEquals(2, ruvo_java_nativeJNI.VexaTransactionLogEntry_getAction(entry, null));
    assertEquals(12, ruvo_java_nativeJNI.VexaTransactionLogEntry_getJobCode(entry, null));
    assertEquals(40, ruvo_java_nativeJNI.VexaTransactionLogEntry_getDurationInSeconds(entry, null));
    assertEquals(7, ruvo_java_nativeJNI.VexaTransactionLogEntry_getMatchBiometricId(entry, null));
    assertEquals(13, ruvo_java_nativeJNI.VexaTransactionLogEntry_getPressedKey(entry, null));
    assertEquals(0, ruvo_java_nativeJNI.VexaTransactionLogEntry_getErrorCode(entry, null));
    assertEquals(4200, ruvo_java_nativeJNI.VexaTransactionLogEntry_getMatchingScore(entry, null));
    assertEquals(2, ruvo_java_nativeJNI.VexaTransactionLogEntry_getUserRole(entry, null));
    assertEquals(1, ruvo_java_nativeJNI.VexaTransactionLogEntry_getMaskPresence(entry, null));
    assertArrayEquals(values.data[0], ruvo_java_nativeJNI.VexaTransactionLogEntry_getActionData(entry, null));
    assertArrayEquals(values.data[1], ruvo_java_nativeJNI.VexaTransactionLogEntry_getPicture(entry, null));
    assertArrayEquals(values.data[2], ruvo_java_nativeJNI.VexaTransactionLogEntry_getPictureInfrared(entry, null));
    assertArrayEquals(new String[] {"date", "user_id", "action"},
        ruvo_java_nativeJNI.VexaTransactionLogEntry_getAvailableFields(entry, null));
    ruvo_java_nativeJNI.delete_VexaTransactionLogEntry(entry);
  }

  @Test
  void unsignedValuesAreNeverNegativeAndEachGetterReadsItsOwn() {
    for (int i = 0; i < UINTS.length; i++) {
      Entry values = new Entry();
      for (int slot : UINT_SLOTS) {
        values.numbers[slot] = 5;
      }
      values.numbers[UINT_SLOTS[i]] = 4294967295L;
      long entry = values.make();
      for (int j = 0; j < UINTS.length; j++) {
        assertEquals(i == j ? 4294967295L : 5, UINTS[j].get(entry, null), "getter " + j);
      }
      ruvo_java_nativeJNI.delete_VexaTransactionLogEntry(entry);
    }
  }

  @Test
  void signedAndEnumeratedValuesCrossUnchanged() {
    long[][] cases = {{-1, -7, -3}, {Long.MIN_VALUE, Integer.MIN_VALUE, 99}, {Long.MAX_VALUE, Integer.MAX_VALUE, 0}};
    for (long[] c : cases) {
      Entry values = new Entry();
      values.numbers[8] = c[0];
      values.numbers[0] = c[1];
      values.numbers[2] = c[2];
      values.numbers[10] = c[1];
      long entry = values.make();
      assertEquals(c[0], ruvo_java_nativeJNI.VexaTransactionLogEntry_getMatchingScore(entry, null));
      assertEquals(c[1], ruvo_java_nativeJNI.VexaTransactionLogEntry_getActionStatus(entry, null));
      assertEquals(c[2], ruvo_java_nativeJNI.VexaTransactionLogEntry_getAction(entry, null));
      assertEquals(c[1], ruvo_java_nativeJNI.VexaTransactionLogEntry_getMaskPresence(entry, null));
      ruvo_java_nativeJNI.delete_VexaTransactionLogEntry(entry);
    }
  }

  @Test
  void textsAreCutAtTheirFirstZeroByteAndEmptyIsNotNull() {
    String[][] cases = {{"", ""}, {"ab\0cd", "ab"}, {"\0x", ""}, {"Caf\u00e9 \uD83D\uDE00", "Caf\u00e9 \uD83D\uDE00"}};
    for (String[] c : cases) {
      Entry values = new Entry();
      for (int i = 0; i < values.texts.length; i++) {
        values.texts[i] = Entry.utf8(c[0]);
      }
      long entry = values.make();
      for (Text text : TEXTS) {
        assertEquals(c[1], text.get(entry, null));
      }
      ruvo_java_nativeJNI.delete_VexaTransactionLogEntry(entry);
    }
  }

  @Test
  void bytesKeepTheirLengthAndOrderAndEmptyIsNotNull() {
    byte[] every = new byte[256];
    for (int i = 0; i < 256; i++) {
      every[i] = (byte) i;
    }
    byte[][] cases = {new byte[0], every, {0}, {-128, 127, -1}};
    for (byte[] c : cases) {
      Entry values = new Entry();
      values.data = new byte[][] {c, c, c};
      long entry = values.make();
      for (Bytes data : DATA) {
        byte[] first = data.get(entry, null);
        byte[] second = data.get(entry, null);
        assertArrayEquals(c, first);
        assertNotSame(first, second);
      }
      ruvo_java_nativeJNI.delete_VexaTransactionLogEntry(entry);
    }
    assertEquals(2 * cases.length, Sim.callCount(ENTRY + "::get_picture"));
  }

  @Test
  void snapshotsAreNewCopiesThatOutliveTheirEntry() {
    long checks = Sim.liveCount("User_control_check");
    long references = Sim.liveCount("User_control_reference");
    Entry values = new Entry();
    values.toDo[2] = true;
    values.toDo[19] = true;
    values.done[2] = true;
    values.referenced[3] = true;
    values.referenced[8] = true;
    values.controlFields = new byte[][] {Entry.utf8("bio_check"), Entry.utf8("")};
    long entry = values.make();
    long toDo = ruvo_java_nativeJNI.VexaTransactionLogEntry_getToDoUserControl(entry, null);
    long done = ruvo_java_nativeJNI.VexaTransactionLogEntry_getDoneUserControl(entry, null);
    long doneAgain = ruvo_java_nativeJNI.VexaTransactionLogEntry_getDoneUserControl(entry, null);
    long referenced = ruvo_java_nativeJNI.VexaTransactionLogEntry_getReferencedUserControl(entry, null);
    assertNotEquals(done, doneAgain);
    ruvo_java_nativeJNI.delete_VexaTransactionLogEntry(entry);

    assertArrayEquals(values.toDo, Controls.CHECK.read(toDo));
    assertArrayEquals(values.done, Controls.CHECK.read(done));
    ruvo_java_nativeJNI.delete_UserControlCheck(done);
    assertArrayEquals(values.done, Controls.CHECK.read(doneAgain));
    assertArrayEquals(values.referenced, Controls.REFERENCE.read(referenced));
    assertArrayEquals(new String[] {"bio_check", ""},
        ruvo_java_nativeJNI.UserControlCheck_getAvailableFields(toDo, null));
    assertArrayEquals(new String[] {"bio_check", ""},
        ruvo_java_nativeJNI.UserControlReference_getAvailableFields(referenced, null));
    ruvo_java_nativeJNI.delete_UserControlCheck(toDo);
    ruvo_java_nativeJNI.delete_UserControlCheck(doneAgain);
    ruvo_java_nativeJNI.delete_UserControlReference(referenced);
    assertEquals(checks, Sim.liveCount("User_control_check"));
    assertEquals(references, Sim.liveCount("User_control_reference"));
  }

  @Test
  void fieldNamesComeInOrderAsANewArrayEachTime() {
    Entry values = new Entry();
    values.availableFields = new byte[][] {Entry.utf8("user_id"), Entry.utf8(""), Entry.utf8("pic\0ture"),
        Entry.utf8("date")};
    long entry = values.make();
    String[] first = ruvo_java_nativeJNI.VexaTransactionLogEntry_getAvailableFields(entry, null);
    String[] second = ruvo_java_nativeJNI.VexaTransactionLogEntry_getAvailableFields(entry, null);
    assertArrayEquals(new String[] {"user_id", "", "pic", "date"}, first);
    assertNotSame(first, second);
    assertArrayEquals(first, second);
    assertEquals(2, Sim.callCount(ENTRY + "::get_available_fields"));
    ruvo_java_nativeJNI.delete_VexaTransactionLogEntry(entry);
    assertEquals("user_id", first[0]);

    values.availableFields = new byte[0][];
    long empty = values.make();
    assertEquals(0, ruvo_java_nativeJNI.VexaTransactionLogEntry_getAvailableFields(empty, null).length);
    ruvo_java_nativeJNI.delete_VexaTransactionLogEntry(empty);
  }

  @Test
  void theBaseHolderSharesTheEntryUntilTheLastHolderGoes() {
    long before = Sim.liveCount(ENTRY);
    assertEquals(0, ruvo_java_nativeJNI.VexaTransactionLogEntry_SWIGSmartPtrUpcast(0));
    ruvo_java_nativeJNI.delete_VexaTransactionLogEntry(0);
    ruvo_java_nativeJNI.delete_LogEntry(0);

    long entry = new Entry().make();
    assertEquals(before + 1, Sim.liveCount(ENTRY));
    long base = ruvo_java_nativeJNI.VexaTransactionLogEntry_SWIGSmartPtrUpcast(entry);
    assertNotEquals(0, base);
    assertNotEquals(entry, base);
    assertEquals(2, SimLogs.useCount("entry", entry));
    assertEquals(2, SimLogs.useCount("base", base));
    ruvo_java_nativeJNI.delete_VexaTransactionLogEntry(entry);
    assertEquals(1, SimLogs.useCount("base", base));
    assertEquals(before + 1, Sim.liveCount(ENTRY));
    ruvo_java_nativeJNI.delete_LogEntry(base);
    assertEquals(before, Sim.liveCount(ENTRY));

    // The other order.
    long second = new Entry().make();
    long secondBase = ruvo_java_nativeJNI.VexaTransactionLogEntry_SWIGSmartPtrUpcast(second);
    ruvo_java_nativeJNI.delete_LogEntry(secondBase);
    assertEquals("Doe", ruvo_java_nativeJNI.VexaTransactionLogEntry_getName(second, null));
    ruvo_java_nativeJNI.delete_VexaTransactionLogEntry(second);
    assertEquals(before, Sim.liveCount(ENTRY));
  }

  @Test
  void coreFaultsOfEveryGetterReachJavaAndMakeNothing() {
    long entry = new Entry().make();
    // The entry's own snapshots are counted here; the faults add none.
    long checks = Sim.liveCount("User_control_check");
    long references = Sim.liveCount("User_control_reference");
    String[] accessors = {"get_action_status", "get_date", "get_name", "get_first_name", "get_channel",
        "get_action_data", "get_action", "get_user_id", "get_csn", "get_job_code", "get_duration_in_seconds",
        "get_match_biometric_id", "get_pressed_key", "get_picture", "get_error_code", "get_matching_score",
        "get_user_role", "get_referenced_user_control", "get_to_do_user_control", "get_done_user_control",
        "get_unique_id", "get_mask_presence", "get_picture_infrared", "get_available_fields"};
    Executable[] calls = {() -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getActionStatus(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getDate(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getName(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getFirstName(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getChannel(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getActionData(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getAction(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getUserId(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getCsn(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getJobCode(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getDurationInSeconds(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getMatchBiometricId(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getPressedKey(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getPicture(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getErrorCode(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getMatchingScore(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getUserRole(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getReferencedUserControl(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getToDoUserControl(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getDoneUserControl(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getUniqueId(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getMaskPresence(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getPictureInfrared(entry, null),
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getAvailableFields(entry, null)};
    for (int i = 0; i < calls.length; i++) {
      String operation = ENTRY + "::" + accessors[i];
      if (i % 3 == 0) {
        Expect.coreFault(operation, "Invalid_entry_exception", InvalidEntryException.class, calls[i]);
      } else if (i % 3 == 1) {
        Expect.coreFault(operation, "Communication_exception", CommunicationException.class, calls[i]);
      } else {
        Expect.coreFault(operation, "Unlisted_ruvo_exception", RUVOException.class, calls[i]);
      }
      assertEquals(1, Sim.callCount(operation), operation);
    }
    Expect.allocationFailure(ENTRY + "::get_done_user_control",
        () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getDoneUserControl(entry, null));
    assertEquals(checks, Sim.liveCount("User_control_check"));
    assertEquals(references, Sim.liveCount("User_control_reference"));
    assertEquals("Jane", ruvo_java_nativeJNI.VexaTransactionLogEntry_getFirstName(entry, null));
    ruvo_java_nativeJNI.delete_VexaTransactionLogEntry(entry);
  }

  @Test
  void aNullHandleIsRefusedBeforeTheCore() {
    String text = "velkor::ruvo::Vexa_transaction_log_entry receiver is null";
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getDate(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getChannel(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getPicture(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getMatchingScore(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getToDoUserControl(0, null));
    Expect.nullPointer(text, () -> ruvo_java_nativeJNI.VexaTransactionLogEntry_getAvailableFields(0, null));
    assertEquals(0, Sim.callCount(ENTRY + "::get_date"));
    assertEquals(0, Sim.callCount(ENTRY + "::get_to_do_user_control"));
    assertEquals(0, Sim.callCount(ENTRY + "::get_available_fields"));
  }
}
