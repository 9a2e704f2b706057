package velkor.ruvo.tests.logentries;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.OperationTimeoutException;
import velkor.ruvo.api.RUVOException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

/** The control checks of a user access rule: values, is-set queries, faults, the serialized form. */
class UserAccessRuleControlsTest {
  private static final String RULE = "Vexa_user_access_rule::";

  interface Getter {
    boolean get(long rule);
  }

  interface Setter {
    void set(long rule, boolean value);
  }

  /** A flag control: its core stem, its natives and its is-set query (null when it has none). */
  record Flag(String stem, Getter get, Setter set, Getter isSet) {
  }

  private static final List<Flag> FLAGS = List.of(
      new Flag("control_check_pin_control", r -> ruvo_java_nativeJNI.VexaUserAccessRule_getControlCheckPinControl(r, null),
          (r, v) -> ruvo_java_nativeJNI.VexaUserAccessRule_setControlCheckPinControl(r, null, v),
          r -> ruvo_java_nativeJNI.VexaUserAccessRule_isControlCheckPinControlSet(r, null)),
      new Flag("control_check_finger_bio_control",
          r -> ruvo_java_nativeJNI.VexaUserAccessRule_getControlCheckFingerBioControl(r, null),
          (r, v) -> ruvo_java_nativeJNI.VexaUserAccessRule_setControlCheckFingerBioControl(r, null, v), null),
      new Flag("control_check_job_code_control",
          r -> ruvo_java_nativeJNI.VexaUserAccessRule_getControlCheckJobCodeControl(r, null),
          (r, v) -> ruvo_java_nativeJNI.VexaUserAccessRule_setControlCheckJobCodeControl(r, null, v),
          r -> ruvo_java_nativeJNI.VexaUserAccessRule_isControlCheckJobCodeControlSet(r, null)),
      new Flag("control_check_tna_control", r -> ruvo_java_nativeJNI.VexaUserAccessRule_getControlCheckTnaControl(r, null),
          (r, v) -> ruvo_java_nativeJNI.VexaUserAccessRule_setControlCheckTnaControl(r, null, v),
          r -> ruvo_java_nativeJNI.VexaUserAccessRule_isControlCheckTnaControlSet(r, null)),
      new Flag("allow_bio_substitution", r -> ruvo_java_nativeJNI.VexaUserAccessRule_getAllowBioSubstitution(r, null),
          (r, v) -> ruvo_java_nativeJNI.VexaUserAccessRule_setAllowBioSubstitution(r, null, v),
          r -> ruvo_java_nativeJNI.VexaUserAccessRule_isAllowBioSubstitutionSet(r, null)));

  private long rule;

  @BeforeEach
  void setUp() {
    Sim.reset();
    rule = ruvo_java_nativeJNI.new_VexaUserAccessRule();
  }

  @AfterEach
  void tearDown() {
    ruvo_java_nativeJNI.delete_VexaUserAccessRule(rule);
    assertEquals(0, Sim.liveCount("Vexa_user_access_rule"));
  }

  @Test
  void eachFlagIsSetAndReadOnItsOwn() {
    for (Flag flag : FLAGS) {
      assertFalse(flag.get.get(rule), flag.stem);
      if (flag.isSet != null) {
        assertFalse(flag.isSet.get(rule), flag.stem);
      }
      flag.set.set(rule, true);
      assertEquals("1", Sim.lastArgument(RULE + "set_" + flag.stem), flag.stem);
      assertTrue(flag.get.get(rule), flag.stem);
      if (flag.isSet != null) {
        assertTrue(flag.isSet.get(rule), flag.stem);
      }
      flag.set.set(rule, false);
      assertEquals("0", Sim.lastArgument(RULE + "set_" + flag.stem), flag.stem);
      assertFalse(flag.get.get(rule), flag.stem);
      if (flag.isSet != null) {
        assertTrue(flag.isSet.get(rule), "set to false is still set: " + flag.stem);
      }
    }
  }

  @Test
  void settingOneFlagLeavesTheOthers() {
    for (Flag flag : FLAGS) {
      ruvo_java_nativeJNI.VexaUserAccessRule_reset(rule, null);
      flag.set.set(rule, true);
      for (Flag other : FLAGS) {
        assertEquals(other == flag, other.get.get(rule), flag.stem + " -> " + other.stem);
        if (other.isSet != null) {
          assertEquals(other == flag, other.isSet.get(rule), flag.stem + " -> " + other.stem);
        }
      }
    }
  }

  @Test
  void faceAuthenticationRuleCarriesItsIntegerValue() {
    assertEquals(0, ruvo_java_nativeJNI.VexaUserAccessRule_getControlCheckUserAccessFaceAuthRule(rule, null));
    assertFalse(ruvo_java_nativeJNI.VexaUserAccessRule_isControlCheckUserAccessFaceAuthRuleSet(rule, null));
    for (int value : new int[] {1, 2, 0}) {
      ruvo_java_nativeJNI.VexaUserAccessRule_setControlCheckUserAccessFaceAuthRule(rule, null, value);
      assertEquals(value, ruvo_java_nativeJNI.VexaUserAccessRule_getControlCheckUserAccessFaceAuthRule(rule, null));
      assertTrue(ruvo_java_nativeJNI.VexaUserAccessRule_isControlCheckUserAccessFaceAuthRuleSet(rule, null));
    }
  }

  @Test
  void faceAuthenticationValuesOutsideTheEnumerationReachTheCoreUnchanged() {
    ruvo_java_nativeJNI.VexaUserAccessRule_setControlCheckUserAccessFaceAuthRule(rule, null, 2);
    for (int value : new int[] {-1, 1000, Integer.MIN_VALUE}) {
      ArgumentOutOfRangeException e = assertThrows(ArgumentOutOfRangeException.class,
          () -> ruvo_java_nativeJNI.VexaUserAccessRule_setControlCheckUserAccessFaceAuthRule(rule, null, value));
      assertEquals("value out of range", e.getMessage());
      assertEquals(Integer.toString(value),
          Sim.lastArgument(RULE + "set_control_check_user_access_face_auth_rule"));
      // The rule keeps what it had.
      assertEquals(2, ruvo_java_nativeJNI.VexaUserAccessRule_getControlCheckUserAccessFaceAuthRule(rule, null));
    }
  }

  @Test
  void controlsTravelInTheSerializedForm() {
    ruvo_java_nativeJNI.VexaUserAccessRule_setControlCheckPinControl(rule, null, true);
    ruvo_java_nativeJNI.VexaUserAccessRule_setControlCheckTnaControl(rule, null, false);
    ruvo_java_nativeJNI.VexaUserAccessRule_setControlCheckUserAccessFaceAuthRule(rule, null, 1);
    byte[] bytes = ruvo_java_nativeJNI.VexaUserAccessRule_serialize(rule, null);
    long copy = ruvo_java_nativeJNI.new_VexaUserAccessRule();
    ruvo_java_nativeJNI.VexaUserAccessRule_deserialize(copy, null, bytes);
    assertTrue(ruvo_java_nativeJNI.VexaUserAccessRule_getControlCheckPinControl(copy, null));
    assertTrue(ruvo_java_nativeJNI.VexaUserAccessRule_isControlCheckTnaControlSet(copy, null));
    assertFalse(ruvo_java_nativeJNI.VexaUserAccessRule_getControlCheckTnaControl(copy, null));
    assertFalse(ruvo_java_nativeJNI.VexaUserAccessRule_isControlCheckJobCodeControlSet(copy, null));
    assertEquals(1, ruvo_java_nativeJNI.VexaUserAccessRule_getControlCheckUserAccessFaceAuthRule(copy, null));
    ruvo_java_nativeJNI.delete_VexaUserAccessRule(copy);
  }

  @Test
  void coreFaultsReachJavaAndTheNativesReturnTheirNullValue() {
    for (Flag flag : FLAGS) {
      flag.set.set(rule, true);
      Expect.coreFault(RULE + "get_" + flag.stem, "Operation_timeout_exception", OperationTimeoutException.class,
          () -> assertFalse(flag.get.get(rule)));
      Expect.coreFault(RULE + "set_" + flag.stem, "Ruvo_exception", RUVOException.class,
          () -> flag.set.set(rule, false));
      assertTrue(flag.get.get(rule), "a failed set changes nothing: " + flag.stem);
      if (flag.isSet != null) {
        Expect.coreFault(RULE + "is_" + flag.stem + "_set", "Ruvo_exception", RUVOException.class,
            () -> assertFalse(flag.isSet.get(rule)));
      }
    }
    String face = "control_check_user_access_face_auth_rule";
    ruvo_java_nativeJNI.VexaUserAccessRule_setControlCheckUserAccessFaceAuthRule(rule, null, 2);
    Expect.coreFault(RULE + "get_" + face, "Ruvo_exception", RUVOException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.VexaUserAccessRule_getControlCheckUserAccessFaceAuthRule(rule, null)));
    Expect.coreFault(RULE + "set_" + face, "Ruvo_exception", RUVOException.class,
        () -> ruvo_java_nativeJNI.VexaUserAccessRule_setControlCheckUserAccessFaceAuthRule(rule, null, 1));
    Expect.coreFault(RULE + "is_" + face + "_set", "Ruvo_exception", RUVOException.class,
        () -> assertFalse(ruvo_java_nativeJNI.VexaUserAccessRule_isControlCheckUserAccessFaceAuthRuleSet(rule, null)));
  }

  @Test
  void aNullRuleIsRefusedWithoutACoreCall() {
    Expect.nullPointer("velkor::ruvo::Vexa_user_access_rule receiver is null",
        () -> ruvo_java_nativeJNI.VexaUserAccessRule_getControlCheckPinControl(0, null));
    Expect.nullPointer("velkor::ruvo::Vexa_user_access_rule receiver is null",
        () -> ruvo_java_nativeJNI.VexaUserAccessRule_setControlCheckUserAccessFaceAuthRule(0, null, 1));
    assertEquals(0, Sim.callCount(RULE + "get_control_check_pin_control"));
    assertEquals(0, Sim.callCount(RULE + "set_control_check_user_access_face_auth_rule"));
  }
}
