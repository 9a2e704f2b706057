package velkor.ruvo.tests.userinterface;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentNullException;
import velkor.ruvo.api.ExternalLinksException;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimUserInterface;

class ExternalLinksTest {
  private static final int GRANTED = 1;

  private Services s;

  @BeforeEach
  void connect() {
    s = Services.fresh();
  }

  @AfterEach
  void close() {
    s.close();
  }

  @Test
  void grantAccessPassesTheLowThirtyTwoBitsOfTheNumber() {
    long[][] cases = {{(1L << 32) + 5, 5}, {-1, 4294967295L}, {1L << 32, 0}, {42, 42}};
    for (long[] c : cases) {
      ruvo_java_nativeJNI.ExternalLinks_grantAccess(s.links, null, GRANTED, c[0]);
      assertEquals(GRANTED + "|" + c[1], Sim.lastArgument("External_links::grant_access"));
    }
    ruvo_java_nativeJNI.ExternalLinks_grantAccess(s.links, null, 0, 9);
    assertEquals("0|9", Sim.lastArgument("External_links::grant_access"));
    assertEquals(5, SimUserInterface.grantsReceived(s.device));
  }

  @Test
  void unknownAuthorizationIsTheDevicesRefusal() {
    InvalidEntryException e = assertThrows(InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.ExternalLinks_grantAccess(s.links, null, 7, 1));
    assertEquals("unknown access authorization", e.getMessage());
    assertEquals(0, SimUserInterface.grantsReceived(s.device));
  }

  @Test
  void sendDataPassesEveryByteUnsigned() {
    ruvo_java_nativeJNI.ExternalLinks_sendData(s.links, null, new byte[] {-128, 0, -1});
    assertEquals("8000ff", Sim.lastArgument("External_links::send_data"));
    ruvo_java_nativeJNI.ExternalLinks_sendData(s.links, null, new byte[0]);
    assertEquals("", Sim.lastArgument("External_links::send_data"));
    assertEquals(2, SimUserInterface.dataFramesSent(s.device));
  }

  @Test
  void sendDataRefusesANullArray() {
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.ExternalLinks_sendData(s.links, null, null));
    assertEquals(0, Sim.callCount("External_links::send_data"));
  }

  @Test
  void sendDataFaultLeavesTheArrayUnchanged() {
    byte[] data = {1, 2, 3};
    Expect.coreFault("External_links::send_data", "External_links_exception", ExternalLinksException.class,
        () -> ruvo_java_nativeJNI.ExternalLinks_sendData(s.links, null, data));
    assertArrayEquals(new byte[] {1, 2, 3}, data);
    Expect.coreFault("External_links::grant_access", "External_links_exception", ExternalLinksException.class,
        () -> ruvo_java_nativeJNI.ExternalLinks_grantAccess(s.links, null, GRANTED, 1));
    assertEquals(0, SimUserInterface.dataFramesSent(s.device));
  }

  @Test
  void manageAccessSharesTheParametersAndKeepsNoShare() {
    long before = Sim.liveCount("Access_parameters");
    long parameters = ruvo_java_nativeJNI.new_AccessParameters();
    long screen = ruvo_java_nativeJNI.new_ScreenConfigOptional();
    ruvo_java_nativeJNI.ScreenConfigOptional_setTextLine1(screen, null, "Welcome");
    ruvo_java_nativeJNI.ScreenConfigOptional_setTextLine3(screen, null, "Door 3");
    ruvo_java_nativeJNI.AccessParameters_setScreenConfig(parameters, null, screen, null);
    ruvo_java_nativeJNI.delete_ScreenConfigOptional(screen);

    ruvo_java_nativeJNI.ExternalLinks_manageAccess(s.links, null, parameters, null);
    String received = Sim.lastArgument("External_links::manage_access");
    assertTrue(received.endsWith("|Welcome||Door 3"), received);
    assertEquals(1, SimUserInterface.accessesManaged(s.device));

    Expect.coreFault("External_links::manage_access", "External_links_exception", ExternalLinksException.class,
        () -> ruvo_java_nativeJNI.ExternalLinks_manageAccess(s.links, null, parameters, null));
    assertEquals(1, SimUserInterface.accessesManaged(s.device));

    // No share is left behind by either call: freeing the Java holder frees the object.
    ruvo_java_nativeJNI.delete_AccessParameters(parameters);
    assertEquals(before, Sim.liveCount("Access_parameters"));
  }

  @Test
  void manageAccessWithoutParametersReachesTheCoreEmpty() {
    ArgumentNullException e = assertThrows(ArgumentNullException.class,
        () -> ruvo_java_nativeJNI.ExternalLinks_manageAccess(s.links, null, 0, null));
    assertEquals("access parameters are null", e.getMessage());
    assertEquals("none", Sim.lastArgument("External_links::manage_access"));
    assertEquals(0, SimUserInterface.accessesManaged(s.device));
  }

  @Test
  void serviceNeedsAConnectedTerminalAndOutlivesIt() {
    long idle = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    assertThrows(NotConnectedException.class, () -> ruvo_java_nativeJNI.Terminal_createExternalLinks(idle, null));
    ruvo_java_nativeJNI.delete_Terminal(idle);

    long terminal = Services.connected();
    long before = Sim.liveCount("External_links");
    long links = ruvo_java_nativeJNI.Terminal_createExternalLinks(terminal, null);
    assertEquals(before + 1, Sim.liveCount("External_links"));
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    ruvo_java_nativeJNI.ExternalLinks_grantAccess(links, null, GRANTED, 3);
    assertEquals(1, SimUserInterface.grantsReceived(s.device));
    ruvo_java_nativeJNI.delete_ExternalLinks(links);
    ruvo_java_nativeJNI.delete_ExternalLinks(0);
    assertEquals(before, Sim.liveCount("External_links"));
  }

  @Test
  void zeroSelfIsRefusedWithoutCoreCall() {
    Expect.nullPointer("velkor::ruvo::External_links receiver is null",
        () -> ruvo_java_nativeJNI.ExternalLinks_sendData(0, null, new byte[1]));
    Expect.nullPointer("velkor::ruvo::External_links receiver is null",
        () -> ruvo_java_nativeJNI.ExternalLinks_manageAccess(0, null, 0, null));
    assertEquals(0, Sim.callCount("External_links::send_data") + Sim.callCount("External_links::manage_access"));
  }
}
