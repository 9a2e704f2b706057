package velkor.ruvo.tests.databaseproxy;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;

import java.io.ByteArrayOutputStream;
import java.nio.charset.StandardCharsets;
import java.util.List;
import java.util.function.BiConsumer;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.DatabaseException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimDatabaseProxy;
import velkor.ruvo.testing.SimServices;

/**
 * Removing users by identifier, and the String[] argument that removing users and reading or
 * removing dynamic messages share.
 */
class RemovingUsersTest extends Users {
  /** A native taking a String[] and the core operation that receives it. */
  record Taker(String operation, BiConsumer<Long, String[]> call) {
  }

  private static final List<Taker> TAKERS = List.of(
      new Taker("Database_proxy::remove_users",
          (p, ids) -> {
            long report = ruvo_java_nativeJNI.DatabaseProxy_removeUsers(p, null, ids);
            if (report != 0) {
              ruvo_java_nativeJNI.delete_StatusSet(report);
            }
          }),
      new Taker("Database_proxy::retrieve_dynamic_messages",
          (p, ids) -> ruvo_java_nativeJNI.DatabaseProxy_retrieveDynamicMessages(p, null, ids)),
      new Taker("Database_proxy::remove_dynamic_messages",
          (p, ids) -> ruvo_java_nativeJNI.DatabaseProxy_removeDynamicMessages(p, null, ids)));

  /** How the core receives a list: "count:first|second". */
  private static byte[] received(String... ids) {
    ByteArrayOutputStream out = new ByteArrayOutputStream();
    out.writeBytes((ids.length + ":").getBytes(StandardCharsets.US_ASCII));
    for (int i = 0; i < ids.length; i++) {
      if (i > 0) {
        out.write('|');
      }
      out.writeBytes(modifiedUtf8(ids[i]));
    }
    return out.toByteArray();
  }

  /** The bytes the virtual machine hands native code for a string. */
  private static byte[] modifiedUtf8(String text) {
    ByteArrayOutputStream out = new ByteArrayOutputStream();
    try {
      new java.io.DataOutputStream(out).writeUTF(text);
    } catch (java.io.IOException e) {
      throw new AssertionError(e);
    }
    byte[] framed = out.toByteArray();
    return java.util.Arrays.copyOfRange(framed, 2, framed.length);
  }

  @Test
  void eachIdentifierGetsItsStatusInOrder() {
    long first = open(VEXA);
    add(first, vexaUser("1", "Ann"), vexaUser("2", "Bob"), vexaUser("3", "Cid"));
    long report = ruvo_java_nativeJNI.DatabaseProxy_removeUsers(first, null, new String[] {"3", "9", "1", "1"});
    assertEquals(ERROR + "|3:0,9:" + NOT_FOUND + ",1:0,1:" + NOT_FOUND, statuses(report, true));
    assertEquals("capacity=50000 users=2 messages=", stored(device, 0));
    assertEquals(1, ruvo_java_nativeJNI.DatabaseProxy_getUsedRecords(first, null));
  }

  @Test
  void anEmptyArrayReachesTheCoreAsAnEmptyList() {
    long first = open(TOLM);
    for (Taker t : TAKERS) {
      t.call().accept(first, new String[0]);
      assertEquals(1, Sim.callCount(t.operation()), t.operation());
      assertEquals("0:", Sim.lastArgument(t.operation()), t.operation());
    }
    assertEquals("0|", statuses(ruvo_java_nativeJNI.DatabaseProxy_removeUsers(first, null, new String[0]), true));
  }

  @Test
  void identifiersReachTheCoreAsTheVirtualMachinesBytesInOrder() {
    long first = open(VEXA);
    String[] ids = {"b", "", "b", "Zo\u00eb", "\uD83D\uDE00", "a\u0000b", " padded "};
    for (Taker t : TAKERS) {
      t.call().accept(first, ids);
      assertArrayEquals(received(ids), SimServices.lastArgumentBytes(t.operation()), t.operation());
    }
    // an accented letter is two bytes, U+0000 is C0 80, a character beyond the BMP two three-byte units
    assertArrayEquals(new byte[] {'Z', 'o', (byte) 0xC3, (byte) 0xAB}, modifiedUtf8("Zo\u00eb"));
    assertEquals(6, modifiedUtf8("\uD83D\uDE00").length);
  }

  @Test
  void aNullArrayOrElementIsRefusedBeforeTheCore() {
    long first = open(VEXA);
    for (Taker t : TAKERS) {
      expectNull("null array", () -> t.call().accept(first, null));
      expectNull("null array element", () -> t.call().accept(first, new String[] {"1", null}));
      assertEquals(0, Sim.callCount(t.operation()), t.operation());
    }
    Object[] outcome = SimServices.callBinding("DatabaseProxy_removeUsers", "J:JLL", new Object[] {first, null, null});
    assertEquals(0L, outcome[0]);
  }

  @Test
  void charactersThatCannotBeHadStopTheCallAndEveryCharactersObtainedAreReleased() {
    long first = open(VEXA);
    add(first, vexaUser("1", "Ann"));
    String text = "Not enough memory to pass the string vector to the native library.";
    for (Taker t : TAKERS) {
      for (int failAt = 1; failAt <= 3; failAt++) {
        final String[] ids = {"1", "2", "3"};
        Object[] outcome = SimDatabaseProxy.withFailingStringChars(failAt, () -> t.call().accept(first, ids));
        Throwable thrown = (Throwable) outcome[1];
        assertEquals(OutOfMemoryError.class, thrown.getClass(), t.operation());
        assertEquals(text, thrown.getMessage());
        assertEquals("obtained=" + (failAt - 1) + " released=" + (failAt - 1), outcome[0], t.operation());
      }
      assertEquals(0, Sim.callCount(t.operation()), t.operation());
    }
    assertEquals("capacity=50000 users=1 messages=", stored(device, 0));
    // without a failure every element is obtained and released once
    Object[] outcome = SimDatabaseProxy.withFailingStringChars(0,
        () -> ruvo_java_nativeJNI.DatabaseProxy_removeDynamicMessages(first, null, new String[] {"x", "y"}));
    assertNull(outcome[1]);
    assertEquals("obtained=2 released=2", outcome[0]);
  }

  @Test
  void coreFaultsGiveZeroAndFreeTheReport() {
    long first = open(VEXA);
    long live = Sim.liveCount("Status_set");
    expectFault(0L, "Database_proxy::remove_users", "Database_exception", DatabaseException.class,
        "DatabaseProxy_removeUsers", "J:JLL", first, null, new String[] {"1"});
    assertEquals(live, Sim.liveCount("Status_set"));
    expectFault(null, "Database_proxy::remove_dynamic_messages", "Database_exception", DatabaseException.class,
        "DatabaseProxy_removeDynamicMessages", "V:JLL", first, null, new String[] {"1"});
  }
}
