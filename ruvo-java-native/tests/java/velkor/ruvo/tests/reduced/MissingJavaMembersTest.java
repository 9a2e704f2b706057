package velkor.ruvo.tests.reduced;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimTerminal;

/**
 * Runs against a Java side where JobcodeCategory lacks its (id, title, codes) constructor and
 * VexaFileDetails lacks its (handle, owner) constructor: natives that build those objects report
 * it and leave nothing behind.
 */
class MissingJavaMembersTest {
  private static final String ADDRESS = "127.0.0.101";
  private static final int PORT = 13010;
  private long terminal;

  @BeforeEach
  void connect() {
    Sim.reset();
    SimTerminal.forgetAllDevices();
    SimTerminal.createDevice(SimTerminal.VEXA, "SN-REDUCED", ADDRESS, PORT, 0, 0, null, null);
    terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, PORT));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, SimTerminal.VEXA);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
  }

  @AfterEach
  void disconnect() {
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    SimTerminal.forgetAllDevices();
  }

  @Test
  void categoriesCannotBeBuiltWithoutTheirConstructorEvenWhenThereAreNone() {
    NoSuchMethodException e = assertThrows(NoSuchMethodException.class,
        () -> ruvo_java_nativeJNI.Terminal_retrieveJobcodeCategoriesIndexes(terminal, null));
    assertEquals("JobcodeCategory constructor not found", e.getMessage());
  }

  @Test
  void aFileResultThatCannotBeBuiltFreesItsHolder() {
    long details = ruvo_java_nativeJNI.new_VexaFileDetails__SWIG_0();
    long wanted = ruvo_java_nativeJNI.VexaFileDetails_SWIGSmartPtrUpcast(details);
    ruvo_java_nativeJNI.delete_VexaFileDetails(details);
    ruvo_java_nativeJNI.FileDetails_setFileType(wanted, null, 5);  // the diagnostic file
    long live = Sim.liveCount("File_details");
    Exception e = assertThrows(Exception.class, () -> ruvo_java_nativeJNI.Terminal_downloadFile(terminal, null, wanted, null));
    assertSame(Exception.class, e.getClass());
    assertEquals("Unable to create a new object", e.getMessage());
    assertEquals(live, Sim.liveCount("File_details"));
    ruvo_java_nativeJNI.delete_FileDetails(wanted);
  }
}
