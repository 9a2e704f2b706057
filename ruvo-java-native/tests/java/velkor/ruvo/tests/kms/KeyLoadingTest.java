package velkor.ruvo.tests.kms;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ContactlessCipherAlgo;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.OperationNotSupportedException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimTerminal;

/** Crypto objects, the terminal key and contactless keys handed to a terminal's key management system. */
class KeyLoadingTest {
  private static final String ADDRESS = "127.0.0.44";
  private static final int TCP_PORT = 12012;

  private long terminal;
  private long kms;
  private final List<String> calls = new ArrayList<>();

  /** Has the getters of every key kind; records the order they are called in. */
  public class AnyKey {
    final long number;
    final int length;

    AnyKey(long number, int length) {
      this.number = number;
      this.length = length;
    }

    private long count(String getter) {
      calls.add(getter);
      return number;
    }

    private byte[] bytes(String getter) {
      calls.add(getter);
      return new byte[length];
    }

    public ContactlessCipherAlgo getCipherAlgo() {
      calls.add("getCipherAlgo");
      return ContactlessCipherAlgo.CONTACTLESS_CIPHER_AES;
    }

    public long getKeyId() { return count("getKeyId"); }
    public long getVersion() { return count("getVersion"); }
    public long getSectorNumber() { return count("getSectorNumber"); }
    public long getPageIndex() { return count("getPageIndex"); }
    public long getSectorIndex() { return count("getSectorIndex"); }
    public long getIndex() { return count("getIndex"); }
    public byte[] getKeyValue() { return bytes("getKeyValue"); }
    public byte[] getKey() { return bytes("getKey"); }
    public byte[] getKeyA() { return bytes("getKeyA"); }
    public byte[] getKeyB() { return new byte[length + 1]; }
    public byte[] getKey1() { return bytes("getKey1"); }
    public byte[] getKey2() { return new byte[length + 2]; }
    public byte[] getPrivateExponent() { return new byte[length]; }
    public byte[] getPublicExponent() { return new byte[length + 1]; }
    public byte[] getModulo() { return new byte[length + 2]; }
    public String getValidityStartDate() { return "2026-01-01"; }
    public String getValidityEndDate() { return ""; }
  }

  private interface Loader {
    void load(long kms, Object proxy, Object list);
  }

  @BeforeEach
  void setUp() {
    Sim.reset();
  }

  @AfterEach
  void tearDown() {
    if (kms != 0) ruvo_java_nativeJNI.delete_KeyManagementSystem(kms);
    if (terminal != 0) ruvo_java_nativeJNI.delete_Terminal(terminal);
    SimTerminal.forgetAllDevices();
    assertEquals(0, Sim.liveCount("Key_management_system"));
  }

  private void open(int family) {
    SimTerminal.forgetAllDevices();
    SimTerminal.createDevice(family, "SN-0044", ADDRESS, TCP_PORT, 0, 0, null, null);
    terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, TCP_PORT));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, family);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    kms = ruvo_java_nativeJNI.Terminal_createKeyManagementSystem(terminal, null);
  }

  private static String op(String name) {
    return "Key_management_system::" + name;
  }

  @Test
  void everyKindIsRebuiltFromItsGettersInListOrder() {
    open(SimTerminal.VEXA);
    // 2^32 + 5 keeps its low 32 bits; -1 becomes the largest unsigned value.
    AnyKey first = new AnyKey((1L << 32) + 5, 16);
    AnyKey second = new AnyKey(-1, 0);
    List<AnyKey> keys = List.of(first, second, first);
    Object[][] cases = {
        {"load_desfire_keys", (Loader) ruvo_java_nativeJNI::KeyManagementSystem_loadDesfireKeys,
            "3 3/5/#16/2026-01-01../5 3/4294967295/#0/2026-01-01../4294967295 3/5/#16/2026-01-01../5"},
        {"load_mifare_keys", (Loader) ruvo_java_nativeJNI::KeyManagementSystem_loadMifareKeys,
            "3 5/3/#16/#17/2026-01-01../5 4294967295/3/#0/#1/2026-01-01../4294967295 5/3/#16/#17/2026-01-01../5"},
        {"load_iclass_keys", (Loader) ruvo_java_nativeJNI::KeyManagementSystem_loadIclassKeys,
            "3 5/#16/#18/2026-01-01../5 4294967295/#0/#2/2026-01-01../4294967295 5/#16/#18/2026-01-01../5"},
        {"load_q3_keys", (Loader) ruvo_java_nativeJNI::KeyManagementSystem_loadQ3Keys,
            "3 #16/5 #0/4294967295 #16/5"},
        {"load_rsa_keys", (Loader) ruvo_java_nativeJNI::KeyManagementSystem_loadRsaKeys,
            "3 5/#16/#17/#18/2026-01-01../5 4294967295/#0/#1/#2/2026-01-01../4294967295 5/#16/#17/#18/2026-01-01../5"},
        {"load_usb_script_keys", (Loader) ruvo_java_nativeJNI::KeyManagementSystem_loadUsbScriptKeys,
            "3 #16 #0 #16"},
        {"load_aes_keys", (Loader) ruvo_java_nativeJNI::KeyManagementSystem_loadAesKeys,
            "3 5/#16/2026-01-01../5 4294967295/#0/2026-01-01../4294967295 5/#16/2026-01-01../5"},
    };
    for (Object[] c : cases) {
      String name = (String) c[0];
      Loader loader = (Loader) c[1];
      loader.load(kms, null, keys);
      assertEquals(c[2], Sim.lastArgument(op(name)), name);
      loader.load(kms, null, new ArrayList<>());
      assertEquals("0", Sim.lastArgument(op(name)), name);
      assertEquals(2, Sim.callCount(op(name)), name);
      Expect.coreFault(op(name), "Invalid_entry_exception", InvalidEntryException.class,
          () -> loader.load(kms, null, keys));
    }
  }

  @Test
  void aMifareKeyReadsItsAlgorithmBeforeItsSector() {
    open(SimTerminal.VEXA);
    ruvo_java_nativeJNI.KeyManagementSystem_loadMifareKeys(kms, null, List.of(new AnyKey(7, 6)));
    assertEquals(List.of("getCipherAlgo", "getSectorNumber", "getKeyA", "getVersion"), calls);
    assertEquals("1 7/3/#6/#7/2026-01-01../7", Sim.lastArgument(op("load_mifare_keys")));
  }

  @Test
  void theTerminalKeyIsPassedByItsBytesAndOnlyItsLengthIsRecorded() {
    open(SimTerminal.VEXA);
    ruvo_java_nativeJNI.KeyManagementSystem_setTerminalKey(kms, null, new byte[] {1, 2, 3, 4, 5});
    assertEquals("5", Sim.lastArgument(op("set_terminal_key")));
    ruvo_java_nativeJNI.KeyManagementSystem_setTerminalKey(kms, null, new byte[0]);
    assertEquals("0", Sim.lastArgument(op("set_terminal_key")));
    Expect.coreFault(op("set_terminal_key"), "Invalid_entry_exception", InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_setTerminalKey(kms, null, new byte[] {9}));
  }

  @Test
  void aNullSeosKeyVectorIsRefusedWithoutACoreCall() {
    open(SimTerminal.VEXA);
    Expect.nullPointer("std::vector< velkor::ruvo::Contactless_seos_key > const & is null",
        () -> ruvo_java_nativeJNI.KeyManagementSystem_loadSeosKeys(kms, null, 0));
    assertEquals(0, Sim.callCount(op("load_seos_keys")));
  }

  @Test
  void contactlessKeysAreResetByKindInListOrder() {
    open(SimTerminal.VEXA);
    ruvo_java_nativeJNI.KeyManagementSystem_resetContactlessKeys(kms, null, List.of(
        ContactlessCipherAlgo.CONTACTLESS_CIPHER_3DES, ContactlessCipherAlgo.CONTACTLESS_CIPHER_DES,
        ContactlessCipherAlgo.CONTACTLESS_CIPHER_3DES));
    assertEquals("1 0 1", Sim.lastArgument(op("reset_contactless_keys")));
    ruvo_java_nativeJNI.KeyManagementSystem_resetContactlessKeys(kms, null, List.of());
    assertEquals("", Sim.lastArgument(op("reset_contactless_keys")));
    assertEquals(2, Sim.callCount(op("reset_contactless_keys")));
  }

  @Test
  void theOlderFamilyCannotResetContactlessKeys() {
    open(SimTerminal.TOLM);
    OperationNotSupportedException e = assertThrows(OperationNotSupportedException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_resetContactlessKeys(kms, null, List.of()));
    assertEquals("this terminal family cannot reset it", e.getMessage());
  }

  @Test
  void cryptoObjectsAreSentAndRetrievedAsNewObjects() {
    open(SimTerminal.VEXA);
    long object = ruvo_java_nativeJNI.new_CryptoObject();
    ruvo_java_nativeJNI.CryptoObject_setIdentifier(object, null, 5);
    ruvo_java_nativeJNI.CryptoObject_setName(object, null, "signing");
    long set = ruvo_java_nativeJNI.new_CryptoObjectSet__SWIG_0();
    ruvo_java_nativeJNI.CryptoObjectSet_add(set, null, object, null);
    long first = ruvo_java_nativeJNI.KeyManagementSystem_sendCryptoObjects(kms, null, set, null);
    long second = ruvo_java_nativeJNI.KeyManagementSystem_sendCryptoObjects(kms, null, set, null);
    assertNotEquals(first, second);
    assertEquals(0, ruvo_java_nativeJNI.StatusSet_getGlobalStatus(first, null));
    assertEquals("1", Sim.lastArgument(op("send_crypto_objects")));
    ruvo_java_nativeJNI.delete_StatusSet(first);
    ruvo_java_nativeJNI.delete_StatusSet(second);
    // 2^32 + 5 asks for object 5; -1 for 4294967295, which the device does not hold.
    long retrieved = ruvo_java_nativeJNI.KeyManagementSystem_retrieveCryptoObject(kms, null, (1L << 32) + 5);
    assertEquals("signing", ruvo_java_nativeJNI.CryptoObject_getName(retrieved, null));
    ruvo_java_nativeJNI.delete_CryptoObject(retrieved);
    assertThrows(InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_retrieveCryptoObject(kms, null, -1));
    assertEquals("4294967295", Sim.lastArgument(op("retrieve_crypto_object")));
    long empty = ruvo_java_nativeJNI.new_CryptoObjectSet__SWIG_0();
    long none = ruvo_java_nativeJNI.KeyManagementSystem_sendCryptoObjects(kms, null, empty, null);
    assertEquals("0", Sim.lastArgument(op("send_crypto_objects")));
    ruvo_java_nativeJNI.delete_StatusSet(none);
    Expect.coreFault(op("send_crypto_objects"), "Invalid_entry_exception", InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_sendCryptoObjects(kms, null, set, null));
    Expect.coreFault(op("retrieve_crypto_object"), "Invalid_entry_exception", InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_retrieveCryptoObject(kms, null, 5));
    ruvo_java_nativeJNI.delete_CryptoObjectSet(empty);
    ruvo_java_nativeJNI.delete_CryptoObjectSet(set);
    ruvo_java_nativeJNI.delete_CryptoObject(object);
    Expect.nullPointer("velkor::ruvo::Crypto_object_set const & is null",
        () -> ruvo_java_nativeJNI.KeyManagementSystem_sendCryptoObjects(kms, null, 0, null));
    assertEquals(4, Sim.callCount(op("send_crypto_objects")));  // two, the empty set and the fault
  }

  @Test
  void aCryptoOperationPassesItsValuesThroughUnchanged() {
    open(SimTerminal.VEXA);
    byte[] data = {1, 2, 3};
    assertArrayEquals(new byte[] {3, 2, 1},
        ruvo_java_nativeJNI.KeyManagementSystem_performCryptoOperation(kms, null, 1, 99, (1L << 32) + 5, data));
    assertArrayEquals(new byte[] {1, 2, 3}, data);
    assertEquals("1 99 5 3", Sim.lastArgument(op("perform_crypto_operation")));
    assertArrayEquals(new byte[0],
        ruvo_java_nativeJNI.KeyManagementSystem_performCryptoOperation(kms, null, 0, 0, -1, new byte[0]));
    assertEquals("0 0 4294967295 0", Sim.lastArgument(op("perform_crypto_operation")));
    Expect.coreFault(op("perform_crypto_operation"), "Invalid_entry_exception", InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.KeyManagementSystem_performCryptoOperation(kms, null, 0, 0, 0, data));
  }
}
