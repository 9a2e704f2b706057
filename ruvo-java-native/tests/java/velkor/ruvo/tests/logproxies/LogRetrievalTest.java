package velkor.ruvo.tests.logproxies;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentException;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.TolmAuthenticationLogEntry;
import velkor.ruvo.api.TolmBioEventsLogEntry;
import velkor.ruvo.api.TolmIdentificationLogEntry;
import velkor.ruvo.api.TolmLogInformation;
import velkor.ruvo.api.VexaLogInformation;
import velkor.ruvo.api.VexaTransactionLogEntry;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimLogProxies;
import velkor.ruvo.testing.SimTerminal;

/** Log fields, log descriptions and log retrieval through the log service. */
class LogRetrievalTest {
  private static final String NULL_CRITERIA = "velkor::ruvo::Criteria const & is null";

  private Logs logs;

  @AfterEach
  void tearDown() {
    if (logs != null) {
      logs.close();
    }
  }

  private Object information(long criteria) {
    return ruvo_java_nativeJNI.LogProxy_retrieveLogInformation(logs.proxy, null, criteria, null);
  }

  private Object informationForAll() {
    long criteria = ruvo_java_nativeJNI.new_Criteria();
    try {
      return information(criteria);
    } finally {
      ruvo_java_nativeJNI.delete_Criteria(criteria);
    }
  }

  @Test
  void fieldNamesComeBackInTheCoresOrder() {
    logs = Logs.fresh(SimTerminal.VEXA);
    assertArrayEquals(new String[] {"user_id", "date", "action", "photo", "read"},
        ruvo_java_nativeJNI.LogProxy_getAvailableLogFields(logs.proxy, null));
    Expect.coreFault("Log_proxy::get_available_log_fields", "Command_exception", CommandException.class,
        () -> assertNull(ruvo_java_nativeJNI.LogProxy_getAvailableLogFields(logs.proxy, null)));
  }

  @Test
  void eachFamilyGetsItsOwnDescriptionClassWhichFreesItsHolderOnce() {
    for (int family : new int[] {SimTerminal.TOLM, SimTerminal.VEXA}) {
      logs = Logs.fresh(family);
      long before = Sim.liveCount("Log_information");
      Object info = informationForAll();
      assertEquals(family == SimTerminal.TOLM ? TolmLogInformation.class : VexaLogInformation.class, info.getClass());
      assertEquals(before + 1, Sim.liveCount("Log_information"));
      if (info instanceof TolmLogInformation) {
        assertNotEquals(0, TolmLogInformation.getCPtr((TolmLogInformation) info));
        ((TolmLogInformation) info).delete();
        ((TolmLogInformation) info).delete();
      } else {
        assertNotEquals(0, VexaLogInformation.getCPtr((VexaLogInformation) info));
        ((VexaLogInformation) info).delete();
        ((VexaLogInformation) info).delete();
      }
      assertEquals(before, Sim.liveCount("Log_information"));
      logs.close();
      logs = null;
    }
  }

  @Test
  void aDescriptionOfNoFamilyOrNoneAtAllIsRefused() {
    logs = Logs.fresh(SimTerminal.VEXA);
    for (int answer : new int[] {SimLogProxies.PLAIN_INFORMATION, SimLogProxies.NO_INFORMATION}) {
      SimLogProxies.setInformationAnswer(logs.device, answer);
      long before = Sim.liveCount("Log_information");
      Exception e = assertThrows(Exception.class, () -> assertNull(informationForAll()));
      assertEquals(Exception.class, e.getClass());
      assertEquals("Unknown Log_information type", e.getMessage());
      assertEquals(before, Sim.liveCount("Log_information"));
    }
  }

  @Test
  void aNullCriteriaStopsBeforeTheCore() {
    logs = Logs.fresh(SimTerminal.VEXA);
    Expect.nullPointer(NULL_CRITERIA, () -> assertNull(information(0)));
    // The array is not read either: a null one would otherwise be refused with its own text.
    Expect.nullPointer(NULL_CRITERIA,
        () -> assertEquals(0, ruvo_java_nativeJNI.LogProxy_retrieveLogs(logs.proxy, null, 0, null, null)));
    assertEquals(0, Sim.callCount("Log_proxy::retrieve_log_information"));
    assertEquals(0, Sim.callCount("Log_proxy::retrieve_logs"));
  }

  @Test
  void coreFaultsReachJavaWithNothingLeftBehind() {
    logs = Logs.fresh(SimTerminal.VEXA);
    long criteria = ruvo_java_nativeJNI.new_Criteria();
    long interpreters = Sim.liveCount("Log_interpreter");
    Expect.coreFault("Log_proxy::retrieve_log_information", "Command_exception", CommandException.class,
        () -> assertNull(information(criteria)));
    Expect.coreFault("Log_proxy::retrieve_logs", "Command_exception", CommandException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.LogProxy_retrieveLogs(logs.proxy, null, criteria, null,
            new String[0])));
    assertEquals(interpreters, Sim.liveCount("Log_interpreter"));
    assertEquals(1, Sim.liveCount("Criteria"));
    ruvo_java_nativeJNI.delete_Criteria(criteria);
  }

  @Test
  void fieldNamesReachTheCoreByteForByte() {
    logs = Logs.fresh(SimTerminal.VEXA);
    long criteria = ruvo_java_nativeJNI.new_Criteria();
    // Unknown names are refused by the core, so the exact names it received show in the argument.
    for (String name : new String[] {"caf\u00e9", "a\u0000b"}) {
      assertThrows(ArgumentException.class,
          () -> ruvo_java_nativeJNI.LogProxy_retrieveLogs(logs.proxy, null, criteria, null, new String[] {name}));
      assertEquals(name, Sim.lastArgument("Log_proxy::retrieve_logs"));
    }
    long interpreter = ruvo_java_nativeJNI.LogProxy_retrieveLogs(logs.proxy, null, criteria, null,
        new String[] {"date", "user_id"});
    assertEquals("date,user_id", Sim.lastArgument("Log_proxy::retrieve_logs"));
    long second = ruvo_java_nativeJNI.LogProxy_retrieveLogs(logs.proxy, null, criteria, null, new String[0]);
    assertEquals("", Sim.lastArgument("Log_proxy::retrieve_logs"));
    assertNotEquals(interpreter, second);
    ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
    ruvo_java_nativeJNI.delete_LogInterpreter(second);
    ruvo_java_nativeJNI.delete_Criteria(criteria);
    assertEquals(0, Sim.liveCount("Log_interpreter"));
  }

  @Test
  void aNullFieldArrayOrElementIsRefusedWithoutCallingTheCore() {
    logs = Logs.fresh(SimTerminal.VEXA);
    long criteria = ruvo_java_nativeJNI.new_Criteria();
    Expect.nullPointer("null array",
        () -> ruvo_java_nativeJNI.LogProxy_retrieveLogs(logs.proxy, null, criteria, null, null));
    Expect.nullPointer("null array element",
        () -> ruvo_java_nativeJNI.LogProxy_retrieveLogs(logs.proxy, null, criteria, null, new String[] {"date", null}));
    assertEquals(0, Sim.callCount("Log_proxy::retrieve_logs"));
    ruvo_java_nativeJNI.delete_Criteria(criteria);
  }

  @Test
  void criteriaSelectByDateUserPhotoAndLines() {
    logs = Logs.fresh(SimTerminal.VEXA);
    List<String> all = logs.allLines();
    assertEquals(5, all.size());
    long criteria = ruvo_java_nativeJNI.new_Criteria();
    ruvo_java_nativeJNI.Criteria_setDateFrom(criteria, null, "2026-01-06 00:00:00");
    List<String> fromSixth = logs.lines(criteria);
    assertEquals(all.subList(2, 5), fromSixth);
    ruvo_java_nativeJNI.Criteria_setLogLineOffset(criteria, null, 1);
    ruvo_java_nativeJNI.Criteria_setLogNbLine(criteria, null, 1);
    assertEquals(fromSixth.subList(1, 2), logs.lines(criteria));
    ruvo_java_nativeJNI.Criteria_setLogLineOffset(criteria, null, 10);
    assertEquals(List.of(), logs.lines(criteria));
    ruvo_java_nativeJNI.delete_Criteria(criteria);

    long byUser = ruvo_java_nativeJNI.new_Criteria();
    ruvo_java_nativeJNI.Criteria_setUserId(byUser, null, "1002");
    List<String> user = logs.lines(byUser);
    assertEquals(2, user.size());
    assertTrue(user.stream().allMatch(l -> l.startsWith("1002;")));
    ruvo_java_nativeJNI.Criteria_setPhotoStatus(byUser, null, true);
    assertEquals(1, logs.lines(byUser).size());
    ruvo_java_nativeJNI.delete_Criteria(byUser);
  }

  /** Each retrieved entry as "class:user:action", freeing what the walk made. */
  private List<String> decodedEntries() {
    long criteria = ruvo_java_nativeJNI.new_Criteria();
    long interpreter = ruvo_java_nativeJNI.LogProxy_retrieveLogs(logs.proxy, null, criteria, null, new String[0]);
    long iterator = ruvo_java_nativeJNI.LogInterpreter_iterator(interpreter, null);
    List<String> entries = new java.util.ArrayList<>();
    while (ruvo_java_nativeJNI.LogIterator_hasNext(iterator, null)) {
      Object entry = ruvo_java_nativeJNI.LogIterator_next(iterator, null);
      if (entry instanceof TolmIdentificationLogEntry) {
        TolmIdentificationLogEntry e = (TolmIdentificationLogEntry) entry;
        long h = TolmIdentificationLogEntry.getCPtr(e);
        entries.add("identification:" + ruvo_java_nativeJNI.TolmIdentificationLogEntry_getUserId(h, e) + ":"
            + ruvo_java_nativeJNI.TolmIdentificationLogEntry_getActionTypeAttendance(h, e));
        e.delete();
      } else if (entry instanceof TolmAuthenticationLogEntry) {
        TolmAuthenticationLogEntry e = (TolmAuthenticationLogEntry) entry;
        long h = TolmAuthenticationLogEntry.getCPtr(e);
        entries.add("authentication:" + ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getUserId(h, e) + ":"
            + ruvo_java_nativeJNI.TolmAuthenticationLogEntry_getActionTypeAttendance(h, e));
        e.delete();
      } else if (entry instanceof TolmBioEventsLogEntry) {
        TolmBioEventsLogEntry e = (TolmBioEventsLogEntry) entry;
        long h = TolmBioEventsLogEntry.getCPtr(e);
        entries.add("bio events:" + ruvo_java_nativeJNI.TolmBioEventsLogEntry_getUserId(h, e) + ":"
            + ruvo_java_nativeJNI.TolmBioEventsLogEntry_getActionType(h, e));
        e.delete();
      } else {
        VexaTransactionLogEntry e = (VexaTransactionLogEntry) entry;
        long h = VexaTransactionLogEntry.getCPtr(e);
        entries.add("transaction:" + ruvo_java_nativeJNI.VexaTransactionLogEntry_getUserId(h, e) + ":"
            + ruvo_java_nativeJNI.VexaTransactionLogEntry_getAction(h, e));
        e.delete();
      }
    }
    ruvo_java_nativeJNI.delete_LogIterator(iterator);
    ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
    ruvo_java_nativeJNI.delete_Criteria(criteria);
    return entries;
  }

  @Test
  void retrievedLinesDecodeIntoTheFamilysEntryClasses() {
    logs = Logs.fresh(SimTerminal.TOLM);
    // action 1: an identification on arrival, 2: an authentication on leaving, 3: a user added
    assertEquals(List.of("identification:1001:1", "identification:1002:1", "authentication:1001:2",
        "bio events:1003:1", "identification:1002:1"), decodedEntries());
    logs.close();
    logs = Logs.fresh(SimTerminal.VEXA);
    assertEquals(List.of("transaction:1001:1", "transaction:1002:1", "transaction:1001:2", "transaction:1003:3",
        "transaction:1002:1"), decodedEntries());
    // the entries follow the criteria, as the raw lines do
    long criteria = ruvo_java_nativeJNI.new_Criteria();
    ruvo_java_nativeJNI.Criteria_setUserId(criteria, null, "1003");
    long interpreter = ruvo_java_nativeJNI.LogProxy_retrieveLogs(logs.proxy, null, criteria, null, new String[0]);
    long iterator = ruvo_java_nativeJNI.LogInterpreter_iterator(interpreter, null);
    Object only = ruvo_java_nativeJNI.LogIterator_next(iterator, null);
    assertEquals("1003", ruvo_java_nativeJNI.VexaTransactionLogEntry_getUserId(
        VexaTransactionLogEntry.getCPtr((VexaTransactionLogEntry) only), only));
    assertTrue(!ruvo_java_nativeJNI.LogIterator_hasNext(iterator, null));
    ((VexaTransactionLogEntry) only).delete();
    ruvo_java_nativeJNI.delete_LogIterator(iterator);
    ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
    ruvo_java_nativeJNI.delete_Criteria(criteria);
    for (String cls : new String[] {"Log_interpreter", "Log_iterator", "Tolm_identification_log_entry",
        "Vexa_transaction_log_entry"}) {
      assertEquals(0, Sim.liveCount(cls), cls);
    }
  }

  @Test
  void aNegativeLineCountIsRefusedByTheCore() {
    logs = Logs.fresh(SimTerminal.VEXA);
    long criteria = ruvo_java_nativeJNI.new_Criteria();
    ruvo_java_nativeJNI.Criteria_setLogNbLine(criteria, null, -1);
    assertThrows(velkor.ruvo.api.ArgumentOutOfRangeException.class, () -> logs.lines(criteria));
    ruvo_java_nativeJNI.delete_Criteria(criteria);
  }

  @Test
  void aDisconnectedTerminalGivesNoProxy() {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long proxies = Sim.liveCount("Log_proxy");
    assertThrows(NotConnectedException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.Terminal_createLogProxy(terminal, null)));
    assertEquals(proxies, Sim.liveCount("Log_proxy"));
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }

  @Test
  void aNullProxyHandleIsRefused() {
    Expect.nullPointer("velkor::ruvo::Log_proxy receiver is null",
        () -> ruvo_java_nativeJNI.LogProxy_getAvailableLogFields(0, null));
  }
}
