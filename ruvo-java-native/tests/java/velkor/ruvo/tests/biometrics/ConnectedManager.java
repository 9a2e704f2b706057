package velkor.ruvo.tests.biometrics;

import static org.junit.jupiter.api.Assertions.assertNotEquals;

import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimBiometrics;
import velkor.ruvo.testing.SimTerminal;

/** Tests that run against one fresh newer-family device and a biometric manager of it. */
abstract class ConnectedManager {
  static final String ADDRESS = "127.0.0.15";
  static final int TCP_PORT = 15015;
  static final byte[] TEMPLATE = {1, 2, 3, -1, -128, 0, 127};
  static final int RIGHT_INDEX = 2;
  static final int WIDTH = 6;
  static final int HEIGHT = 5;
  static final int RESOLUTION = 500;
  static final int QUALITY = 77;

  // Core enumerator values.
  static final int BIO_OK = 0;
  static final int BIO_FAILED = 1;
  static final int BIO_NO_HIT = 2;
  static final int BIO_NO_FINGER = 5;
  static final int BIO_BAD_QUALITY = 6;
  static final int COMPACT_V2 = 2;
  static final int MATCHING_SCORE_ENABLED = 1;

  protected long device;
  protected long terminal;
  protected long manager;

  @BeforeEach
  void connect() {
    Sim.reset();
    SimTerminal.forgetAllDevices();
    device = SimTerminal.createDevice(SimTerminal.VEXA, "SN-0015", ADDRESS, TCP_PORT, 0, 0, null, null);
    terminal = newTerminal();
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, TCP_PORT));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, SimTerminal.VEXA);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    manager = ruvo_java_nativeJNI.Terminal_createBioManager(terminal, null);
    assertNotEquals(0, manager);
  }

  @AfterEach
  void disconnect() {
    ruvo_java_nativeJNI.delete_BioManager(manager);
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    SimTerminal.forgetAllDevices();
  }

  static long newTerminal() {
    return ruvo_java_nativeJNI.new_Terminal__SWIG_0();
  }

  void presentFinger() {
    SimBiometrics.presentFinger(device, TEMPLATE, RIGHT_INDEX, WIDTH, HEIGHT, RESOLUTION, QUALITY);
  }

  /** The templates of a record, as their bytes. */
  static java.util.List<byte[]> templates(long record) {
    java.util.List<byte[]> out = new java.util.ArrayList<>();
    long size = ruvo_java_nativeJNI.Record_getBioDataListSize(record, null);
    for (long i = 0; i < size; i++) {
      long bioData = ruvo_java_nativeJNI.Record_getBioData(record, null, i);
      out.add(ruvo_java_nativeJNI.BioData_getData(bioData, null));
      ruvo_java_nativeJNI.delete_BioData(bioData);
    }
    return out;
  }
}
