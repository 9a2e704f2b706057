package velkor.ruvo.tests.services;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.DistantSessionException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;

/** Opening, closing and managing the device's distant session, and the optional part it may keep. */
class DistantSessionTest extends ConnectedTerminal {
  private static final int CLOSED = 0;
  private static final int OPEN = 1;
  private static final int SUSPENDED = 2;

  private long statuses;
  private long optionals;

  @BeforeEach
  void count() {
    statuses = Sim.liveCount("Distant_session_status");
    optionals = Sim.liveCount("Distant_session_optional");
  }

  @AfterEach
  void closeAndCount() {
    ruvo_java_nativeJNI.Terminal_closeDistantSession(terminal, null);
    assertEquals(statuses, Sim.liveCount("Distant_session_status"));
    assertEquals(optionals, Sim.liveCount("Distant_session_optional"));
  }

  private static String read(long status) {
    return ruvo_java_nativeJNI.DistantSessionStatus_getPreviousDistantSessionState(status, null) + "->"
        + ruvo_java_nativeJNI.DistantSessionStatus_getCurrentDistantSessionState(status, null);
  }

  private String manage(int state, long optional) {
    long status = ruvo_java_nativeJNI.Terminal_manageDistantSession(terminal, null, state, optional, null);
    String text = read(status);
    ruvo_java_nativeJNI.delete_DistantSessionStatus(status);
    return text;
  }

  private static void expectRefusal(String message, int code, org.junit.jupiter.api.function.Executable call) {
    DistantSessionException e = assertThrows(DistantSessionException.class, call);
    assertEquals(message, e.getMessage());
    assertEquals("distant_session", e.getIdentifier());
    assertEquals(code, e.getErrorCode());
  }

  @Test
  void openingAndClosingFollowTheDevicesSession() {
    ruvo_java_nativeJNI.Terminal_openDistantSession(terminal, null);
    assertEquals(String.valueOf(OPEN), upkeep("session"));
    expectRefusal("a distant session is already open", 6,
        () -> ruvo_java_nativeJNI.Terminal_openDistantSession(terminal, null));
    ruvo_java_nativeJNI.Terminal_closeDistantSession(terminal, null);
    assertEquals(String.valueOf(CLOSED), upkeep("session"));
    // closing a closed session does nothing, as the TLS scenario relies on
    ruvo_java_nativeJNI.Terminal_closeDistantSession(terminal, null);
    assertEquals(String.valueOf(CLOSED), upkeep("session"));
    // the session is the device's: another terminal sees it
    long other = Terminals.connected(Terminals.VEXA);
    ruvo_java_nativeJNI.Terminal_openDistantSession(other, null);
    expectRefusal("a distant session is already open", 6,
        () -> ruvo_java_nativeJNI.Terminal_openDistantSession(terminal, null));
    ruvo_java_nativeJNI.delete_Terminal(other);
  }

  @Test
  void managingReportsThePreviousAndTheCurrentState() {
    int[][] steps = {{OPEN, CLOSED, OPEN}, {SUSPENDED, OPEN, SUSPENDED}, {OPEN, SUSPENDED, OPEN},
        {CLOSED, OPEN, CLOSED}, {CLOSED, CLOSED, CLOSED}};
    for (int[] step : steps) {
      assertEquals(step[1] + "->" + step[2], manage(step[0], 0));
      assertEquals(step[0] + "|none", Sim.lastArgument("Terminal::manage_distant_session"));
    }
    expectRefusal("no distant session to suspend", 4,
        () -> ruvo_java_nativeJNI.Terminal_manageDistantSession(terminal, null, SUSPENDED, 0, null));
    // any number passes unchanged; only the core refuses it
    for (int state : new int[] {3, -1, Integer.MAX_VALUE, Integer.MIN_VALUE}) {
      expectRefusal("unknown distant session state " + state, 8,
          () -> ruvo_java_nativeJNI.Terminal_manageDistantSession(terminal, null, state, 0, null));
      assertEquals(state + "|none", Sim.lastArgument("Terminal::manage_distant_session"));
    }
    long first = ruvo_java_nativeJNI.Terminal_manageDistantSession(terminal, null, OPEN, 0, null);
    long second = ruvo_java_nativeJNI.Terminal_manageDistantSession(terminal, null, OPEN, 0, null);
    assertNotEquals(first, second);
    ruvo_java_nativeJNI.delete_DistantSessionStatus(first);
    assertEquals("1->1", read(second));
    ruvo_java_nativeJNI.delete_DistantSessionStatus(second);
  }

  @Test
  void theDeviceKeepsAShareOfTheOptionalPartUntilTheSessionCloses() {
    long optional = ruvo_java_nativeJNI.new_DistantSessionOptional();
    ruvo_java_nativeJNI.DistantSessionOptional_setSessionMessage(optional, null, 2);
    assertEquals("0->1", manage(OPEN, optional));
    assertEquals("1|2", Sim.lastArgument("Terminal::manage_distant_session"));
    assertEquals(2, SimServices.optionalUseCount(optional));
    assertEquals("2", upkeep("optional"));
    // a request without one leaves the kept part as it is
    assertEquals("1->2", manage(SUSPENDED, 0));
    assertEquals("2", upkeep("optional"));
    // Java may let go of its proxy at once; the object lives on with the device's share
    ruvo_java_nativeJNI.delete_DistantSessionOptional(optional);
    assertEquals(optionals + 1, Sim.liveCount("Distant_session_optional"));
    ruvo_java_nativeJNI.Terminal_closeDistantSession(terminal, null);
    assertEquals("none", upkeep("optional"));
    assertEquals(optionals, Sim.liveCount("Distant_session_optional"));

    long unset = ruvo_java_nativeJNI.new_DistantSessionOptional();
    assertEquals("0->1", manage(OPEN, unset));
    assertEquals("1|unset", Sim.lastArgument("Terminal::manage_distant_session"));
    ruvo_java_nativeJNI.delete_DistantSessionOptional(unset);
  }

  @Test
  void aFailedRequestLeavesTheOptionalPartAsItWas() {
    long optional = ruvo_java_nativeJNI.new_DistantSessionOptional();
    Sim.armFault("Terminal::manage_distant_session", "Distant_session_exception", "busy", "ds", 9);
    DistantSessionException e = assertThrows(DistantSessionException.class,
        () -> ruvo_java_nativeJNI.Terminal_manageDistantSession(terminal, null, OPEN, optional, null));
    assertEquals("busy", e.getMessage());
    assertEquals(1, SimServices.optionalUseCount(optional));
    assertThrows(DistantSessionException.class,
        () -> ruvo_java_nativeJNI.Terminal_manageDistantSession(terminal, null, 7, optional, null));
    assertEquals(1, SimServices.optionalUseCount(optional));
    assertEquals("none", upkeep("optional"));
    ruvo_java_nativeJNI.delete_DistantSessionOptional(optional);
  }
}
