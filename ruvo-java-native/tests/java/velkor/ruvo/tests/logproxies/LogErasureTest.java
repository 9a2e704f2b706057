package velkor.ruvo.tests.logproxies;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.OperationNotSupportedException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimLogProxies;
import velkor.ruvo.testing.SimTerminal;

/** Erasing the log, wholly or by criteria, and marking entries as read. */
class LogErasureTest {
  private static final String NULL_CRITERIA = "velkor::ruvo::Criteria const & is null";

  private Logs logs;

  @AfterEach
  void tearDown() {
    if (logs != null) {
      logs.close();
    }
  }

  @Test
  void bothWholeErasuresEmptyTheLogOnBothFamilies() {
    for (int family : new int[] {SimTerminal.TOLM, SimTerminal.VEXA}) {
      for (boolean legacy : new boolean[] {false, true}) {
        logs = Logs.fresh(family);
        assertEquals(5, SimLogProxies.logLineCount(logs.device));
        if (legacy) {
          ruvo_java_nativeJNI.LogProxy_eraseLogLegacy(logs.proxy, null);
        } else {
          ruvo_java_nativeJNI.LogProxy_eraseLog__SWIG_0(logs.proxy, null);
        }
        assertEquals(List.of(), logs.allLines());
        assertEquals(1, Sim.callCount(legacy ? "Log_proxy::erase_log_legacy" : "Log_proxy::erase_log"));
        logs.close();
        logs = null;
      }
    }
  }

  @Test
  void anEmptiedLogStillSerialises() {
    logs = Logs.fresh(SimTerminal.VEXA);
    ruvo_java_nativeJNI.LogProxy_eraseLog__SWIG_0(logs.proxy, null);
    long criteria = ruvo_java_nativeJNI.new_Criteria();
    long interpreter = ruvo_java_nativeJNI.LogProxy_retrieveLogs(logs.proxy, null, criteria, null, new String[0]);
    assertEquals(0, ruvo_java_nativeJNI.LogInterpreter_getLogAsRawBinary(interpreter, null).length);
    assertTrue(ruvo_java_nativeJNI.LogInterpreter_serializeAsXml(interpreter, null).length > 0);
    ruvo_java_nativeJNI.delete_LogInterpreter(interpreter);
    ruvo_java_nativeJNI.delete_Criteria(criteria);
  }

  @Test
  void readMarksThenErasureByTheSameCriteria() {
    logs = Logs.fresh(SimTerminal.VEXA);
    List<String> all = logs.allLines();
    long byUser = ruvo_java_nativeJNI.new_Criteria();
    ruvo_java_nativeJNI.Criteria_setUserId(byUser, null, "1001");
    ruvo_java_nativeJNI.LogProxy_markAsRead(logs.proxy, null, byUser, null);

    long read = Logs.byReadStatus(Logs.READ);
    long unread = Logs.byReadStatus(Logs.UNREAD);
    List<String> readLines = logs.lines(read);
    assertEquals(2, readLines.size());
    assertTrue(readLines.stream().allMatch(l -> l.startsWith("1001;")));
    assertEquals(3, logs.lines(unread).size());

    // The same Criteria serves again: it was neither changed nor freed.
    ruvo_java_nativeJNI.LogProxy_eraseLog__SWIG_1(logs.proxy, null, read, null);
    List<String> left = logs.allLines();
    assertEquals(logs.lines(unread), left);
    assertTrue(all.containsAll(left));
    assertEquals(3, left.size());
    assertEquals(3, Sim.liveCount("Criteria"));
    for (long c : new long[] {byUser, read, unread}) {
      ruvo_java_nativeJNI.delete_Criteria(c);
    }
  }

  @Test
  void aNullCriteriaLeavesTheLogUntouched() {
    logs = Logs.fresh(SimTerminal.VEXA);
    Executable[] calls = {
        () -> ruvo_java_nativeJNI.LogProxy_eraseLog__SWIG_1(logs.proxy, null, 0, null),
        () -> ruvo_java_nativeJNI.LogProxy_markAsRead(logs.proxy, null, 0, null),
    };
    for (Executable call : calls) {
      Expect.nullPointer(NULL_CRITERIA, call);
    }
    assertEquals(0, Sim.callCount("Log_proxy::erase_log"));
    assertEquals(0, Sim.callCount("Log_proxy::mark_as_read"));
    assertEquals(5, SimLogProxies.logLineCount(logs.device));
  }

  @Test
  void theOlderFamilyRefusesSelectiveErasureAndReadMarks() {
    logs = Logs.fresh(SimTerminal.TOLM);
    long criteria = ruvo_java_nativeJNI.new_Criteria();
    Executable[] calls = {
        () -> ruvo_java_nativeJNI.LogProxy_eraseLog__SWIG_1(logs.proxy, null, criteria, null),
        () -> ruvo_java_nativeJNI.LogProxy_markAsRead(logs.proxy, null, criteria, null),
    };
    for (Executable call : calls) {
      org.junit.jupiter.api.Assertions.assertThrows(OperationNotSupportedException.class, call);
    }
    assertEquals(5, SimLogProxies.logLineCount(logs.device));
    ruvo_java_nativeJNI.delete_Criteria(criteria);
  }

  @Test
  void coreFaultsOfAllFourReachJava() {
    logs = Logs.fresh(SimTerminal.VEXA);
    long criteria = ruvo_java_nativeJNI.new_Criteria();
    Expect.coreFault("Log_proxy::erase_log", "Operation_not_supported_exception",
        OperationNotSupportedException.class, () -> ruvo_java_nativeJNI.LogProxy_eraseLog__SWIG_0(logs.proxy, null));
    Expect.coreFault("Log_proxy::erase_log", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.LogProxy_eraseLog__SWIG_1(logs.proxy, null, criteria, null));
    Expect.coreFault("Log_proxy::erase_log_legacy", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.LogProxy_eraseLogLegacy(logs.proxy, null));
    Expect.coreFault("Log_proxy::mark_as_read", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.LogProxy_markAsRead(logs.proxy, null, criteria, null));
    assertEquals(5, SimLogProxies.logLineCount(logs.device));
    ruvo_java_nativeJNI.delete_Criteria(criteria);
  }
}
