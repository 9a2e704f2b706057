package velkor.ruvo.tests.logproxies;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimLogProxies;
import velkor.ruvo.testing.SimTerminal;

/** The user log file of one user: made, filled in batches, counted, read back and deleted. */
class UserLogProxyTest {
  private static final String USER = "u-17";
  private static final int OK = 0;
  private static final int FAIL = 4;

  private Logs logs;
  private long user;

  @BeforeEach
  void setUp() {
    logs = Logs.fresh(SimTerminal.VEXA);
    user = ruvo_java_nativeJNI.Terminal_createUserLogProxy(logs.terminal, null, USER);
  }

  @AfterEach
  void tearDown() {
    ruvo_java_nativeJNI.delete_UserLogProxy(user);
    logs.close();
  }

  private List<byte[]> read(long first, long count, byte[] pattern) {
    long iterator = ruvo_java_nativeJNI.UserLogProxy_retrieveLogEntries(user, null, first, count, pattern);
    List<byte[]> entries = new ArrayList<>();
    while (ruvo_java_nativeJNI.UserLogIterator_hasNext(iterator, null)) {
      entries.add(ruvo_java_nativeJNI.UserLogIterator_next(iterator, null));
    }
    ruvo_java_nativeJNI.delete_UserLogIterator(iterator);
    return entries;
  }

  private List<Integer> statuses(long set) {
    List<Integer> values = new ArrayList<>();
    long iterator = ruvo_java_nativeJNI.StatusSet_iterator(set, null);
    while (ruvo_java_nativeJNI.StatusSetIterator_hasNext(iterator, null)) {
      long status = ruvo_java_nativeJNI.StatusSetIterator_next(iterator, null);
      values.add(ruvo_java_nativeJNI.Status_getValue(status, null));
      ruvo_java_nativeJNI.delete_Status(status);
    }
    ruvo_java_nativeJNI.delete_StatusSetIterator(iterator);
    values.add(ruvo_java_nativeJNI.StatusSet_getGlobalStatus(set, null));
    ruvo_java_nativeJNI.delete_StatusSet(set);
    return values;
  }

  @ParameterizedTest
  @CsvSource({"4294967301, 5", "-1, 4294967295", "0, 0"})
  void theCapacityIsCutToItsLow32Bits(long given, String passed) {
    ruvo_java_nativeJNI.UserLogProxy_createLogFile(user, null, given);
    assertEquals(passed, Sim.lastArgument("User_log_proxy::create_log_file"));
  }

  @Test
  void batchesArriveByteForByteInOrder() {
    ruvo_java_nativeJNI.UserLogProxy_createLogFile(user, null, 10);
    byte[][] batch = {{0, -1}, {}, {-128}};
    assertEquals(List.of(OK, OK, OK, OK),
        statuses(ruvo_java_nativeJNI.UserLogProxy_addLogEntries(user, null, batch)));
    assertArrayEquals(batch, SimLogProxies.userLogEntries(logs.device, USER));
    assertArrayEquals(new byte[] {0, -1}, batch[0], "the Java array keeps its content");
    List<byte[]> back = read(0, 10, new byte[0]);
    assertArrayEquals(batch, back.toArray(new byte[0][]));
  }

  @Test
  void anEmptyBatchStillReachesTheCore() {
    ruvo_java_nativeJNI.UserLogProxy_createLogFile(user, null, 1);
    long set = ruvo_java_nativeJNI.UserLogProxy_addLogEntries(user, null, new byte[0][]);
    assertNotEquals(0, set);
    assertEquals(List.of(OK), statuses(set));
    assertEquals("0:", Sim.lastArgument("User_log_proxy::add_log_entries"));
  }

  @Test
  void aFullFileRefusesTheRestOfABatch() {
    ruvo_java_nativeJNI.UserLogProxy_createLogFile(user, null, 2);
    byte[][] batch = {{1}, {2}, {3}};
    assertEquals(List.of(OK, OK, FAIL, FAIL),
        statuses(ruvo_java_nativeJNI.UserLogProxy_addLogEntries(user, null, batch)));
    assertEquals(2, SimLogProxies.userLogEntries(logs.device, USER).length);
  }

  @Test
  void countsAndReadsFollowThePatternAndTheWindow() {
    ruvo_java_nativeJNI.UserLogProxy_createLogFile(user, null, 10);
    byte[][] batch = {{7, 1}, {8, 1}, {7, 2}, {7, 3}};
    statuses(ruvo_java_nativeJNI.UserLogProxy_addLogEntries(user, null, batch));
    assertEquals(4, ruvo_java_nativeJNI.UserLogProxy_retrieveNumberOfLogEntries(user, null, new byte[0]));
    assertEquals(3, ruvo_java_nativeJNI.UserLogProxy_retrieveNumberOfLogEntries(user, null, new byte[] {7}));
    List<byte[]> window = read(1, (1L << 32) + 1, new byte[] {7});
    assertEquals("1,1,1", Sim.lastArgument("User_log_proxy::retrieve_log_entries"));
    assertEquals(1, window.size());
    assertArrayEquals(new byte[] {7, 2}, window.get(0));
    assertEquals(List.of(), read(5, 2, new byte[0]));
  }

  @Test
  void aCountBeyondTheSignedRangeStaysPositive() {
    ruvo_java_nativeJNI.UserLogProxy_createLogFile(user, null, 1);
    SimLogProxies.overrideUserLogCount(logs.device, 4294967295L);
    assertEquals(4294967295L, ruvo_java_nativeJNI.UserLogProxy_retrieveNumberOfLogEntries(user, null, new byte[0]));
  }

  @Test
  void aDeletedFileIsGoneAndTheDeviceSaysSo() {
    ruvo_java_nativeJNI.UserLogProxy_createLogFile(user, null, 3);
    assertThrows(InvalidEntryException.class, () -> ruvo_java_nativeJNI.UserLogProxy_createLogFile(user, null, 3));
    ruvo_java_nativeJNI.UserLogProxy_deleteLogFile(user, null);
    assertNull(SimLogProxies.userLogEntries(logs.device, USER));
    assertThrows(InvalidEntryException.class, () -> ruvo_java_nativeJNI.UserLogProxy_deleteLogFile(user, null));
    assertThrows(InvalidEntryException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.UserLogProxy_retrieveNumberOfLogEntries(user, null, new byte[0])));
  }

  @Test
  void coreFaultsLeaveNoNativeObjectBehind() {
    ruvo_java_nativeJNI.UserLogProxy_createLogFile(user, null, 3);
    long sets = Sim.liveCount("Status_set");
    long iterators = Sim.liveCount("User_log_iterator");
    Expect.coreFault("User_log_proxy::add_log_entries", "Command_exception", CommandException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.UserLogProxy_addLogEntries(user, null, new byte[][] {{1}})));
    Expect.coreFault("User_log_proxy::retrieve_log_entries", "Command_exception", CommandException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.UserLogProxy_retrieveLogEntries(user, null, 0, 1, new byte[0])));
    Expect.coreFault("User_log_proxy::retrieve_number_of_log_entries", "Command_exception", CommandException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.UserLogProxy_retrieveNumberOfLogEntries(user, null, new byte[0])));
    Expect.coreFault("User_log_proxy::create_log_file", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.UserLogProxy_createLogFile(user, null, 1));
    Expect.coreFault("User_log_proxy::delete_log_file", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.UserLogProxy_deleteLogFile(user, null));
    assertEquals(sets, Sim.liveCount("Status_set"));
    assertEquals(iterators, Sim.liveCount("User_log_iterator"));
    assertEquals(0, SimLogProxies.userLogEntries(logs.device, USER).length);
  }

  @Test
  void nullArraysAndHandlesAreRefusedBeforeTheCore() {
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.UserLogProxy_addLogEntries(user, null, null));
    Expect.nullPointer("null array",
        () -> ruvo_java_nativeJNI.UserLogProxy_retrieveNumberOfLogEntries(user, null, null));
    Expect.nullPointer("null array",
        () -> ruvo_java_nativeJNI.UserLogProxy_retrieveLogEntries(user, null, 0, 1, null));
    Expect.nullPointer("velkor::ruvo::User_log_proxy receiver is null",
        () -> ruvo_java_nativeJNI.UserLogProxy_deleteLogFile(0, null));
    assertEquals(0, Sim.callCount("User_log_proxy::add_log_entries"));
    assertEquals(0, Sim.callCount("User_log_proxy::retrieve_number_of_log_entries"));
    assertEquals(0, Sim.callCount("User_log_proxy::retrieve_log_entries"));
  }

  @Test
  void theProxyOutlivesNothingItHandedOut() {
    ruvo_java_nativeJNI.UserLogProxy_createLogFile(user, null, 3);
    long set = ruvo_java_nativeJNI.UserLogProxy_addLogEntries(user, null, new byte[][] {{5}});
    long iterator = ruvo_java_nativeJNI.UserLogProxy_retrieveLogEntries(user, null, 0, 3, new byte[0]);
    long proxies = Sim.liveCount("User_log_proxy");
    ruvo_java_nativeJNI.delete_UserLogProxy(user);
    user = 0;
    assertEquals(proxies - 1, Sim.liveCount("User_log_proxy"));
    assertEquals(OK, ruvo_java_nativeJNI.StatusSet_getGlobalStatus(set, null));
    assertArrayEquals(new byte[] {5}, ruvo_java_nativeJNI.UserLogIterator_next(iterator, null));
    ruvo_java_nativeJNI.delete_StatusSet(set);
    ruvo_java_nativeJNI.delete_UserLogIterator(iterator);
  }
}
