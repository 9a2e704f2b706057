package velkor.ruvo.tests.services;

import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;
import velkor.ruvo.testing.SimTerminal;

/** Tests that run against one fresh newer-family device and a terminal connected to it. */
abstract class ConnectedTerminal {
  protected long device;
  protected long terminal;

  @BeforeEach
  void connect() {
    Sim.reset();
    device = Terminals.fresh(Terminals.VEXA);
    terminal = Terminals.connected(Terminals.VEXA);
  }

  @AfterEach
  void disconnect() {
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    SimTerminal.forgetAllDevices();
  }

  /** One field of the device's upkeep ("restarts", "session", ...). */
  protected String upkeep(String field) {
    for (String part : SimServices.upkeep(device).split(" ")) {
      if (part.startsWith(field + "=")) {
        return part.substring(field.length() + 1);
      }
    }
    throw new AssertionError("no " + field);
  }
}
