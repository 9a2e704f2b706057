package velkor.ruvo.tests.databaseproxy;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedList;
import java.util.List;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.DatabaseException;
import velkor.ruvo.api.DynamicMessage;
import velkor.ruvo.api.DynamicMessageType;
import velkor.ruvo.api.TimeRange;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;

/** Adding, retrieving and removing the dynamic messages of users. */
class DynamicMessagesTest extends Users {
  private static final DynamicMessageType TEXT = DynamicMessageType.DYNAMIC_MESSAGE_TEXT;
  private static final DynamicMessageType IMAGE = DynamicMessageType.DYNAMIC_MESSAGE_IMAGE;

  private final List<DynamicMessage> made = new ArrayList<>();

  private DynamicMessage message(String id, DynamicMessageType type, String text, String file, String start,
      String end) {
    DynamicMessage m = new DynamicMessage(id, type);
    m.setMessage(text);
    m.setFilename(file);
    m.setTimeRange(new TimeRange(start, end));
    made.add(m);
    return m;
  }

  /** A message as "id|type|text|file|start|end". */
  private static String text(DynamicMessage m) {
    TimeRange range = m.getTimeRange();
    return m.getRecordId() + "|" + m.getDynamicMessageType() + "|" + m.getMessage() + "|" + m.getFilename() + "|"
        + range.getStartTime() + "|" + range.getEndTime();
  }

  private List<String> retrieve(long proxy, String... ids) {
    ArrayList<DynamicMessage> list = ruvo_java_nativeJNI.DatabaseProxy_retrieveDynamicMessages(proxy, null, ids);
    assertSame(ArrayList.class, list.getClass());
    List<String> texts = new ArrayList<>();
    for (DynamicMessage m : list) {
      texts.add(text(m));
      m.delete();
    }
    return texts;
  }

  private void freeMessages() {
    for (DynamicMessage m : made) {
      m.delete();
    }
    made.clear();
  }

  @Test
  void messagesGoInAndComeBackWithEveryPart() {
    for (int family : new int[] {TOLM, VEXA}) {
      long first = open(family);
      long live = Sim.liveCount("Dynamic_message");
      List<DynamicMessage> list = new LinkedList<>(List.of(
          message("0048", TEXT, "Hello! User", "", "20130807T160000", "20130807T170000"),
          message("7", IMAGE, "", "dynamic_message1.jpg", "", ""),
          message("0048", IMAGE, "Zo\u00eb \uD83D\uDE00", " spaced ", "a", "b")));
      ruvo_java_nativeJNI.DatabaseProxy_addDynamicMessages(first, null, list);
      assertEquals("3:[0048|1|Hello! User||20130807T160000|20130807T170000][7|2||dynamic_message1.jpg||]"
          + "[0048|2|Zo\u00eb \uD83D\uDE00| spaced |a|b]", Sim.lastArgument("Database_proxy::add_dynamic_messages"));
      freeMessages();
      // the device keeps copies of its own
      assertEquals(live + 3, Sim.liveCount("Dynamic_message"));
      assertEquals(List.of("0048|DYNAMIC_MESSAGE_TEXT|Hello! User||20130807T160000|20130807T170000",
          "0048|DYNAMIC_MESSAGE_IMAGE|Zo\u00eb \uD83D\uDE00| spaced |a|b",
          "7|DYNAMIC_MESSAGE_IMAGE||dynamic_message1.jpg||"), retrieve(first, "0048", "9", "7"));
      assertEquals(List.of(), retrieve(first));
      assertEquals(List.of(), retrieve(first, "9"));
      assertArrayEquals(new String[] {"0048", "7"},
          ruvo_java_nativeJNI.DatabaseProxy_retrieveRecordIdsWithDynamicMessage(first, null));
      ruvo_java_nativeJNI.DatabaseProxy_removeDynamicMessages(first, null, new String[] {"0048", "0048", "9"});
      assertArrayEquals(new String[] {"7"}, ruvo_java_nativeJNI.DatabaseProxy_retrieveRecordIdsWithDynamicMessage(
          first, null));
      assertEquals(live + 1, Sim.liveCount("Dynamic_message"), "family " + family);
    }
  }

  @Test
  void largeListsAndArraysCrossWithoutHoldingTheirElements() {
    long first = open(VEXA);
    int count = 20000;
    List<DynamicMessage> list = new ArrayList<>();
    String[] ids = new String[count];
    for (int i = 0; i < count; i++) {
      ids[i] = "u" + i;
      list.add(message(ids[i], TEXT, "m" + i, "", "s", "e"));
    }
    ruvo_java_nativeJNI.DatabaseProxy_addDynamicMessages(first, null, list);
    freeMessages();
    ArrayList<DynamicMessage> back = ruvo_java_nativeJNI.DatabaseProxy_retrieveDynamicMessages(first, null, ids);
    assertEquals(count, back.size());
    assertEquals("u19999|DYNAMIC_MESSAGE_TEXT|m19999||s|e", text(back.get(count - 1)));
    for (DynamicMessage m : back) {
      m.delete();
    }
    assertEquals(count, ruvo_java_nativeJNI.DatabaseProxy_retrieveRecordIdsWithDynamicMessage(first, null).length);
    String[] many = new String[100000];
    Arrays.fill(many, "u1");
    ruvo_java_nativeJNI.DatabaseProxy_removeDynamicMessages(first, null, many);
    assertEquals(count - 1, ruvo_java_nativeJNI.DatabaseProxy_retrieveRecordIdsWithDynamicMessage(first, null).length);
  }

  @Test
  void anEmptyListCallsTheCoreOnceAndNoRecordHasAMessage() {
    long first = open(VEXA);
    ruvo_java_nativeJNI.DatabaseProxy_addDynamicMessages(first, null, new ArrayList<>());
    assertEquals(1, Sim.callCount("Database_proxy::add_dynamic_messages"));
    assertEquals("0:", Sim.lastArgument("Database_proxy::add_dynamic_messages"));
    String[] ids = ruvo_java_nativeJNI.DatabaseProxy_retrieveRecordIdsWithDynamicMessage(first, null);
    assertEquals(0, ids.length);
    assertEquals(List.of(), retrieve(first, "1"));
  }

  @Test
  void anElementThatCannotBeReadAddsNothingAtAll() {
    long first = open(VEXA);
    DynamicMessage good = message("1", TEXT, "hi", "", "s", "e");
    expectNull("null list", () -> ruvo_java_nativeJNI.DatabaseProxy_addDynamicMessages(first, null, null));
    expectNull("null list element",
        () -> ruvo_java_nativeJNI.DatabaseProxy_addDynamicMessages(first, null, Arrays.asList(good, null)));
    // a getter that gives null, or that throws
    DynamicMessage noText = new DynamicMessage("2", TEXT) {
      @Override
      public String getMessage() {
        return null;
      }
    };
    made.add(noText);
    expectNull("getMessage returned null",
        () -> ruvo_java_nativeJNI.DatabaseProxy_addDynamicMessages(first, null, List.of(good, noText)));
    DynamicMessage failing = new DynamicMessage("3", TEXT) {
      @Override
      public TimeRange getTimeRange() {
        throw new IllegalStateException("no period");
      }
    };
    made.add(failing);
    IllegalStateException e = assertThrows(IllegalStateException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_addDynamicMessages(first, null, List.of(good, failing)));
    assertEquals("no period", e.getMessage());
    assertEquals(0, Sim.callCount("Database_proxy::add_dynamic_messages"));
    assertArrayEquals(new String[0], ruvo_java_nativeJNI.DatabaseProxy_retrieveRecordIdsWithDynamicMessage(first, null));
    long live = Sim.liveCount("Dynamic_message");
    freeMessages();
    assertEquals(live - 3, Sim.liveCount("Dynamic_message"));
  }

  @Test
  void coreFaultsGiveNullAndLeaveNothing() {
    long first = open(VEXA);
    ruvo_java_nativeJNI.DatabaseProxy_addDynamicMessages(first, null, List.of(message("1", TEXT, "hi", "", "s", "e")));
    freeMessages();
    long live = Sim.liveCount("Dynamic_message");
    expectFault(null, "Database_proxy::retrieve_dynamic_messages", "Database_exception", DatabaseException.class,
        "DatabaseProxy_retrieveDynamicMessages", "L:JLL", first, null, new String[] {"1"});
    expectFault(null, "Database_proxy::retrieve_record_ids_with_dynamic_message", "Database_exception",
        DatabaseException.class, "DatabaseProxy_retrieveRecordIdsWithDynamicMessage", "L:JL", first, null);
    expectFault(null, "Database_proxy::add_dynamic_messages", "Database_exception", DatabaseException.class,
        "DatabaseProxy_addDynamicMessages", "V:JLL", first, null, List.of(message("2", TEXT, "", "", "", "")));
    freeMessages();
    assertEquals(live, Sim.liveCount("Dynamic_message"));
    assertArrayEquals(new String[] {"1"}, ruvo_java_nativeJNI.DatabaseProxy_retrieveRecordIdsWithDynamicMessage(
        first, null));
    Object[] outcome = SimServices.callBinding("DatabaseProxy_retrieveDynamicMessages", "L:JLL",
        new Object[] {first, null, new String[] {"1"}});
    assertNull(outcome[1]);
    for (Object m : (List<?>) outcome[0]) {
      ((DynamicMessage) m).delete();
    }
  }

  @Test
  void removingMessagesOfADestroyedDatabaseIsRefused() {
    open(TOLM);
    long second = proxy(0);
    ruvo_java_nativeJNI.DatabaseProxy_destroyDatabase(second, null);
    assertThrows(DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_removeDynamicMessages(second, null, new String[] {"1"}));
    assertThrows(DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_retrieveRecordIdsWithDynamicMessage(second, null));
  }
}
