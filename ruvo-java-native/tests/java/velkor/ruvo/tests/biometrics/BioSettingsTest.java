package velkor.ruvo.tests.biometrics;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.List;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.BiometricException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;

/** The get and set pairs of the biometric settings: values pass unchanged, nothing is cached. */
class BioSettingsTest extends ConnectedManager {
  interface IntSetter {
    void set(long manager, int value);
  }

  interface LongSetter {
    void set(long manager, long value);
  }

  /** An enumeration-valued setting: its natives and its core operations. */
  record EnumSetting(String name, java.util.function.LongToIntFunction get, IntSetter set) {
  }

  /** An unsigned setting, as a Java long. */
  record UintSetting(String name, String nativeGetter, java.util.function.LongUnaryOperator get, LongSetter set) {
  }

  static final List<EnumSetting> ENUMS = List.of(
      new EnumSetting("biometric_coder", m -> ruvo_java_nativeJNI.BioManager_getBiometricCoder(m, null),
          (m, v) -> ruvo_java_nativeJNI.BioManager_setBiometricCoder(m, null, v)),
      new EnumSetting("FFD_security_level", m -> ruvo_java_nativeJNI.BioManager_getFFDSecurityLevel(m, null),
          (m, v) -> ruvo_java_nativeJNI.BioManager_set_FFD_security_level(m, null, v)),
      new EnumSetting("KSR_security_level", m -> ruvo_java_nativeJNI.BioManager_getKSRSecurityLevel(m, null),
          (m, v) -> ruvo_java_nativeJNI.BioManager_set_KSR_security_level(m, null, v)),
      new EnumSetting("advanced_security_levels_compatibility",
          m -> ruvo_java_nativeJNI.BioManager_getSecurityLevelCompatibility(m, null),
          (m, v) -> ruvo_java_nativeJNI.BioManager_setSecurityLevelCompatibility(m, null, v)),
      new EnumSetting("fingerprint_latent_detection",
          m -> ruvo_java_nativeJNI.BioManager_getFingerprintLatentDetection(m, null),
          (m, v) -> ruvo_java_nativeJNI.BioManager_setFingerprintLatentDetection(m, null, v)),
      new EnumSetting("acquisition_security_threshold",
          m -> ruvo_java_nativeJNI.BioManager_getAcquisitionSecurityThreshold(m, null),
          (m, v) -> ruvo_java_nativeJNI.BioManager_setAcquisitionSecurityThreshold(m, null, v)),
      new EnumSetting("export_fingerprint_quality",
          m -> ruvo_java_nativeJNI.BioManager_getExportFingerprintQuality(m, null),
          (m, v) -> ruvo_java_nativeJNI.BioManager_setExportFingerprintQuality(m, null, v)),
      new EnumSetting("matching_order", m -> ruvo_java_nativeJNI.BioManager_getMatchingOrder(m, null),
          (m, v) -> ruvo_java_nativeJNI.BioManager_setMatchingOrder(m, null, v)),
      new EnumSetting("image_category", m -> ruvo_java_nativeJNI.BioManager_getImageCategory(m, null),
          (m, v) -> ruvo_java_nativeJNI.BioManager_setImageCategory(m, null, v)));

  static final List<UintSetting> UINTS = List.of(
      new UintSetting("bio_presence_detection_mode", "BioManager_getBioPresenceDetectionMode",
          m -> ruvo_java_nativeJNI.BioManager_getBioPresenceDetectionMode(m, null),
          (m, v) -> ruvo_java_nativeJNI.BioManager_setBioPresenceDetectionMode(m, null, v)),
      new UintSetting("acquisition_quality_threshold", "BioManager_getAcquisitionQualityThreshold",
          m -> ruvo_java_nativeJNI.BioManager_getAcquisitionQualityThreshold(m, null),
          (m, v) -> ruvo_java_nativeJNI.BioManager_setAcquisitionQualityThreshold(m, null, v)));

  @Test
  void enumerationValuesPassUnchangedBothWays() {
    long other = ruvo_java_nativeJNI.Terminal_createBioManager(terminal, null);
    for (EnumSetting s : ENUMS) {
      for (int value : new int[] {1, 0, -1, 77, Integer.MIN_VALUE, Integer.MAX_VALUE}) {
        s.set().set(manager, value);
        assertEquals(value, s.get().applyAsInt(manager), s.name());
        // The settings are the terminal's: another manager of it reads the same.
        assertEquals(value, s.get().applyAsInt(other), s.name());
      }
      long reads = Sim.callCount("Bio_manager::get_" + s.name());
      s.get().applyAsInt(manager);
      s.get().applyAsInt(manager);
      assertEquals(reads + 2, Sim.callCount("Bio_manager::get_" + s.name()), "nothing cached: " + s.name());
    }
    ruvo_java_nativeJNI.delete_BioManager(other);
  }

  @Test
  void unsignedValuesAreZeroExtendedOutAndCutIn() {
    long[][] cases = {{4294967295L, 4294967295L}, {2147483648L, 2147483648L}, {-1L, 4294967295L}, {4294967296L, 0},
        {4294967297L, 1}, {0, 0}};
    for (UintSetting s : UINTS) {
      for (long[] c : cases) {
        s.set().set(manager, c[0]);
        assertEquals(c[1], s.get().applyAsLong(manager), s.name() + " " + c[0]);
      }
    }
  }

  @Test
  void theDuressFlagIsTrueForEveryNonZeroValue() {
    ruvo_java_nativeJNI.BioManager_setAcquireDuressFinger(manager, null, true);
    assertEquals(true, ruvo_java_nativeJNI.BioManager_getAcquireDuressFinger(manager, null));
    ruvo_java_nativeJNI.BioManager_setAcquireDuressFinger(manager, null, false);
    assertEquals(false, ruvo_java_nativeJNI.BioManager_getAcquireDuressFinger(manager, null));
  }

  @Test
  void coreFaultsOfGettersAndSettersBecomeTheirJavaExceptions() {
    for (EnumSetting s : ENUMS) {
      Expect.coreFault("Bio_manager::get_" + s.name(), "Biometric_exception", BiometricException.class,
          () -> s.get().applyAsInt(manager));
      Expect.coreFault("Bio_manager::set_" + s.name(), "Argument_out_of_range_exception",
          ArgumentOutOfRangeException.class, () -> s.set().set(manager, 99));
    }
    for (UintSetting s : UINTS) {
      Expect.coreFault("Bio_manager::get_" + s.name(), "Biometric_exception", BiometricException.class,
          () -> s.get().applyAsLong(manager));
      Expect.coreFault("Bio_manager::set_" + s.name(), "Biometric_exception", BiometricException.class,
          () -> s.set().set(manager, 1));
      // The value a failed getter returns is 0.
      Sim.armFault("Bio_manager::get_" + s.name(), "Biometric_exception", "failed", "dev", 1);
      Object[] outcome = SimServices.callBinding(s.nativeGetter(), "J:JL", new Object[] {manager, null});
      assertEquals(0L, outcome[0], s.name());
      assertEquals(BiometricException.class, outcome[1].getClass());
    }
    Expect.coreFault("Bio_manager::get_acquire_duress_finger", "Biometric_exception", BiometricException.class,
        () -> ruvo_java_nativeJNI.BioManager_getAcquireDuressFinger(manager, null));
    Expect.coreFault("Bio_manager::set_acquire_duress_finger", "Biometric_exception", BiometricException.class,
        () -> ruvo_java_nativeJNI.BioManager_setAcquireDuressFinger(manager, null, true));
    Expect.allocationFailure("Bio_manager::get_image_category",
        () -> ruvo_java_nativeJNI.BioManager_getImageCategory(manager, null));
  }

  @Test
  void theCompatibilitySettingSharesItsValuesWithBioData() {
    long bioData = ruvo_java_nativeJNI.new_BioData__SWIG_4(new byte[] {1}, 0, 2, 1, 0, 1);
    int fromData = ruvo_java_nativeJNI.BioData_getSecurityLevelsCompatibility(bioData, null);
    ruvo_java_nativeJNI.BioManager_setSecurityLevelCompatibility(manager, null, fromData);
    assertEquals(1, ruvo_java_nativeJNI.BioManager_getSecurityLevelCompatibility(manager, null));
    ruvo_java_nativeJNI.delete_BioData(bioData);
  }
}
