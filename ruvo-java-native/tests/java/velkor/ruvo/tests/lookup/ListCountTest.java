package velkor.ruvo.tests.lookup;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.AbstractList;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.function.Supplier;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.DynamicTest;
import org.junit.jupiter.api.TestFactory;
import velkor.ruvo.testing.Sim;

/**
 * A Java list's own count is only an answer to size(): the natives that read lists read element by
 * element and set no room aside from the count, so a list that claims more elements than it has
 * fails on its first missing element, and one that claims a negative count reads as empty.
 */
class ListCountTest {
  /** Holds `items` and claims `count` of them. */
  private static final class ClaimingList extends AbstractList<Object> {
    private final List<?> items;
    private final int count;

    ClaimingList(List<?> items, int count) {
      this.items = items;
      this.count = count;
    }

    @Override
    public Object get(int index) {
      return items.get(index);
    }

    @Override
    public int size() {
      return count;
    }
  }

  /** Every native that reads a Java list, on two elements. */
  private static final List<Supplier<Scenario>> READERS = List.of(TerminalCalls::factoryReset,
      TerminalCalls::addCategories, DatabaseCalls::addMessages, ConfigCalls::loadVideoPhone,
      () -> ConfigCalls.retrieveEvents(true), ConfigCalls::updateEvents, ScheduleCalls::setDaySchedule,
      ScheduleCalls::storeAccess, ScheduleCalls::storeHoliday, CardCalls::desfireKeys, CardCalls::mifareKeys,
      CardCalls::iclassKeys, CardCalls::q3Keys, CardCalls::rsaKeys, CardCalls::usbScriptKeys, CardCalls::aesKeys);

  @AfterEach
  void plainLists() {
    Api.listShape = ArrayList::new;
  }

  @TestFactory
  List<DynamicTest> overstatedCounts() {
    List<DynamicTest> tests = new ArrayList<>();
    for (Supplier<Scenario> reader : READERS) {
      tests.add(DynamicTest.dynamicTest(reader.get() + " reads up to the first missing element", () -> {
        Api.listShape = items -> new ClaimingList(items, Integer.MAX_VALUE);
        Scenario s = reader.get();
        Sim.reset();
        s.arrange();
        try {
          Map<String, Long> before = Live.counts();
          assertThrows(IndexOutOfBoundsException.class, s::call);
          assertEquals(0, Sim.callCount(s.coreCall), s.coreCall);
          assertEquals(Map.of(), Live.changes(before, Live.counts()), "live core objects");
        } finally {
          s.close();
        }
      }));
    }
    return tests;
  }

  @TestFactory
  List<DynamicTest> negativeCounts() {
    List<DynamicTest> tests = new ArrayList<>();
    for (Supplier<Scenario> reader : READERS) {
      tests.add(DynamicTest.dynamicTest(reader.get() + " reads a negative count as no element", () -> {
        Api.listShape = items -> new ClaimingList(items, -1);
        Scenario s = reader.get();
        Sim.reset();
        s.arrange();
        try {
          s.release(s.call());
          assertEquals(1, Sim.callCount(s.coreCall), s.coreCall);
        } finally {
          s.close();
        }
      }));
    }
    return tests;
  }
}
