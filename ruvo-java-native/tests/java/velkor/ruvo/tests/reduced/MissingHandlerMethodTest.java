package velkor.ruvo.tests.reduced;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.QualityEventHandler;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;

/**
 * Runs against a Java side whose QualityEventHandler has no OnQualityEvent(int): its directors
 * cannot reach a Java override.
 */
class MissingHandlerMethodTest {
  private static final String CORE_DEFAULT = "Quality_event_handler::on_quality_event";

  /** Overrides the method the binding looks for, and is connected by hand. */
  static class Probe extends QualityEventHandler {
    int seen;
    int disconnects;

    Probe(long handle) {
      super(handle, true);
    }

    @Override
    public void OnQualityEvent(int quality) {
      seen++;
    }

    @Override
    protected void swigDirectorDisconnect() {
      disconnects++;
      super.swigDirectorDisconnect();
    }
  }

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  // One test: the method is looked up once per process, at the first connect of the class.
  @Test
  void theFirstConnectEndsAtTheMissingMethodAndLaterOnesRunTheCoreDefaults() {
    long first = ruvo_java_nativeJNI.new_QualityEventHandler();
    Probe unconnected = new Probe(first);
    NoSuchMethodError e = assertThrows(NoSuchMethodError.class,
        () -> ruvo_java_nativeJNI.QualityEventHandler_director_connect(unconnected, first, true, false));
    assertTrue(e.getMessage().contains("OnQualityEvent"), e.getMessage());
    // left unconnected: its events run the core's default and deleting it tells no peer
    assertEquals("|attached", Sim.raiseEvent("quality", first, 4, false));
    assertEquals(1, Sim.callCount(CORE_DEFAULT));
    unconnected.delete();
    assertEquals(0, unconnected.disconnects);

    // later connects find nothing pending, hold their peer, and reach only the core's default
    long second = ruvo_java_nativeJNI.new_QualityEventHandler();
    Probe connected = new Probe(second);
    ruvo_java_nativeJNI.QualityEventHandler_director_connect(connected, second, true, false);
    assertEquals("|detached", Sim.raiseEvent("quality", second, 5, true));
    assertEquals(2, Sim.callCount(CORE_DEFAULT));
    assertEquals(0, connected.seen + unconnected.seen);
    connected.delete();
    assertEquals(1, connected.disconnects);
  }
}
