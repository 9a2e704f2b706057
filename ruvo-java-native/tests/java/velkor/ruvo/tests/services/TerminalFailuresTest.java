package velkor.ruvo.tests.services;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.function.LongFunction;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.FactoryResetSettings;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.TerminalException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;
import velkor.ruvo.testing.SimTerminal;

/**
 * Every service and maintenance native of the terminal, called directly as the virtual machine
 * would: a core exception becomes its Java exception, the native returns its null value and leaves
 * no object behind; an unconnected terminal refuses every call that needs the device.
 */
class TerminalFailuresTest {
  /** One native: its name, its shape for SimServices.callBinding, its core operation, its arguments. */
  record Row(String nativeName, String shape, String operation, boolean needsDevice, LongFunction<Object[]> args) {
  }

  /** A core exception class and the Java exception it must become. */
  record Fault(String coreClass, String javaClass, boolean carriesIdentifier) {
  }

  private static final Fault[] FAULTS = {
      new Fault("Terminal_protocol_exception", "velkor.ruvo.api.TerminalProtocolException", true),
      new Fault("Security_exception", "velkor.ruvo.api.SecurityException", true),
      new Fault("File_not_found_exception", "velkor.ruvo.api.FileNotFoundException", true),
      new Fault("Distant_session_exception", "velkor.ruvo.api.DistantSessionException", true),
      new Fault("Database_exception", "velkor.ruvo.api.DatabaseException", true),
      new Fault("Command_not_implemented_exception", "velkor.ruvo.api.CommandNotImplementedException", true),
      new Fault("Not_connected_exception", "velkor.ruvo.api.NotConnectedException", false),
      new Fault("Communication_timeout_exception", "velkor.ruvo.api.CommunicationTimeoutException", false),
      new Fault("Argument_out_of_range_exception", "velkor.ruvo.api.ArgumentOutOfRangeException", false),
      new Fault("Ruvo_exception", "velkor.ruvo.api.RUVOException", false),
      new Fault("std::bad_alloc", "java.lang.RuntimeException", false),
      new Fault("std::runtime_error", "java.lang.RuntimeException", false),
      new Fault("non_standard", "java.lang.RuntimeException", false),
  };

  /** Classes whose objects a native may make; none may be left behind by a failure. */
  private static final String[] MADE = {"Config_proxy", "Database_proxy", "User_interface", "External_links",
      "User_log_proxy", "Encoder", "Log_proxy", "Bio_manager", "Key_management_system", "Schedule_manager",
      "Status", "Status_set", "Commit_message", "Distant_session_status", "Terminal_security_state",
      "Authenticity_parameters", "File_details", "Job_code_category"};

  private long file;
  private long state;
  private long challenge;

  @BeforeEach
  void setUp() {
    Sim.reset();
    Terminals.fresh(Terminals.VEXA);
    long newer = ruvo_java_nativeJNI.new_VexaFileDetails__SWIG_1("clip.mp4", 1, 0, 1);
    file = ruvo_java_nativeJNI.VexaFileDetails_SWIGSmartPtrUpcast(newer);
    ruvo_java_nativeJNI.delete_VexaFileDetails(newer);
    state = ruvo_java_nativeJNI.new_TerminalSecurityState();
    challenge = ruvo_java_nativeJNI.new_AuthenticityParameters__SWIG_1(new byte[] {1, 2});
  }

  @AfterEach
  void tearDown() {
    ruvo_java_nativeJNI.delete_FileDetails(file);
    ruvo_java_nativeJNI.delete_TerminalSecurityState(state);
    ruvo_java_nativeJNI.delete_AuthenticityParameters(challenge);
    SimTerminal.forgetAllDevices();
  }

  private List<Row> rows() {
    List<Row> rows = new ArrayList<>();
    String[][] factories = {{"ConfigProxy", "config_proxy"}, {"UserInterface", "user_interface"},
        {"ExternalLinks", "external_links"}, {"LogProxy", "log_proxy"}, {"BioManager", "bio_manager"},
        {"KeyManagementSystem", "key_management_system"}, {"ScheduleManager", "schedule_manager"}};
    for (String[] f : factories) {
      rows.add(new Row("Terminal_create" + f[0], "J:JL", "create_" + f[1], true, t -> new Object[] {t, null}));
    }
    rows.add(new Row("Terminal_createDatabaseProxy", "J:JLJ", "create_database_proxy", true,
        t -> new Object[] {t, null, 1L}));
    rows.add(new Row("Terminal_createCardEncoder", "J:JLJ", "create_card_encoder", true,
        t -> new Object[] {t, null, 1L}));
    rows.add(new Row("Terminal_createUserLogProxy", "J:JLL", "create_user_log_proxy", true,
        t -> new Object[] {t, null, "u"}));
    rows.add(new Row("Terminal_ping", "L:JLL", "ping", true, t -> new Object[] {t, null, new byte[] {1}}));
    rows.add(new Row("Terminal_factoryReset", "V:JLL", "factory_reset", true,
        t -> new Object[] {t, null, List.of(FactoryResetSettings.FACTORY_RESET_ALL)}));
    rows.add(new Row("Terminal_hardReset", "V:JLZ", "hard_reset", true, t -> new Object[] {t, null, true}));
    rows.add(new Row("Terminal_reboot", "V:JL", "reboot", true, t -> new Object[] {t, null}));
    rows.add(new Row("Terminal_retrieveVersion", "V:JL", "retrieve_version", true, t -> new Object[] {t, null}));
    rows.add(new Row("Terminal_openDistantSession", "V:JL", "open_distant_session", true,
        t -> new Object[] {t, null}));
    rows.add(new Row("Terminal_closeDistantSession", "V:JL", "close_distant_session", true,
        t -> new Object[] {t, null}));
    rows.add(new Row("Terminal_manageDistantSession", "J:JLIJL", "manage_distant_session", true,
        t -> new Object[] {t, null, 1, 0L, null}));
    rows.add(new Row("Terminal_getTimeoutInMs", "J:JL", "get_timeout_in_milliseconds", false,
        t -> new Object[] {t, null}));
    rows.add(new Row("Terminal_setTimeoutInMs", "V:JLJ", "set_timeout_in_milliseconds", false,
        t -> new Object[] {t, null, 5L}));
    rows.add(new Row("Terminal_getDiskContent", "L:JLL", "get_disk_content", true, t -> new Object[] {t, null, ""}));
    rows.add(new Row("Terminal_updateSoftware", "J:JLLIZ", "update_software", true,
        t -> new Object[] {t, null, new byte[] {1}, 0, false}));
    rows.add(new Row("Terminal_retrieveJobcodeCategoriesIndexes", "L:JL", "retrieve_job_code_categories_indexes",
        true, t -> new Object[] {t, null}));
    rows.add(new Row("Terminal_retrieveJobcodeCategories", "L:JLL", "retrieve_job_code_categories", true,
        t -> new Object[] {t, null, new int[] {1}}));
    rows.add(new Row("Terminal_addJobcodeCategories", "V:JLL", "add_job_code_categories", true,
        t -> new Object[] {t, null, List.of()}));
    rows.add(new Row("Terminal_eraseJobcodeCategories", "V:JL", "erase_job_code_categories", true,
        t -> new Object[] {t, null}));
    rows.add(new Row("Terminal_removeJobcodeCategories", "J:JLL", "remove_job_code_categories", true,
        t -> new Object[] {t, null, new int[] {1}}));
    rows.add(new Row("Terminal_checkUserInJobcode", "Z:JLLJ", "check_user_in_job_code", true,
        t -> new Object[] {t, null, "1", 52L}));
    for (String[] f : new String[][] {{"uploadFile", "upload_file"}, {"cancelFile", "cancel_file"},
        {"deleteFile", "delete_file"}}) {
      rows.add(new Row("Terminal_" + f[0], "V:JLJL", f[1], true, t -> new Object[] {t, null, file, null}));
    }
    rows.add(new Row("Terminal_downloadFile", "L:JLJL", "download_file", true,
        t -> new Object[] {t, null, file, null}));
    rows.add(new Row("Terminal_commitFile", "J:JLJLZ", "commit_file", true,
        t -> new Object[] {t, null, file, null, true}));
    rows.add(new Row("Terminal_retrieveAvailableFiles", "L:JLI", "retrieve_available_files", true,
        t -> new Object[] {t, null, 2}));
    rows.add(new Row("Terminal_loadSSLCertificates__SWIG_0", "J:JLLL", "load_ssl_certificates", true,
        t -> new Object[] {t, null, "b.p12", "ca.pem"}));
    rows.add(new Row("Terminal_loadSSLCertificates__SWIG_1", "J:JLLLJ", "load_ssl_certificates", true,
        t -> new Object[] {t, null, "b.p12", "ca.pem", 0L}));
    rows.add(new Row("Terminal_getTerminalSecurityState", "J:JL", "get_terminal_security_state", true,
        t -> new Object[] {t, null}));
    rows.add(new Row("Terminal_setTerminalSecurityState", "V:JLJL", "set_terminal_security_state", true,
        t -> new Object[] {t, null, state, null}));
    rows.add(new Row("Terminal_authenticateTerminal", "J:JLJL", "authenticate_terminal", true,
        t -> new Object[] {t, null, challenge, null}));
    rows.add(new Row("Terminal_specialRequest", "L:JLJL", "special_request", true,
        t -> new Object[] {t, null, 1L, new byte[] {9}}));
    rows.add(new Row("Terminal_cancelOperation", "V:JL", "cancel_operation", false, t -> new Object[] {t, null}));
    for (String kind : new String[] {"Commit", "Progress", "TlsKeylog"}) {
      String core = kind.equals("TlsKeylog") ? "tls_keylog" : kind.toLowerCase();
      rows.add(new Row("Terminal_set" + kind + "EventHandler", "V:JLJL", "set_" + core + "_event_handler", false,
          t -> new Object[] {t, null, 0L, null}));
    }
    return rows;
  }

  private static Map<String, Long> liveCounts() {
    Map<String, Long> counts = new LinkedHashMap<>();
    for (String c : MADE) {
      counts.put(c, Sim.liveCount(c));
    }
    return counts;
  }

  private static Object nullValue(String shape) {
    switch (shape.charAt(0)) {
      case 'J':
        return 0L;
      case 'Z':
        return false;
      default:
        return null;
    }
  }

  @Test
  void theTableCoversEveryNativeOfThisArea() {
    long natives = java.util.Arrays.stream(ruvo_java_nativeJNI.class.getDeclaredMethods())
        .filter(m -> m.getName().startsWith("Terminal_")).map(m -> m.getName()).distinct().count();
    // connection and raw commands (3), kinds (6), texts (11), figures (6) and descriptors (3) are
    // tested with the terminal itself
    long earlier = 29;
    assertEquals(natives - earlier, rows().size());
  }

  @Test
  void aCoreExceptionBecomesItsJavaExceptionAndTheNullValueIsReturned() {
    long terminal = Terminals.connected(Terminals.VEXA);
    List<Row> rows = rows();
    for (int i = 0; i < rows.size(); i++) {
      Row row = rows.get(i);
      Fault fault = FAULTS[i % FAULTS.length];
      String message = "failed " + row.operation();
      Sim.armFault("Terminal::" + row.operation(), fault.coreClass(), message, "dev-" + i, i % 10);
      Map<String, Long> before = liveCounts();
      Object[] outcome = SimServices.callBinding(row.nativeName(), row.shape(), row.args().apply(terminal));
      String label = row.nativeName() + " with " + fault.coreClass();
      assertEquals(nullValue(row.shape()), outcome[0], label);
      Throwable thrown = (Throwable) outcome[1];
      assertNotNull(thrown, label);
      assertEquals(fault.javaClass(), thrown.getClass().getName(), label);
      String expected = fault.coreClass().equals("std::bad_alloc") ? "std::bad_alloc"
          : fault.coreClass().equals("non_standard") ? "Unknown exception" : message;
      assertEquals(expected, thrown.getMessage(), label);
      if (fault.carriesIdentifier()) {
        assertEquals("dev-" + i, ((TerminalException) thrown).getIdentifier(), label);
        assertEquals(i % 10, ((TerminalException) thrown).getErrorCode(), label);
      }
      assertEquals(before, liveCounts(), label);
      assertTrue(Sim.callCount("Terminal::" + row.operation()) > 0, label);
    }
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }

  @Test
  void anUnconnectedTerminalRefusesWhatNeedsTheDevice() {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    for (Row row : rows()) {
      Map<String, Long> before = liveCounts();
      Object[] outcome = SimServices.callBinding(row.nativeName(), row.shape(), row.args().apply(terminal));
      if (row.needsDevice()) {
        assertEquals(nullValue(row.shape()), outcome[0], row.nativeName());
        NotConnectedException e = assertInstanceOf(NotConnectedException.class, outcome[1], row.nativeName());
        assertEquals("Terminal::" + row.operation() + ": the terminal is not connected", e.getMessage());
        assertEquals(before, liveCounts(), row.nativeName());
      } else {
        assertNull(outcome[1], row.nativeName());
      }
    }
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }

  @Test
  void aZeroTerminalHandleIsRefusedBeforeAnyCoreCall() {
    for (Row row : rows()) {
      Object[] outcome = SimServices.callBinding(row.nativeName(), row.shape(), row.args().apply(0));
      assertEquals(nullValue(row.shape()), outcome[0], row.nativeName());
      NullPointerException e = assertInstanceOf(NullPointerException.class, outcome[1], row.nativeName());
      assertEquals("velkor::ruvo::Terminal receiver is null", e.getMessage());
      assertEquals(0, Sim.callCount("Terminal::" + row.operation()), row.nativeName());
    }
    assertTrue(rows().size() > 40);
  }
}
