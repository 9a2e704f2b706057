package velkor.ruvo.tests.databaseproxy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.RUVOException;
import velkor.ruvo.api.TerminalException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;
import velkor.ruvo.testing.SimTerminal;

/**
 * Tests that run against one fresh simulated device of either family, a terminal connected to it
 * and the proxies of its users databases, with small builders and readers of users and reports.
 */
abstract class Users {
  static final String ADDRESS = "127.0.0.8";
  static final int PORT = 12808;
  static final int TOLM = SimTerminal.TOLM;
  static final int VEXA = SimTerminal.VEXA;
  static final int OK = 0;
  static final int ERROR = 3;
  static final int NOT_FOUND = 5;
  static final int ALREADY_EXISTS = 6;
  static final int INVALID_ARGUMENT = 8;

  protected long device;
  protected long terminal;
  private final List<Long> proxies = new ArrayList<>();

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @AfterEach
  void release() {
    for (long p : proxies) {
      ruvo_java_nativeJNI.delete_DatabaseProxy(p);
    }
    proxies.clear();
    if (terminal != 0) {
      ruvo_java_nativeJNI.delete_Terminal(terminal);
      terminal = 0;
    }
    SimTerminal.forgetAllDevices();
  }

  /** A fresh device of the family and a terminal connected to it; returns the proxy of database 0. */
  long open(int family) {
    SimTerminal.forgetAllDevices();
    if (terminal != 0) {
      ruvo_java_nativeJNI.delete_Terminal(terminal);
    }
    device = SimTerminal.createDevice(family, "SN-DB-" + family, ADDRESS, PORT, 0, 0, null, null);
    terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, PORT));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, family);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    return proxy(0);
  }

  /** A proxy of that database, freed after the test. */
  long proxy(long database) {
    long p = ruvo_java_nativeJNI.Terminal_createDatabaseProxy(terminal, null, database);
    proxies.add(p);
    return p;
  }

  /** A new record with this identifier, the duplicate check as given, and these templates. */
  static long user(String id, boolean checkTemplates, byte[]... templates) {
    long record = ruvo_java_nativeJNI.new_Record__SWIG_2(id, checkTemplates ? 0 : 1);
    for (byte[] bytes : templates) {
      long t = ruvo_java_nativeJNI.new_BioData__SWIG_2(bytes, 0, 2, 2);
      ruvo_java_nativeJNI.Record_add_bio_data(record, null, t, null);
      ruvo_java_nativeJNI.delete_BioData(t);
    }
    return record;
  }

  /** A newer-family user with a name and one template of its own. */
  static long vexaUser(String id, String name) {
    long record = user(id, false, ("tpl-" + id).getBytes(StandardCharsets.UTF_8));
    field(record, "name", name);
    return record;
  }

  /** An older-family user: one template and its NAME. */
  static long tolmUser(String id, String name) {
    long record = user(id, false, ("tpl-" + id).getBytes(StandardCharsets.UTF_8));
    field(record, "NAME", name);
    return record;
  }

  static void field(long record, String name, String value) {
    ruvo_java_nativeJNI.Record_setUserDataField(record, null, name, value.getBytes(StandardCharsets.UTF_8));
  }

  static String field(long record, String name) {
    return new String(ruvo_java_nativeJNI.Record_getUserDataField(record, null, name), StandardCharsets.UTF_8);
  }

  /** A new record set holding these records; the records are freed. */
  static long set(long... records) {
    long set = ruvo_java_nativeJNI.new_RecordSet__SWIG_0();
    for (long r : records) {
      ruvo_java_nativeJNI.RecordSet_add(set, null, r, null);
      ruvo_java_nativeJNI.delete_Record(r);
    }
    return set;
  }

  /** Adds these records to the database through the binding; the records are freed. */
  static String add(long proxy, long... records) {
    long set = set(records);
    long report = ruvo_java_nativeJNI.DatabaseProxy_addUsers(proxy, null, set, null);
    ruvo_java_nativeJNI.delete_RecordSet(set);
    return statuses(report, true);
  }

  /** A report as "global|id:value,id:value", in its order; freed when asked. */
  static String statuses(long set, boolean free) {
    List<String> items = new ArrayList<>();
    long iterator = ruvo_java_nativeJNI.StatusSet_iterator(set, null);
    while (ruvo_java_nativeJNI.StatusSetIterator_hasNext(iterator, null)) {
      long status = ruvo_java_nativeJNI.StatusSetIterator_next(iterator, null);
      items.add(ruvo_java_nativeJNI.Status_getIdentifier(status, null) + ":"
          + ruvo_java_nativeJNI.Status_getValue(status, null));
      ruvo_java_nativeJNI.delete_Status(status);
    }
    ruvo_java_nativeJNI.delete_StatusSetIterator(iterator);
    String text = ruvo_java_nativeJNI.StatusSet_getGlobalStatus(set, null) + "|" + String.join(",", items);
    if (free) {
      ruvo_java_nativeJNI.delete_StatusSet(set);
    }
    return text;
  }

  /** The identifiers of a record set, in its order. */
  static List<String> ids(long set) {
    List<String> ids = new ArrayList<>();
    long iterator = ruvo_java_nativeJNI.RecordSet_iterator(set, null);
    while (ruvo_java_nativeJNI.RecordSetIterator_hasNext(iterator, null)) {
      long record = ruvo_java_nativeJNI.RecordSetIterator_next(iterator, null);
      ids.add(ruvo_java_nativeJNI.Record_getRecordId(record, null));
      ruvo_java_nativeJNI.delete_Record(record);
    }
    ruvo_java_nativeJNI.delete_RecordSetIterator(iterator);
    return ids;
  }

  static String stored(long device, long database) {
    return velkor.ruvo.testing.SimDatabaseProxy.describe(device, database);
  }

  static void expectNull(String text, Executable call) {
    NullPointerException e = assertThrows(NullPointerException.class, call);
    assertEquals(text, e.getMessage());
  }

  /** Arms `coreClass` on the next call of `operation`. */
  static void arm(String operation, String coreClass) {
    Sim.armFault(operation, coreClass, "failed " + operation, "dev-9", 4);
  }

  /** The Java exception a core fault became, with the texts the core gave it. */
  static void check(String operation, Class<? extends Throwable> javaClass, Throwable thrown) {
    check(operation, "", javaClass, thrown);
  }

  static void check(String operation, String coreClass, Class<? extends Throwable> javaClass, Throwable thrown) {
    assertNotNull(thrown, operation + " raised nothing");
    assertEquals(javaClass, thrown.getClass(), operation);
    assertEquals(coreClass.equals("std::bad_alloc") ? "std::bad_alloc" : "failed " + operation, thrown.getMessage());
    if (RUVOException.class.isAssignableFrom(javaClass)) {
      assertInstanceOf(RUVOException.class, thrown);
    }
    if (TerminalException.class.isAssignableFrom(javaClass)) {
      assertEquals("dev-9", ((TerminalException) thrown).getIdentifier());
      assertEquals(4, ((TerminalException) thrown).getErrorCode());
    }
  }

  /**
   * Arms a fault, calls the export directly and checks both the Java exception and the value the
   * native returned with it pending.
   */
  static void expectFault(Object nullValue, String operation, String coreClass, Class<? extends Throwable> javaClass,
      String nativeName, String shape, Object... args) {
    arm(operation, coreClass);
    Object[] outcome = SimServices.callBinding(nativeName, shape, args);
    check(operation, coreClass, javaClass, (Throwable) outcome[1]);
    assertEquals(nullValue, outcome[0], nativeName + " after a failure");
  }
}
