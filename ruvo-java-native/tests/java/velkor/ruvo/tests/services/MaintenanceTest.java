package velkor.ruvo.tests.services;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.AbstractList;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.CommandNotImplementedException;
import velkor.ruvo.api.FactoryResetSettings;
import velkor.ruvo.api.FileNotFoundException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.PlainJobcodeCategory;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;
import velkor.ruvo.testing.SimTerminal;

/** Ping, resets, reboot, versions, time-out, disk content, software update and special requests. */
class MaintenanceTest extends ConnectedTerminal {
  // --- ping -----------------------------------------------------------------------------------------

  @Test
  void aPingCarriesItsBytesBothWaysInANewArray() {
    byte[][] payloads = {{}, {1}, {-128, -1, 0, 127}, new byte[5000]};
    payloads[3][4999] = -2;
    for (byte[] payload : payloads) {
      byte[] sent = payload.clone();
      byte[] reply = ruvo_java_nativeJNI.Terminal_ping(terminal, null, sent);
      assertArrayEquals(payload, reply);
      assertNotSame(sent, reply);
      assertArrayEquals(payload, sent);
    }
    ruvo_java_nativeJNI.Terminal_ping(terminal, null, new byte[] {-128, -1, 0, 127});
    assertEquals("80ff007f", Sim.lastArgument("Terminal::ping"));
    Terminals.expectNull("null array", () -> ruvo_java_nativeJNI.Terminal_ping(terminal, null, null));
    assertEquals(payloads.length + 1, Sim.callCount("Terminal::ping"));
  }

  // --- factory reset --------------------------------------------------------------------------------

  /** Any class that answers swigValue will do: the elements need not share one class. */
  static final class OddSetting {
    private final int value;

    OddSetting(int value) {
      this.value = value;
    }

    public int swigValue() {
      return value;
    }
  }

  @SuppressWarnings({"unchecked", "rawtypes"})
  private void reset(List settings) {
    ruvo_java_nativeJNI.Terminal_factoryReset(terminal, null, settings);
  }

  @Test
  void theSettingsReachTheCoreInListOrderWithRepeatsAndNothingDropped() {
    Object[][] cases = {
        {List.of(FactoryResetSettings.FACTORY_RESET_CONFIGURATION, FactoryResetSettings.FACTORY_RESET_ALL), "0,7"},
        {List.of(FactoryResetSettings.FACTORY_RESET_ALL), "7"},
        {List.of(FactoryResetSettings.FACTORY_RESET_FILES, FactoryResetSettings.FACTORY_RESET_LOGS,
            FactoryResetSettings.FACTORY_RESET_FILES), "5,2,5"},
        {List.of(), ""},
        {Arrays.asList(FactoryResetSettings.FACTORY_RESET_USERS, new OddSetting(3)), "1,3"},
    };
    for (Object[] c : cases) {
      long before = Sim.callCount("Terminal::factory_reset");
      reset((List<?>) c[0]);
      assertEquals(before + 1, Sim.callCount("Terminal::factory_reset"), c[1].toString());
      assertEquals(c[1], Sim.lastArgument("Terminal::factory_reset"));
    }
    assertEquals(String.valueOf(cases.length), upkeep("factory_resets"));
  }

  @SuppressWarnings({"unchecked", "rawtypes"})
  private void addCategory(Object category) {
    ruvo_java_nativeJNI.Terminal_addJobcodeCategories(terminal, null, (List) List.of(category));
  }

  @Test
  void aResetRestoresOnlyTheNamedParts() {
    SimServices.addFile(device, 1, 0, "clip.mp4".getBytes(), new byte[] {1}, true, true);
    addCategory(new PlainJobcodeCategory(1, "a", 5));
    reset(List.of(FactoryResetSettings.FACTORY_RESET_JOB_CODES));
    assertEquals("", SimServices.jobCodes(device));
    assertTrue(SimServices.files(device).contains("clip.mp4"));
    reset(List.of(FactoryResetSettings.FACTORY_RESET_ALL));
    assertEquals("", SimServices.files(device));
  }

  @Test
  void anUnknownSettingRefusesTheWholeReset() {
    SimServices.addFile(device, 1, 0, "clip.mp4".getBytes(), new byte[] {1}, true, true);
    ArgumentOutOfRangeException e = assertThrows(ArgumentOutOfRangeException.class, () -> reset(
        Arrays.asList(FactoryResetSettings.FACTORY_RESET_FILES, new OddSetting(42))));
    assertEquals("unknown factory reset setting 42", e.getMessage());
    assertEquals("5,42", Sim.lastArgument("Terminal::factory_reset"));
    assertTrue(SimServices.files(device).contains("clip.mp4"));
    assertEquals("0", upkeep("factory_resets"));
  }

  /** A list whose third element cannot be had. */
  static final class Failing extends AbstractList<Object> {
    @Override
    public Object get(int index) {
      if (index == 2) {
        throw new IllegalStateException("element " + index + " is gone");
      }
      return FactoryResetSettings.FACTORY_RESET_ALL;
    }

    @Override
    public int size() {
      return 4;
    }
  }

  @Test
  void aListThatCannotBeReadLeavesTheCoreUncalled() {
    Terminals.expectNull("null list", () -> reset(null));
    Terminals.expectNull("null list element",
        () -> reset(Arrays.asList(FactoryResetSettings.FACTORY_RESET_ALL, null)));
    NoSuchMethodError missing = assertThrows(NoSuchMethodError.class,
        () -> reset(Arrays.asList(FactoryResetSettings.FACTORY_RESET_ALL, "not a setting")));
    assertTrue(missing.getMessage().contains("swigValue"), missing.getMessage());
    IllegalStateException gone = assertThrows(IllegalStateException.class, () -> reset(new Failing()));
    assertEquals("element 2 is gone", gone.getMessage());
    assertEquals(0, Sim.callCount("Terminal::factory_reset"));
  }

  // --- hard reset, reboot, version -----------------------------------------------------------------

  @Test
  void aHardResetPassesItsFlagAndRestartsTheDevice() {
    SimServices.addFile(device, 1, 0, "kept.mp4".getBytes(), new byte[] {1}, true, true);
    SimServices.addFile(device, 1, 0, "waiting.mp4".getBytes(), new byte[] {1}, true, false);
    ruvo_java_nativeJNI.Terminal_hardReset(terminal, null, false);
    assertEquals("0", Sim.lastArgument("Terminal::hard_reset"));
    assertTrue(SimServices.files(device).contains("waiting.mp4"));
    ruvo_java_nativeJNI.Terminal_hardReset(terminal, null, true);
    assertEquals("1", Sim.lastArgument("Terminal::hard_reset"));
    assertEquals("1|0|kept.mp4|1|committed|newer\n", SimServices.files(device));
    assertEquals("2", upkeep("hard_resets"));
    assertEquals("2", upkeep("restarts"));
    // the terminal is still connected
    assertEquals(Terminals.SERIAL_NUMBER, ruvo_java_nativeJNI.Terminal_getSerialNumber(terminal, null));
  }

  @Test
  void aRebootEndsTheDistantSession() {
    ruvo_java_nativeJNI.Terminal_openDistantSession(terminal, null);
    assertEquals("1", upkeep("session"));
    ruvo_java_nativeJNI.Terminal_reboot(terminal, null);
    assertEquals("1", upkeep("restarts"));
    assertEquals("0", upkeep("session"));
    assertEquals("0", upkeep("hard_resets"));
  }

  @Test
  void retrievingTheVersionReadsTheDeviceAfresh() {
    ruvo_java_nativeJNI.Terminal_retrieveVersion(terminal, null);
    assertEquals("4.12 4.12.3", Sim.lastArgument("Terminal::retrieve_version"));
    SimTerminal.setNumber(device, "major_firmware_version", 5);
    SimTerminal.setText(device, "embedded_ruvo_version", "5.0.1".getBytes());
    ruvo_java_nativeJNI.Terminal_retrieveVersion(terminal, null);
    assertEquals("5.12 5.0.1", Sim.lastArgument("Terminal::retrieve_version"));
  }

  // --- time-out -------------------------------------------------------------------------------------

  @Test
  void theTimeOutIsCutToUnsigned32BitsAndReadBackNeverNegative() {
    long[][] cases = {{0, 0}, {5000, 5000}, {-1, 4294967295L}, {4294967295L, 4294967295L}, {4294967296L, 0},
        {4294967297L, 1}, {Long.MAX_VALUE, 4294967295L}, {Long.MIN_VALUE, 0}, {2147483648L, 2147483648L}};
    long unconnected = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    for (long[] c : cases) {
      for (long t : new long[] {terminal, unconnected}) {
        ruvo_java_nativeJNI.Terminal_setTimeoutInMs(t, null, c[0]);
        assertEquals(c[1], ruvo_java_nativeJNI.Terminal_getTimeoutInMs(t, null), "set " + c[0]);
      }
    }
    // each terminal keeps its own
    ruvo_java_nativeJNI.Terminal_setTimeoutInMs(terminal, null, 30000);
    ruvo_java_nativeJNI.Terminal_setTimeoutInMs(unconnected, null, 5000);
    assertEquals(30000, ruvo_java_nativeJNI.Terminal_getTimeoutInMs(terminal, null));
    assertTrue(SimTerminal.session(terminal).endsWith("timeout=30000"));
    ruvo_java_nativeJNI.delete_Terminal(unconnected);
  }

  // --- disk content ---------------------------------------------------------------------------------

  @Test
  void theRootListsTheFoldersAndAFolderItsCommittedFilesInOrder() {
    String[] folders = {"other", "images", "videos", "sounds", "languages", "diagnostics"};
    assertArrayEquals(folders, ruvo_java_nativeJNI.Terminal_getDiskContent(terminal, null, ""));
    assertArrayEquals(folders, ruvo_java_nativeJNI.Terminal_getDiskContent(terminal, null, "/"));
    assertArrayEquals(new String[0], ruvo_java_nativeJNI.Terminal_getDiskContent(terminal, null, "videos"));
    SimServices.addFile(device, 1, 0, "zeta.mp4".getBytes(), new byte[] {1}, true, true);
    SimServices.addFile(device, 1, 1, "alpha.mp4".getBytes(), new byte[] {1}, true, true);
    SimServices.addFile(device, 1, 0, "waiting.mp4".getBytes(), new byte[] {1}, true, false);
    SimServices.addFile(device, 1, 0, new byte[] {'c', 'u', 't', 0, 'x'}, new byte[] {1}, true, true);
    SimServices.addFile(device, 2, 0, "ok.wav".getBytes(), new byte[] {1}, true, true);
    assertArrayEquals(new String[] {"zeta.mp4", "alpha.mp4", "cut"},
        ruvo_java_nativeJNI.Terminal_getDiskContent(terminal, null, "videos"));
    assertArrayEquals(new String[] {"ok.wav"}, ruvo_java_nativeJNI.Terminal_getDiskContent(terminal, null, "sounds"));
    assertArrayEquals(new String[] {"diagnostic.txt"},
        ruvo_java_nativeJNI.Terminal_getDiskContent(terminal, null, "diagnostics"));
    // two calls give two arrays
    assertNotSame(ruvo_java_nativeJNI.Terminal_getDiskContent(terminal, null, ""),
        ruvo_java_nativeJNI.Terminal_getDiskContent(terminal, null, ""));
  }

  @Test
  void theFolderNameReachesTheCoreAsTheVirtualMachinesBytes() {
    for (String folder : new String[] {"v\u0000ideos", "\uD83D\uDE00", "caf\u00e9"}) {
      FileNotFoundException e = assertThrows(FileNotFoundException.class,
          () -> ruvo_java_nativeJNI.Terminal_getDiskContent(terminal, null, folder));
      assertArrayEquals(Terminals.modifiedUtf8(folder), SimServices.lastArgumentBytes("Terminal::get_disk_content"));
      assertEquals("no folder " + folder + " on the terminal", e.getMessage());
      assertEquals("disk", e.getIdentifier());
      assertEquals(5, e.getErrorCode());
    }
    long calls = Sim.callCount("Terminal::get_disk_content");
    Terminals.expectNull("null string", () -> ruvo_java_nativeJNI.Terminal_getDiskContent(terminal, null, null));
    assertEquals(calls, Sim.callCount("Terminal::get_disk_content"));
  }

  // --- software update ------------------------------------------------------------------------------

  @Test
  void anUpdateReturnsItsStepsAsANewStatusSet() {
    Object[][] cases = {
        {new byte[] {1, 2, 3}, 0, false, "3|0|0", List.of("format=0", "transfer=0", "install=0", "global=0"), 1, 0},
        {new byte[] {-1}, 2, true, "1|2|1",
            List.of("format=0", "transfer=0", "install=0", "reboot=0", "global=0"), 2, 1},
        {new byte[0], 1, false, "0|1|0", List.of("firmware=8", "global=3"), 2, 1},
        {new byte[] {1}, 99, true, "1|99|1", List.of("format=7", "global=3"), 2, 1},
        {new byte[] {1}, -1, true, "1|-1|1", List.of("format=7", "global=3"), 2, 1},
    };
    long sets = Sim.liveCount("Status_set");
    List<Long> handles = new ArrayList<>();
    for (Object[] c : cases) {
      long set = ruvo_java_nativeJNI.Terminal_updateSoftware(terminal, null, (byte[]) c[0], (int) c[1], (boolean) c[2]);
      assertEquals(c[3], Sim.lastArgument("Terminal::update_software"));
      assertEquals(c[4], Terminals.statuses(set), c[3].toString());
      assertEquals(String.valueOf(c[5]), upkeep("updates"), c[3].toString());
      assertEquals(String.valueOf(c[6]), upkeep("restarts"), c[3].toString());
      assertTrue(!handles.contains(set));
      handles.add(set);
    }
    assertEquals(sets + cases.length, Sim.liveCount("Status_set"));
    for (long set : handles) {
      ruvo_java_nativeJNI.delete_StatusSet(set);
    }
    assertEquals(sets, Sim.liveCount("Status_set"));
    Terminals.expectNull("null array",
        () -> ruvo_java_nativeJNI.Terminal_updateSoftware(terminal, null, null, 0, false));
    assertEquals(cases.length, Sim.callCount("Terminal::update_software"));
  }

  // --- special requests and cancellation ------------------------------------------------------------

  @Test
  void specialRequestsCarryTheirCodeCutAndTheirBytesBothWays() {
    Object[][] cases = {
        {1L, new byte[] {1, -1, -128}, new byte[] {1, -1, -128}},
        {2L, new byte[] {1, 2, (byte) 0x80}, new byte[] {(byte) 0x80, 2, 1}},
        {3L, new byte[5], new byte[] {0, 0, 0, 5}},
        {4L, new byte[] {9}, new byte[0]},
        {1L, new byte[0], new byte[0]},
        {(1L << 32) + 2, new byte[] {7, 8}, new byte[] {8, 7}},
    };
    for (Object[] c : cases) {
      byte[] payload = ((byte[]) c[1]).clone();
      byte[] answer = ruvo_java_nativeJNI.Terminal_specialRequest(terminal, null, (long) c[0], payload);
      assertArrayEquals((byte[]) c[2], answer, String.valueOf(c[0]));
      assertArrayEquals((byte[]) c[1], payload);
      assertNotSame(payload, answer);
      assertTrue(Sim.lastArgument("Terminal::special_request").startsWith(((long) c[0] & 0xFFFFFFFFL) + "|"));
    }
    for (long code : new long[] {-1, 0, 5, (1L << 32) + 5}) {
      CommandNotImplementedException e = assertThrows(CommandNotImplementedException.class,
          () -> ruvo_java_nativeJNI.Terminal_specialRequest(terminal, null, code, new byte[] {1}));
      assertEquals("special request " + (code & 0xFFFFFFFFL) + " is not implemented", e.getMessage());
      assertEquals("special_request", e.getIdentifier());
      assertEquals(7, e.getErrorCode());
    }
    long calls = Sim.callCount("Terminal::special_request");
    Terminals.expectNull("null array", () -> ruvo_java_nativeJNI.Terminal_specialRequest(terminal, null, 1, null));
    assertEquals(calls, Sim.callCount("Terminal::special_request"));
  }

  @Test
  void cancellingWithNothingInProgressChangesNothing() {
    long unconnected = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    ruvo_java_nativeJNI.Terminal_cancelOperation(unconnected, null);
    ruvo_java_nativeJNI.Terminal_cancelOperation(terminal, null);
    assertEquals(2, Sim.callCount("Terminal::cancel_operation"));
    // a cancellation asked before an operation does not stop the next one
    long file = FileTransferTest.videoFile("after.mp4", new byte[3000]);
    ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, file, null);
    assertTrue(SimServices.files(device).contains("after.mp4|3000|waiting"));
    ruvo_java_nativeJNI.delete_FileDetails(file);
    ruvo_java_nativeJNI.delete_Terminal(unconnected);
    assertNotEquals(0, Sim.callCount("Terminal::upload_file"));
  }
}
