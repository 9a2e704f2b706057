package velkor.ruvo.tests.configproxy;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimConfiguration;

/** The user access rule: object, serialization, reset and the trigger and reference checks. */
class VexaUserAccessRuleTest {
  interface Getter {
    boolean get(long handle, Object proxy);
  }

  interface Setter {
    void set(long handle, Object proxy, boolean value);
  }

  record Check(String core, String java, Getter get, Setter set, Getter isSet) {
  }

  private static final List<Check> CHECKS = List.of(
      new Check("trigger_check_finger_bio", "TriggerCheckFingerBio",
          ruvo_java_nativeJNI::VexaUserAccessRule_getTriggerCheckFingerBio,
          ruvo_java_nativeJNI::VexaUserAccessRule_setTriggerCheckFingerBio, null),
      new Check("trigger_check_contactless", "TriggerCheckContactless",
          ruvo_java_nativeJNI::VexaUserAccessRule_getTriggerCheckContactless,
          ruvo_java_nativeJNI::VexaUserAccessRule_setTriggerCheckContactless,
          ruvo_java_nativeJNI::VexaUserAccessRule_isTriggerCheckContactlessSet),
      new Check("trigger_check_keyboard", "TriggerCheckKeyboard",
          ruvo_java_nativeJNI::VexaUserAccessRule_getTriggerCheckKeyboard,
          ruvo_java_nativeJNI::VexaUserAccessRule_setTriggerCheckKeyboard,
          ruvo_java_nativeJNI::VexaUserAccessRule_isTriggerCheckKeyboardSet),
      new Check("trigger_check_external_port", "TriggerCheckExternalPort",
          ruvo_java_nativeJNI::VexaUserAccessRule_getTriggerCheckExternalPort,
          ruvo_java_nativeJNI::VexaUserAccessRule_setTriggerCheckExternalPort, null),
      new Check("trigger_check_QR_code", "TriggerCheckQRCode",
          ruvo_java_nativeJNI::VexaUserAccessRule_getTriggerCheckQRCode,
          ruvo_java_nativeJNI::VexaUserAccessRule_setTriggerCheckQRCode,
          ruvo_java_nativeJNI::VexaUserAccessRule_isTriggerCheckQRCodeSet),
      new Check("reference_check_terminal", "ReferenceCheckTerminal",
          ruvo_java_nativeJNI::VexaUserAccessRule_getReferenceCheckTerminal,
          ruvo_java_nativeJNI::VexaUserAccessRule_setReferenceCheckTerminal, null),
      new Check("reference_check_smart_card", "ReferenceCheckSmartCard",
          ruvo_java_nativeJNI::VexaUserAccessRule_getReferenceCheckSmartCard,
          ruvo_java_nativeJNI::VexaUserAccessRule_setReferenceCheckSmartCard, null));

  private long rule;

  @BeforeEach
  void setUp() {
    Sim.reset();
    rule = ruvo_java_nativeJNI.new_VexaUserAccessRule();
  }

  @AfterEach
  void tearDown() {
    ruvo_java_nativeJNI.delete_VexaUserAccessRule(rule);
  }

  @Test
  void everyCheckReadsBackWhatWasSetAndIsSetWhereItCanBeAsked() {
    for (Check c : CHECKS) {
      assertFalse(c.get().get(rule, null), c.java());
      if (c.isSet() != null) {
        assertFalse(c.isSet().get(rule, null), c.java());
      }
      c.set().set(rule, null, true);
      assertEquals("1", Sim.lastArgument("Vexa_user_access_rule::set_" + c.core()), c.java());
      assertTrue(c.get().get(rule, null), c.java());
      if (c.isSet() != null) {
        assertTrue(c.isSet().get(rule, null), c.java());
      }
      c.set().set(rule, null, false);
      assertFalse(c.get().get(rule, null), c.java());
    }
  }

  @Test
  void aNonZeroJbooleanSetsTrueAndResultsAreExactlyOneOrZero() {
    for (Check c : CHECKS) {
      String export = "VexaUserAccessRule_1set" + c.java();
      SimConfiguration.callFlagSetter(export, rule, 2);
      assertEquals("1", Sim.lastArgument("Vexa_user_access_rule::set_" + c.core()), c.java());
      assertEquals(1, SimConfiguration.callFlagGetter("VexaUserAccessRule_1get" + c.java(), rule), c.java());
      SimConfiguration.callFlagSetter(export, rule, 0);
      assertEquals(0, SimConfiguration.callFlagGetter("VexaUserAccessRule_1get" + c.java(), rule), c.java());
    }
  }

  @Test
  void onlyContactlessKeyboardAndQrCodeCanBeAskedWhetherSet() {
    for (Check c : CHECKS) {
      boolean exported = Sim.bindingExports("Java_velkor_ruvo_api_ruvo_1java_1nativeJNI_VexaUserAccessRule_1is"
          + c.java() + "Set");
      assertEquals(c.isSet() != null, exported, c.java());
    }
  }

  @Test
  void serializedBytesRestoreAnotherRuleByteForByte() {
    CHECKS.get(1).set().set(rule, null, true);
    CHECKS.get(4).set().set(rule, null, false);
    CHECKS.get(6).set().set(rule, null, true);
    byte[] bytes = ruvo_java_nativeJNI.VexaUserAccessRule_serialize(rule, null);
    long other = ruvo_java_nativeJNI.new_VexaUserAccessRule();
    try {
      ruvo_java_nativeJNI.VexaUserAccessRule_deserialize(other, null, bytes);
      assertEquals(bytes.length + " bytes", Sim.lastArgument("Vexa_user_access_rule::deserialize"));
      assertArrayEquals(bytes, ruvo_java_nativeJNI.VexaUserAccessRule_serialize(other, null));
      assertTrue(ruvo_java_nativeJNI.VexaUserAccessRule_getTriggerCheckContactless(other, null));
      assertTrue(ruvo_java_nativeJNI.VexaUserAccessRule_isTriggerCheckQRCodeSet(other, null));
      assertFalse(ruvo_java_nativeJNI.VexaUserAccessRule_isTriggerCheckKeyboardSet(other, null));
    } finally {
      ruvo_java_nativeJNI.delete_VexaUserAccessRule(other);
    }
  }

  @Test
  void resetForgetsEveryCheck() {
    byte[] fresh = ruvo_java_nativeJNI.VexaUserAccessRule_serialize(rule, null);
    for (Check c : CHECKS) {
      c.set().set(rule, null, true);
    }
    assertNotEquals(java.util.Arrays.toString(fresh),
        java.util.Arrays.toString(ruvo_java_nativeJNI.VexaUserAccessRule_serialize(rule, null)));
    ruvo_java_nativeJNI.VexaUserAccessRule_reset(rule, null);
    assertArrayEquals(fresh, ruvo_java_nativeJNI.VexaUserAccessRule_serialize(rule, null));
  }

  @Test
  void bytesTheCoreRejectsLeaveTheRuleAndTheArrayUnchanged() {
    CHECKS.get(2).set().set(rule, null, true);
    byte[] before = ruvo_java_nativeJNI.VexaUserAccessRule_serialize(rule, null);
    byte[] empty = new byte[0];
    assertThrows(ArgumentException.class, () -> ruvo_java_nativeJNI.VexaUserAccessRule_deserialize(rule, null, empty));
    assertEquals("0 bytes", Sim.lastArgument("Vexa_user_access_rule::deserialize"));
    byte[] bad = before.clone();
    bad[bad.length - 1] = 9;
    byte[] copy = bad.clone();
    assertThrows(ArgumentException.class, () -> ruvo_java_nativeJNI.VexaUserAccessRule_deserialize(rule, null, bad));
    assertArrayEquals(copy, bad);
    assertArrayEquals(before, ruvo_java_nativeJNI.VexaUserAccessRule_serialize(rule, null));
  }

  @Test
  void aNullArrayIsRefusedBeforeTheCore() {
    Proxies.expectNull("null array", () -> ruvo_java_nativeJNI.VexaUserAccessRule_deserialize(rule, null, null));
    assertEquals(0, Sim.callCount("Vexa_user_access_rule::deserialize"));
  }

  @Test
  void coreFaultsAreTranslatedWithTheNullValues() {
    Proxies.expectTerminalFault("Vexa_user_access_rule::serialize",
        () -> assertNull(ruvo_java_nativeJNI.VexaUserAccessRule_serialize(rule, null)));
    Proxies.expectTerminalFault("Vexa_user_access_rule::reset",
        () -> ruvo_java_nativeJNI.VexaUserAccessRule_reset(rule, null));
    byte[] bytes = ruvo_java_nativeJNI.VexaUserAccessRule_serialize(rule, null);
    Proxies.expectTerminalFault("Vexa_user_access_rule::deserialize",
        () -> ruvo_java_nativeJNI.VexaUserAccessRule_deserialize(rule, null, bytes));
    for (Check c : CHECKS) {
      c.set().set(rule, null, true);
      Proxies.expectTerminalFault("Vexa_user_access_rule::get_" + c.core(),
          () -> assertFalse(c.get().get(rule, null)));
      Proxies.expectTerminalFault("Vexa_user_access_rule::set_" + c.core(), () -> c.set().set(rule, null, false));
      assertTrue(c.get().get(rule, null), c.java());
      if (c.isSet() != null) {
        Proxies.expectTerminalFault("Vexa_user_access_rule::is_" + c.core() + "_set",
            () -> assertFalse(c.isSet().get(rule, null)));
      }
    }
  }

  @Test
  void constructionFailuresAndDeletesLeaveNothing() {
    long live = Sim.liveCount("Vexa_user_access_rule");
    long other = ruvo_java_nativeJNI.new_VexaUserAccessRule();
    assertNotEquals(0, other);
    assertEquals(live + 1, Sim.liveCount("Vexa_user_access_rule"));
    ruvo_java_nativeJNI.delete_VexaUserAccessRule(other);
    ruvo_java_nativeJNI.delete_VexaUserAccessRule(0);
    assertEquals(live, Sim.liveCount("Vexa_user_access_rule"));
    Expect.allocationFailure("Vexa_user_access_rule::Vexa_user_access_rule",
        () -> assertEquals(0, ruvo_java_nativeJNI.new_VexaUserAccessRule()));
    assertEquals(live, Sim.liveCount("Vexa_user_access_rule"));
    Proxies.expectNull("velkor::ruvo::Vexa_user_access_rule receiver is null",
        () -> ruvo_java_nativeJNI.VexaUserAccessRule_getTriggerCheckFingerBio(0, null));
  }
}
