package velkor.ruvo.tests.reduced;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;

/**
 * Runs against a Java side where DatabaseException is missing, CommandException lacks its
 * (message, identifier, code) constructor and EncoderException's constructor throws.
 */
class MissingJavaClassesTest {
  private long status;

  @BeforeEach
  void setUp() {
    Sim.reset();
    status = ruvo_java_nativeJNI.new_Status__SWIG_1("id", 0);
  }

  @AfterEach
  void tearDown() {
    ruvo_java_nativeJNI.delete_Status(status);
  }

  @ParameterizedTest
  @CsvSource({
    "Database_exception, java.lang.NoClassDefFoundError, velkor.ruvo.api.DatabaseException not found",
    "Command_exception, java.lang.NoSuchMethodException, Invalid constructor for CommandException",
    "Encoder_exception, java.lang.Exception, Unable to create a new EncoderException",
  })
  void aJavaSideThatCannotBeUsedIsReported(String coreClass, String javaClass, String text) {
    Sim.armFault("Status::GetValue", coreClass, "secret detail", "T-1", 3);
    Throwable t = assertThrows(Throwable.class, () -> ruvo_java_nativeJNI.Status_getValue(status, null));
    assertEquals(javaClass, t.getClass().getName());
    assertEquals(text, t.getMessage());
    // the native still works afterwards: nothing was cached
    assertEquals(0, ruvo_java_nativeJNI.Status_getValue(status, null));
  }

  @ParameterizedTest
  @CsvSource({"Database_exception", "Command_exception"})
  void everyTranslationLooksTheClassUpAgain(String coreClass) {
    for (int i = 0; i < 2; i++) {
      Sim.armFault("Status::is_error", coreClass, "m", "i", 1);
      Throwable t = assertThrows(Throwable.class, () -> ruvo_java_nativeJNI.Status_isError(status, null));
      assertSame(coreClass.startsWith("Database") ? NoClassDefFoundError.class : NoSuchMethodException.class,
          t.getClass());
    }
  }
}
