package velkor.ruvo.tests.userinterface;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.FileNotFoundException;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.OperationTimeoutException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimUserInterface;

class UserInterfaceTest {
  private static final int NUMERIC = 0;
  private static final int ALPHANUMERIC = 1;
  private static final int PASSWORD = 2;
  private static final int BMP = 0;
  private static final int JPEG = 1;
  private static final int PNG = 2;

  private Services s;

  @BeforeEach
  void connect() {
    s = Services.fresh();
  }

  @AfterEach
  void close() {
    s.close();
  }

  // --- screens and texts -------------------------------------------------------------------------

  @Test
  void displayScreenPassesTheLowThirtyTwoBits() {
    ruvo_java_nativeJNI.UserInterface_displayScreen(s.ui, null, 1L << 32, (1L << 32) + 7, -1, "Hello \u00e9");
    assertEquals("screen|0|7|4294967295|Hello \u00e9", SimUserInterface.shown(s.device));
    assertEquals("screen|0|7|4294967295|Hello \u00e9", Sim.lastArgument("User_interface::display_screen"));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.UserInterface_displayScreen(s.ui, null, 1, 2, 3, null));
    assertEquals(1, Sim.callCount("User_interface::display_screen"));
  }

  @Test
  void displayTextSharesItsOptionsAndKeepsNoShare() {
    long before = Sim.liveCount("Display_text_optional");
    long options = ruvo_java_nativeJNI.new_DisplayTextOptional();
    ruvo_java_nativeJNI.DisplayTextOptional_setBackgroundColor(options, null, 0xFF0000);
    ruvo_java_nativeJNI.DisplayTextOptional_setFontSize(options, null, 12);
    ruvo_java_nativeJNI.UserInterface_displayText(s.ui, null, 1, 2, (1L << 32) + 3, "Hi", options, null);
    String shown = SimUserInterface.shown(s.device);
    assertTrue(shown.startsWith("text|1|2|3|Hi|16711680/-/12/uses="), shown);

    Expect.nullPointer("null string",
        () -> ruvo_java_nativeJNI.UserInterface_displayText(s.ui, null, 1, 2, 3, null, options, null));
    Expect.coreFault("User_interface::display_text", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.UserInterface_displayText(s.ui, null, 1, 2, 3, "x", options, null));
    assertEquals(2, Sim.callCount("User_interface::display_text"));

    // The core kept no share: freeing the Java holder frees the options.
    ruvo_java_nativeJNI.delete_DisplayTextOptional(options);
    assertEquals(before, Sim.liveCount("Display_text_optional"));

    ruvo_java_nativeJNI.UserInterface_displayText(s.ui, null, 4, 5, 6, "", 0, null);
    assertEquals("text|4|5|6||default", SimUserInterface.shown(s.device));
  }

  // --- keys and keypad ---------------------------------------------------------------------------

  @Test
  void readKeyFailsAtOnceWithoutKeys() {
    OperationTimeoutException e = assertThrows(OperationTimeoutException.class,
        () -> ruvo_java_nativeJNI.UserInterface_readKey(s.ui, null, "", 30000));
    assertEquals("no key pressed", e.getMessage());
  }

  @Test
  void readKeyTakesThePressedKeysInOrder() {
    SimUserInterface.pressKeys(s.device, "a5#7");
    assertEquals("a", ruvo_java_nativeJNI.UserInterface_readKey(s.ui, null, "", 1L << 32));
    assertEquals("|0", Sim.lastArgument("User_interface::read_key"));
    assertEquals("#", ruvo_java_nativeJNI.UserInterface_readKey(s.ui, null, "#*", -1));
    assertEquals("#*|4294967295", Sim.lastArgument("User_interface::read_key"));
    assertEquals("7", SimUserInterface.pendingKeys(s.device));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.UserInterface_readKey(s.ui, null, null, 0));
    assertEquals(2, Sim.callCount("User_interface::read_key"));
    assertEquals("7", SimUserInterface.pendingKeys(s.device));
    Expect.coreFault("User_interface::read_key", "Operation_timeout_exception", OperationTimeoutException.class,
        () -> ruvo_java_nativeJNI.UserInterface_readKey(s.ui, null, "", 0));
  }

  @Test
  void readKeypadReturnsANewEntryEachTime() {
    long before = Sim.liveCount("Keypad_input");
    long optionsBefore = Sim.liveCount("Read_keypad_optional");
    long options = ruvo_java_nativeJNI.new_ReadKeypadOptional();
    ruvo_java_nativeJNI.ReadKeypadOptional_setTextLine1(options, null, "Enter PIN");
    SimUserInterface.pressKeys(s.device, "12a3#hello#");

    long first = ruvo_java_nativeJNI.UserInterface_readKeypad(s.ui, null, (1L << 32) + 9, NUMERIC, options, null);
    assertTrue(Sim.lastArgument("User_interface::read_keypad").startsWith("9|0|Enter PIN///uses="));
    long second = ruvo_java_nativeJNI.UserInterface_readKeypad(s.ui, null, 0, ALPHANUMERIC, 0, null);
    assertEquals("0|1|default", Sim.lastArgument("User_interface::read_keypad"));
    assertNotEquals(first, second);
    assertEquals("123", ruvo_java_nativeJNI.KeypadInput_getInputText(first, null));
    assertEquals("hello", ruvo_java_nativeJNI.KeypadInput_getInputText(second, null));
    ruvo_java_nativeJNI.KeypadInput_setInputText(second, null, "changed");
    assertEquals("changed", ruvo_java_nativeJNI.KeypadInput_getInputText(second, null));
    assertEquals(before + 2, Sim.liveCount("Keypad_input"));

    // Nothing left to read: fails at once and leaves no entry allocated.
    assertThrows(OperationTimeoutException.class,
        () -> ruvo_java_nativeJNI.UserInterface_readKeypad(s.ui, null, 0, NUMERIC, options, null));
    SimUserInterface.pressKeys(s.device, "1#");
    Expect.coreFault("User_interface::read_keypad", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.UserInterface_readKeypad(s.ui, null, 0, NUMERIC, options, null));
    assertEquals(before + 2, Sim.liveCount("Keypad_input"));

    ruvo_java_nativeJNI.delete_KeypadInput(first);
    ruvo_java_nativeJNI.delete_KeypadInput(second);
    assertEquals(before, Sim.liveCount("Keypad_input"));
    ruvo_java_nativeJNI.delete_ReadKeypadOptional(options);
    assertEquals(optionsBefore, Sim.liveCount("Read_keypad_optional"));
  }

  @Test
  void passwordEntryIsNeverRecorded() {
    SimUserInterface.pressKeys(s.device, "s3cr3t#");
    long entry = ruvo_java_nativeJNI.UserInterface_readKeypad(s.ui, null, 0, PASSWORD, 0, null);
    assertEquals("s3cr3t", ruvo_java_nativeJNI.KeypadInput_getInputText(entry, null));
    assertFalse(Sim.lastArgument("User_interface::read_keypad").contains("s3cr3t"));
    assertEquals("0|2|default", Sim.lastArgument("User_interface::read_keypad"));
    ruvo_java_nativeJNI.delete_KeypadInput(entry);
  }

  @Test
  void unknownKeyboardIsRefused() {
    SimUserInterface.pressKeys(s.device, "1#");
    assertThrows(ArgumentOutOfRangeException.class,
        () -> ruvo_java_nativeJNI.UserInterface_readKeypad(s.ui, null, 0, 9, 0, null));
    assertEquals("1#", SimUserInterface.pendingKeys(s.device));
  }

  // --- language files ----------------------------------------------------------------------------

  @Test
  void languageFilesAreUploadedNamedReadAndErased() {
    assertEquals("English", ruvo_java_nativeJNI.UserInterface_readLanguageName(s.ui, null, 0));
    byte[] german = Services.bytes("Deutsch\nOK=Gut\n");
    ruvo_java_nativeJNI.UserInterface_uploadLanguageFile(s.ui, null, german);
    assertEquals("Deutsch", ruvo_java_nativeJNI.UserInterface_readLanguageName(s.ui, null, 1));
    assertEquals("English", ruvo_java_nativeJNI.UserInterface_readLanguageName(s.ui, null, 1L << 32));
    assertArrayEquals(german, ruvo_java_nativeJNI.UserInterface_readLanguageFile(s.ui, null, "Deutsch"));

    byte[] newer = Services.bytes("Deutsch\nOK=Ja\n");
    ruvo_java_nativeJNI.UserInterface_uploadLanguageFile(s.ui, null, newer);
    assertEquals(2, SimUserInterface.languageFileCount(s.device));
    assertArrayEquals(newer, ruvo_java_nativeJNI.UserInterface_readLanguageFile(s.ui, null, "Deutsch"));

    ruvo_java_nativeJNI.UserInterface_eraseLanguageFile(s.ui, null, "English");
    assertEquals("Deutsch", ruvo_java_nativeJNI.UserInterface_readLanguageName(s.ui, null, 0));
    FileNotFoundException e = assertThrows(FileNotFoundException.class,
        () -> ruvo_java_nativeJNI.UserInterface_eraseLanguageFile(s.ui, null, "English"));
    assertEquals("no language file English", e.getMessage());
    assertThrows(FileNotFoundException.class,
        () -> ruvo_java_nativeJNI.UserInterface_readLanguageFile(s.ui, null, "English"));
    assertThrows(ArgumentOutOfRangeException.class,
        () -> ruvo_java_nativeJNI.UserInterface_readLanguageName(s.ui, null, 1));
  }

  @Test
  void languageNamesAreKeysOfTheDeviceNeverHostPaths() {
    byte[] file = Services.bytes("/etc/hostname\nOK=OK\n");
    ruvo_java_nativeJNI.UserInterface_uploadLanguageFile(s.ui, null, file);
    assertArrayEquals(file, ruvo_java_nativeJNI.UserInterface_readLanguageFile(s.ui, null, "/etc/hostname"));
    assertThrows(FileNotFoundException.class,
        () -> ruvo_java_nativeJNI.UserInterface_readLanguageFile(s.ui, null, "/etc/passwd"));
    assertThrows(FileNotFoundException.class,
        () -> ruvo_java_nativeJNI.UserInterface_eraseLanguageFile(s.ui, null, "../../tmp"));
  }

  @Test
  void malformedLanguageFilesAreRefused() {
    for (String content : new String[] {"", "no name line", "\nOK=OK\n"}) {
      assertThrows(InvalidEntryException.class,
          () -> ruvo_java_nativeJNI.UserInterface_uploadLanguageFile(s.ui, null, Services.bytes(content)));
      assertEquals(Integer.toString(content.length()), Sim.lastArgument("User_interface::upload_language_file"));
    }
    assertEquals(1, SimUserInterface.languageFileCount(s.device));
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.UserInterface_uploadLanguageFile(s.ui, null, null));
    assertEquals(3, Sim.callCount("User_interface::upload_language_file"));
  }

  @Test
  void languageNullsAndEdgesOfResults() {
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.UserInterface_readLanguageFile(s.ui, null, null));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.UserInterface_eraseLanguageFile(s.ui, null, null));
    assertEquals(0, Sim.callCount("User_interface::read_language_file")
        + Sim.callCount("User_interface::erase_language_file"));

    SimUserInterface.putLanguageFile(s.device, Services.bytes("Empty"), new byte[0]);
    byte[] empty = ruvo_java_nativeJNI.UserInterface_readLanguageFile(s.ui, null, "Empty");
    assertNotNull(empty);
    assertEquals(0, empty.length);

    SimUserInterface.putLanguageFile(s.device, new byte[] {'a', 'b', 0, 'c', 'd'}, Services.bytes("x"));
    assertEquals("ab", ruvo_java_nativeJNI.UserInterface_readLanguageName(s.ui, null, 2));

    SimUserInterface.putLanguageFile(s.device, Services.modifiedUtf8("Fran\u00e7ais \ud83d\ude00"), new byte[] {1});
    assertEquals("Fran\u00e7ais \ud83d\ude00", ruvo_java_nativeJNI.UserInterface_readLanguageName(s.ui, null, 3));
    assertArrayEquals(new byte[] {1},
        ruvo_java_nativeJNI.UserInterface_readLanguageFile(s.ui, null, "Fran\u00e7ais \ud83d\ude00"));

    Expect.coreFault("User_interface::read_language_file", "File_not_found_exception", FileNotFoundException.class,
        () -> ruvo_java_nativeJNI.UserInterface_readLanguageFile(s.ui, null, "English"));
    Expect.coreFault("User_interface::read_language_name", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.UserInterface_readLanguageName(s.ui, null, 0));
    Expect.coreFault("User_interface::erase_language_file", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.UserInterface_eraseLanguageFile(s.ui, null, "English"));
    Expect.coreFault("User_interface::upload_language_file", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.UserInterface_uploadLanguageFile(s.ui, null, Services.bytes("Dansk\n")));
    assertEquals(4, SimUserInterface.languageFileCount(s.device));
  }

  // --- images ------------------------------------------------------------------------------------

  @Test
  void capturedImagesCarryTheirFormatsSignature() {
    byte[] jpeg = ruvo_java_nativeJNI.UserInterface_captureImage(s.ui, null, 0, JPEG);
    assertArrayEquals(new byte[] {(byte) 0xFF, (byte) 0xD8}, Arrays.copyOf(jpeg, 2));
    assertArrayEquals(new byte[] {(byte) 0xFF, (byte) 0xD9}, Arrays.copyOfRange(jpeg, jpeg.length - 2, jpeg.length));
    byte[] png = ruvo_java_nativeJNI.UserInterface_captureImage(s.ui, null, 1, PNG);
    assertArrayEquals(new byte[] {(byte) 0x89, 'P', 'N', 'G'}, Arrays.copyOf(png, 4));
    byte[] bmp = ruvo_java_nativeJNI.UserInterface_captureImage(s.ui, null, 2, BMP);
    assertArrayEquals(new byte[] {'B', 'M'}, Arrays.copyOf(bmp, 2));
    assertEquals("2|0", Sim.lastArgument("User_interface::capture_image"));
    byte[] again = ruvo_java_nativeJNI.UserInterface_captureImage(s.ui, null, 2, BMP);
    assertFalse(Arrays.equals(bmp, again));

    assertThrows(ArgumentOutOfRangeException.class,
        () -> ruvo_java_nativeJNI.UserInterface_captureImage(s.ui, null, 7, BMP));
    assertThrows(ArgumentOutOfRangeException.class,
        () -> ruvo_java_nativeJNI.UserInterface_captureImage(s.ui, null, 0, -1));
    Expect.coreFault("User_interface::capture_image", "Command_exception", CommandException.class,
        () -> ruvo_java_nativeJNI.UserInterface_captureImage(s.ui, null, 0, JPEG));
  }

  // --- the service itself ------------------------------------------------------------------------

  @Test
  void serviceNeedsAConnectedTerminalAndOutlivesIt() {
    long idle = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    assertThrows(NotConnectedException.class, () -> ruvo_java_nativeJNI.Terminal_createUserInterface(idle, null));
    ruvo_java_nativeJNI.delete_Terminal(idle);

    long before = Sim.liveCount("User_interface");
    long terminal = Services.connected();
    long ui = ruvo_java_nativeJNI.Terminal_createUserInterface(terminal, null);
    assertEquals(before + 1, Sim.liveCount("User_interface"));
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    ruvo_java_nativeJNI.UserInterface_displayScreen(ui, null, 1, 0, 0, "still here");
    assertEquals("screen|1|0|0|still here", SimUserInterface.shown(s.device));
    ruvo_java_nativeJNI.delete_UserInterface(ui);
    ruvo_java_nativeJNI.delete_UserInterface(0);
    assertEquals(before, Sim.liveCount("User_interface"));
  }

  @Test
  void zeroSelfIsRefusedWithoutCoreCall() {
    Expect.nullPointer("velkor::ruvo::User_interface receiver is null",
        () -> ruvo_java_nativeJNI.UserInterface_readKey(0, null, "", 0));
    Expect.nullPointer("velkor::ruvo::User_interface receiver is null",
        () -> ruvo_java_nativeJNI.UserInterface_captureImage(0, null, 0, 0));
    assertEquals(0, Sim.callCount("User_interface::read_key") + Sim.callCount("User_interface::capture_image"));
  }
}
