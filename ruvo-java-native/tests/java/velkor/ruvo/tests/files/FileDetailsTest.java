package velkor.ruvo.tests.files;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.FileDetails;
import velkor.ruvo.api.VexaFileDetails;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimFiles;
import velkor.ruvo.testing.Expect;

/** File details of both families, their holders and the upcast that shares one object. */
class FileDetailsTest {
  private static final int OLDER_FAMILY = 1;
  private static final int NEWER_FAMILY = 2;
  private static final int[] ENUM_VALUES = {0, 1, 5, -1, 1000, Integer.MIN_VALUE, Integer.MAX_VALUE};

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @Test
  void plainFileDetailsCarryNameTypeAndDataOfTheOlderFamily() {
    long before = Sim.liveCount("File_details");
    long empty = ruvo_java_nativeJNI.new_FileDetails__SWIG_0();
    assertEquals("", ruvo_java_nativeJNI.FileDetails_getName(empty, null));
    assertEquals(0, ruvo_java_nativeJNI.FileDetails_getFileType(empty, null));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.FileDetails_getData(empty, null));
    assertEquals(OLDER_FAMILY, ruvo_java_nativeJNI.FileDetails_getFileDetailsType(empty, null));

    long file = ruvo_java_nativeJNI.new_FileDetails__SWIG_1("welcome.mp4", 2);
    assertEquals("welcome.mp4|2", Sim.lastArgument("File_details::File_details"));
    assertEquals("welcome.mp4", ruvo_java_nativeJNI.FileDetails_getName(file, null));
    assertEquals(2, ruvo_java_nativeJNI.FileDetails_getFileType(file, null));
    assertEquals(OLDER_FAMILY, ruvo_java_nativeJNI.FileDetails_getFileDetailsType(file, null));
    ruvo_java_nativeJNI.FileDetails_setName(file, null, "other.wav");
    assertEquals("other.wav", ruvo_java_nativeJNI.FileDetails_getName(file, null));

    ruvo_java_nativeJNI.delete_FileDetails(empty);
    ruvo_java_nativeJNI.delete_FileDetails(file);
    ruvo_java_nativeJNI.delete_FileDetails(0);
    assertEquals(before, Sim.liveCount("File_details"));
  }

  @Test
  void fileTypesPassEveryIntUnchanged() {
    long file = ruvo_java_nativeJNI.new_FileDetails__SWIG_0();
    for (int value : ENUM_VALUES) {
      ruvo_java_nativeJNI.FileDetails_setFileType(file, null, value);
      assertEquals(Integer.toString(value), Sim.lastArgument("File_details::set_file_type"));
      assertEquals(value, ruvo_java_nativeJNI.FileDetails_getFileType(file, null));
      long made = ruvo_java_nativeJNI.new_FileDetails__SWIG_1("n", value);
      assertEquals(value, ruvo_java_nativeJNI.FileDetails_getFileType(made, null));
      ruvo_java_nativeJNI.delete_FileDetails(made);
    }
    ruvo_java_nativeJNI.delete_FileDetails(file);
  }

  @Test
  void dataSurvivesBothWaysAsCopies() {
    long file = ruvo_java_nativeJNI.new_FileDetails__SWIG_0();
    byte[] all = new byte[256];
    for (int i = 0; i < all.length; i++) {
      all[i] = (byte) (i - 128);
    }
    ruvo_java_nativeJNI.FileDetails_setData(file, null, all);
    assertEquals("256", Sim.lastArgument("File_details::set_data"));
    all[0] = 0;
    byte[] back = ruvo_java_nativeJNI.FileDetails_getData(file, null);
    assertEquals(-128, back[0]);
    assertEquals(127, back[255]);
    back[1] = 0;
    assertEquals(-127, ruvo_java_nativeJNI.FileDetails_getData(file, null)[1]);
    ruvo_java_nativeJNI.FileDetails_setData(file, null, new byte[0]);
    assertEquals("0", Sim.lastArgument("File_details::set_data"));
    assertArrayEquals(new byte[0], ruvo_java_nativeJNI.FileDetails_getData(file, null));
    ruvo_java_nativeJNI.delete_FileDetails(file);
  }

  @Test
  void namesPassAsModifiedUtf8AndStopAtACoreZeroByte() {
    String name = "f\u00EEchier\u0000\uD83C\uDFB5.wav";
    long file = ruvo_java_nativeJNI.new_FileDetails__SWIG_1(name, 3);
    assertEquals(name, ruvo_java_nativeJNI.FileDetails_getName(file, null));
    ruvo_java_nativeJNI.FileDetails_setName(file, null, "");
    assertEquals("", ruvo_java_nativeJNI.FileDetails_getName(file, null));
    SimFiles.setRawFileName(file, new byte[] {'a', 0, 'b'});
    assertEquals("a", ruvo_java_nativeJNI.FileDetails_getName(file, null));
    ruvo_java_nativeJNI.delete_FileDetails(file);
  }

  @Test
  void nullArgumentsAreRefusedBeforeTheCore() {
    long before = Sim.liveCount("File_details");
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_FileDetails__SWIG_1(null, 1));
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.new_VexaFileDetails__SWIG_1(null, 1, 2, 3));
    assertEquals(0, Sim.callCount("File_details::File_details"));
    assertEquals(before, Sim.liveCount("File_details"));

    long file = ruvo_java_nativeJNI.new_FileDetails__SWIG_1("keep", 1);
    ruvo_java_nativeJNI.FileDetails_setData(file, null, new byte[] {7});
    Expect.nullPointer("null string", () -> ruvo_java_nativeJNI.FileDetails_setName(file, null, null));
    Expect.nullPointer("null array", () -> ruvo_java_nativeJNI.FileDetails_setData(file, null, null));
    assertEquals(0, Sim.callCount("File_details::set_name"));
    assertEquals("keep", ruvo_java_nativeJNI.FileDetails_getName(file, null));
    assertArrayEquals(new byte[] {7}, ruvo_java_nativeJNI.FileDetails_getData(file, null));
    Expect.nullPointer("velkor::ruvo::File_details receiver is null",
        () -> ruvo_java_nativeJNI.FileDetails_getName(0, null));
    Expect.nullPointer("velkor::ruvo::Vexa_file_details receiver is null",
        () -> ruvo_java_nativeJNI.VexaFileDetails_getAction(0, null));
    ruvo_java_nativeJNI.delete_FileDetails(file);
  }

  @Test
  void newerFamilyDetailsKeepTheOrderOfTheirConstructorValues() {
    long vexa = ruvo_java_nativeJNI.new_VexaFileDetails__SWIG_1("bg.png", 1, 2, 3);
    assertEquals("bg.png|1|2|3", Sim.lastArgument("Vexa_file_details::Vexa_file_details"));
    assertEquals(2, ruvo_java_nativeJNI.VexaFileDetails_getSubType(vexa, null));
    assertEquals(3, ruvo_java_nativeJNI.VexaFileDetails_getAction(vexa, null));
    long base = ruvo_java_nativeJNI.VexaFileDetails_SWIGSmartPtrUpcast(vexa);
    assertEquals("bg.png", ruvo_java_nativeJNI.FileDetails_getName(base, null));
    assertEquals(1, ruvo_java_nativeJNI.FileDetails_getFileType(base, null));
    assertEquals(NEWER_FAMILY, ruvo_java_nativeJNI.FileDetails_getFileDetailsType(base, null));
    for (int value : ENUM_VALUES) {
      ruvo_java_nativeJNI.VexaFileDetails_setSubType(vexa, null, value);
      ruvo_java_nativeJNI.VexaFileDetails_setAction(vexa, null, ~value);
      assertEquals(Integer.toString(value), Sim.lastArgument("Vexa_file_details::set_sub_type"));
      assertEquals(Integer.toString(~value), Sim.lastArgument("Vexa_file_details::set_action"));
      assertEquals(value, ruvo_java_nativeJNI.VexaFileDetails_getSubType(vexa, null));
      assertEquals(~value, ruvo_java_nativeJNI.VexaFileDetails_getAction(vexa, null));
    }
    ruvo_java_nativeJNI.delete_FileDetails(base);
    ruvo_java_nativeJNI.delete_VexaFileDetails(vexa);

    long plain = ruvo_java_nativeJNI.new_VexaFileDetails__SWIG_0();
    long plainBase = ruvo_java_nativeJNI.VexaFileDetails_SWIGSmartPtrUpcast(plain);
    assertEquals(NEWER_FAMILY, ruvo_java_nativeJNI.FileDetails_getFileDetailsType(plainBase, null));
    assertEquals(0, ruvo_java_nativeJNI.VexaFileDetails_getSubType(plain, null));
    assertEquals(0, ruvo_java_nativeJNI.VexaFileDetails_getAction(plain, null));
    ruvo_java_nativeJNI.delete_FileDetails(plainBase);
    ruvo_java_nativeJNI.delete_VexaFileDetails(plain);
  }

  @Test
  void upcastHoldersShareOneObjectThatGoesWithTheLastHolder() {
    long before = Sim.liveCount("Vexa_file_details");
    assertEquals(0, ruvo_java_nativeJNI.VexaFileDetails_SWIGSmartPtrUpcast(0));
    long vexa = ruvo_java_nativeJNI.new_VexaFileDetails__SWIG_1("a.bin", 5, 0, 1);
    assertEquals(1, SimFiles.fileDetailsUseCount(vexa));
    long base1 = ruvo_java_nativeJNI.VexaFileDetails_SWIGSmartPtrUpcast(vexa);
    long base2 = ruvo_java_nativeJNI.VexaFileDetails_SWIGSmartPtrUpcast(vexa);
    assertNotEquals(0, base1);
    assertNotEquals(vexa, base1);
    assertNotEquals(base1, base2);
    assertEquals(3, SimFiles.fileDetailsUseCount(vexa));

    ruvo_java_nativeJNI.FileDetails_setData(base1, null, new byte[] {1, 2, 3});
    ruvo_java_nativeJNI.delete_VexaFileDetails(vexa);
    assertEquals(before + 1, Sim.liveCount("Vexa_file_details"));
    assertEquals("a.bin", ruvo_java_nativeJNI.FileDetails_getName(base2, null));
    assertEquals(5, ruvo_java_nativeJNI.FileDetails_getFileType(base2, null));
    assertArrayEquals(new byte[] {1, 2, 3}, ruvo_java_nativeJNI.FileDetails_getData(base2, null));
    ruvo_java_nativeJNI.delete_FileDetails(base2);
    assertEquals(1, SimFiles.fileDetailsUseCount(base1));
    ruvo_java_nativeJNI.delete_FileDetails(base1);
    assertEquals(before, Sim.liveCount("Vexa_file_details"));
  }

  @Test
  void javaProxyOfTheNewerFamilyOwnsItsHolderAndItsBaseHolder() {
    long before = Sim.liveCount("Vexa_file_details");
    long handle = ruvo_java_nativeJNI.new_VexaFileDetails__SWIG_1("x", 1, 1, 1);
    VexaFileDetails owned = new VexaFileDetails(handle, true);
    assertEquals(handle, VexaFileDetails.getCPtr(owned));
    long base = FileDetails.getCPtr(owned);
    assertNotEquals(0, base);
    assertNotEquals(handle, base);
    assertEquals("x", ruvo_java_nativeJNI.FileDetails_getName(base, null));
    assertEquals(2, SimFiles.fileDetailsUseCount(handle));
    owned.delete();
    owned.delete();
    assertEquals(0, VexaFileDetails.getCPtr(owned));
    assertEquals(0, FileDetails.getCPtr(owned));
    assertEquals(before, Sim.liveCount("Vexa_file_details"));

    long kept = ruvo_java_nativeJNI.new_VexaFileDetails__SWIG_0();
    VexaFileDetails borrowed = new VexaFileDetails(kept, false);
    borrowed.delete();
    assertEquals(1, SimFiles.fileDetailsUseCount(kept));
    ruvo_java_nativeJNI.delete_VexaFileDetails(kept);
    assertEquals(before, Sim.liveCount("Vexa_file_details"));

    FileDetails none = new VexaFileDetails(0, true);
    assertEquals(0, FileDetails.getCPtr(none));
    none.delete();
  }

  @Test
  void coreFailuresGiveTheNullValueAndLeakNothing() {
    long before = Sim.liveCount("File_details");
    Expect.coreFault("File_details::File_details", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.new_FileDetails__SWIG_1("n", 1));
    Expect.allocationFailure("File_details::File_details", () -> ruvo_java_nativeJNI.new_FileDetails__SWIG_0());
    Expect.coreFault("Vexa_file_details::Vexa_file_details", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.new_VexaFileDetails__SWIG_1("n", 1, 2, 3));
    Expect.allocationFailure("Vexa_file_details::Vexa_file_details",
        () -> ruvo_java_nativeJNI.new_VexaFileDetails__SWIG_0());
    assertEquals(before, Sim.liveCount("File_details"));

    long vexa = ruvo_java_nativeJNI.new_VexaFileDetails__SWIG_1("n", 1, 2, 3);
    long base = ruvo_java_nativeJNI.VexaFileDetails_SWIGSmartPtrUpcast(vexa);
    String[] operations = {"File_details::get_name", "File_details::set_name", "File_details::get_data",
        "File_details::set_data", "File_details::get_type", "File_details::get_file_type",
        "File_details::set_file_type", "Vexa_file_details::get_action", "Vexa_file_details::set_action",
        "Vexa_file_details::get_sub_type", "Vexa_file_details::set_sub_type"};
    Runnable[] calls = {
        () -> ruvo_java_nativeJNI.FileDetails_getName(base, null),
        () -> ruvo_java_nativeJNI.FileDetails_setName(base, null, "m"),
        () -> ruvo_java_nativeJNI.FileDetails_getData(base, null),
        () -> ruvo_java_nativeJNI.FileDetails_setData(base, null, new byte[] {1}),
        () -> ruvo_java_nativeJNI.FileDetails_getFileDetailsType(base, null),
        () -> ruvo_java_nativeJNI.FileDetails_getFileType(base, null),
        () -> ruvo_java_nativeJNI.FileDetails_setFileType(base, null, 4),
        () -> ruvo_java_nativeJNI.VexaFileDetails_getAction(vexa, null),
        () -> ruvo_java_nativeJNI.VexaFileDetails_setAction(vexa, null, 9),
        () -> ruvo_java_nativeJNI.VexaFileDetails_getSubType(vexa, null),
        () -> ruvo_java_nativeJNI.VexaFileDetails_setSubType(vexa, null, 9)};
    for (int i = 0; i < calls.length; i++) {
      Expect.coreFault(operations[i], "Database_exception", velkor.ruvo.api.DatabaseException.class, calls[i]::run);
    }
    assertEquals("n", ruvo_java_nativeJNI.FileDetails_getName(base, null));
    assertEquals(1, ruvo_java_nativeJNI.FileDetails_getFileType(base, null));
    assertEquals(3, ruvo_java_nativeJNI.VexaFileDetails_getAction(vexa, null));
    assertEquals(2, ruvo_java_nativeJNI.VexaFileDetails_getSubType(vexa, null));
    ruvo_java_nativeJNI.delete_VexaFileDetails(vexa);
    ruvo_java_nativeJNI.delete_FileDetails(base);
    assertEquals(before, Sim.liveCount("File_details"));
  }
}
