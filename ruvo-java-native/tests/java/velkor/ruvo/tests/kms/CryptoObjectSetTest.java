package velkor.ruvo.tests.kms;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentOutOfRangeException;
import velkor.ruvo.api.SecurityException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

/** Crypto object sets: adding, removing, queries, copies and walks; objects stay with Java. */
class CryptoObjectSetTest {
  private static final String NULL_OBJECT = "velkor::ruvo::Crypto_object const & is null";

  private final List<Long> objects = new ArrayList<>();
  private final List<Long> sets = new ArrayList<>();
  private final List<Long> iterators = new ArrayList<>();

  @BeforeEach
  void setUp() {
    Sim.reset();
  }

  @AfterEach
  void tearDown() {
    iterators.forEach(ruvo_java_nativeJNI::delete_CryptoObjectSetIterator);
    sets.forEach(ruvo_java_nativeJNI::delete_CryptoObjectSet);
    objects.forEach(ruvo_java_nativeJNI::delete_CryptoObject);
    assertEquals(0, Sim.liveCount("Crypto_object"));
    assertEquals(0, Sim.liveCount("Crypto_object_set"));
    assertEquals(0, Sim.liveCount("Crypto_object_set_iterator"));
  }

  private long object(long identifier, String name) {
    long o = ruvo_java_nativeJNI.new_CryptoObject();
    objects.add(o);
    ruvo_java_nativeJNI.CryptoObject_setIdentifier(o, null, identifier);
    ruvo_java_nativeJNI.CryptoObject_setName(o, null, name);
    return o;
  }

  private long newSet() {
    long s = ruvo_java_nativeJNI.new_CryptoObjectSet__SWIG_0();
    assertNotEquals(0, s);
    sets.add(s);
    return s;
  }

  /** The names of the objects a new iterator of `set` hands out, in order. */
  private List<String> walk(long set) {
    long it = ruvo_java_nativeJNI.CryptoObjectSet_iterator(set, null);
    iterators.add(it);
    List<String> names = new ArrayList<>();
    while (ruvo_java_nativeJNI.CryptoObjectSetIterator_hasNext(it, null)) {
      long o = ruvo_java_nativeJNI.CryptoObjectSetIterator_next(it, null);
      objects.add(o);
      names.add(ruvo_java_nativeJNI.CryptoObject_getName(o, null));
    }
    return names;
  }

  @Test
  void anEmptySetWalksNothing() {
    long s = newSet();
    assertEquals(0, ruvo_java_nativeJNI.CryptoObjectSet_count(s, null));
    assertEquals(List.of(), walk(s));
  }

  @Test
  void objectsComeBackInTheOrderAddedAndOnePerIdentifier() {
    long s = newSet();
    ruvo_java_nativeJNI.CryptoObjectSet_add(s, null, object(3, "c"), null);
    ruvo_java_nativeJNI.CryptoObjectSet_add(s, null, object(1, "a"), null);
    ruvo_java_nativeJNI.CryptoObjectSet_add(s, null, object(3, "c2"), null);
    assertEquals(2, ruvo_java_nativeJNI.CryptoObjectSet_count(s, null));
    assertEquals(List.of("c2", "a"), walk(s));
    assertTrue(ruvo_java_nativeJNI.CryptoObjectSet_contains(s, null, object(1, "other"), null));
    assertFalse(ruvo_java_nativeJNI.CryptoObjectSet_contains(s, null, object(2, "b"), null));
  }

  @Test
  void removeAnswersWhetherTheObjectWasHeld() {
    long s = newSet();
    long a = object(1, "a");
    ruvo_java_nativeJNI.CryptoObjectSet_add(s, null, a, null);
    assertFalse(ruvo_java_nativeJNI.CryptoObjectSet_remove(s, null, object(2, "b"), null));
    assertTrue(ruvo_java_nativeJNI.CryptoObjectSet_remove(s, null, a, null));
    assertFalse(ruvo_java_nativeJNI.CryptoObjectSet_remove(s, null, a, null));
    assertEquals(0, ruvo_java_nativeJNI.CryptoObjectSet_count(s, null));
    // the object stays Java's
    assertEquals("a", ruvo_java_nativeJNI.CryptoObject_getName(a, null));
  }

  @Test
  void clearEmptiesTheSet() {
    long s = newSet();
    ruvo_java_nativeJNI.CryptoObjectSet_add(s, null, object(1, "a"), null);
    ruvo_java_nativeJNI.CryptoObjectSet_clear(s, null);
    assertEquals(0, ruvo_java_nativeJNI.CryptoObjectSet_count(s, null));
    assertEquals(List.of(), walk(s));
  }

  @Test
  void nullObjectsAreRefusedBeforeTheCore() {
    long s = newSet();
    Expect.nullPointer(NULL_OBJECT, () -> ruvo_java_nativeJNI.CryptoObjectSet_add(s, null, 0, null));
    Expect.nullPointer(NULL_OBJECT, () -> assertFalse(ruvo_java_nativeJNI.CryptoObjectSet_remove(s, null, 0, null)));
    Expect.nullPointer(NULL_OBJECT,
        () -> assertFalse(ruvo_java_nativeJNI.CryptoObjectSet_contains(s, null, 0, null)));
    Expect.nullPointer(NULL_OBJECT, () -> ruvo_java_nativeJNI.CryptoObjectSet_contains(0, null, 0, null));
    Expect.nullPointer("velkor::ruvo::Crypto_object_set const & is null",
        () -> assertEquals(0, ruvo_java_nativeJNI.new_CryptoObjectSet__SWIG_1(0, null)));
    assertEquals(0, Sim.callCount("Crypto_object_set::add"));
    assertEquals(0, Sim.callCount("Crypto_object_set::remove"));
    assertEquals(0, Sim.callCount("Crypto_object_set::contains"));
    assertEquals(1, Sim.liveCount("Crypto_object_set"));
    ruvo_java_nativeJNI.delete_CryptoObjectSet(0);
    ruvo_java_nativeJNI.delete_CryptoObjectSetIterator(0);
  }

  @Test
  void aCopyIsIndependentAndOutlivesItsSource() {
    long source = ruvo_java_nativeJNI.new_CryptoObjectSet__SWIG_0();
    ruvo_java_nativeJNI.CryptoObjectSet_add(source, null, object(1, "a"), null);
    long copy = ruvo_java_nativeJNI.new_CryptoObjectSet__SWIG_1(source, null);
    sets.add(copy);
    assertNotEquals(source, copy);
    ruvo_java_nativeJNI.CryptoObjectSet_add(source, null, object(2, "b"), null);
    ruvo_java_nativeJNI.delete_CryptoObjectSet(source);
    assertEquals(List.of("a"), walk(copy));
  }

  @Test
  void iteratorsAreSeparateAndTheirObjectsOutliveThem() {
    long s = ruvo_java_nativeJNI.new_CryptoObjectSet__SWIG_0();
    ruvo_java_nativeJNI.CryptoObjectSet_add(s, null, object(1, "a"), null);
    ruvo_java_nativeJNI.CryptoObjectSet_add(s, null, object(2, "b"), null);
    long first = ruvo_java_nativeJNI.CryptoObjectSet_iterator(s, null);
    long second = ruvo_java_nativeJNI.CryptoObjectSet_iterator(s, null);
    assertNotEquals(first, second);
    long a = ruvo_java_nativeJNI.CryptoObjectSetIterator_next(first, null);
    objects.add(a);
    ruvo_java_nativeJNI.delete_CryptoObjectSetIterator(first);
    long again = ruvo_java_nativeJNI.CryptoObjectSetIterator_next(second, null);
    objects.add(again);
    assertNotEquals(a, again);
    ruvo_java_nativeJNI.delete_CryptoObjectSet(s);
    // the second walk goes on after its set is freed
    assertTrue(ruvo_java_nativeJNI.CryptoObjectSetIterator_hasNext(second, null));
    long b = ruvo_java_nativeJNI.CryptoObjectSetIterator_next(second, null);
    objects.add(b);
    assertEquals("b", ruvo_java_nativeJNI.CryptoObject_getName(b, null));
    assertFalse(ruvo_java_nativeJNI.CryptoObjectSetIterator_hasNext(second, null));
    long before = Sim.liveCount("Crypto_object");
    ArgumentOutOfRangeException e = org.junit.jupiter.api.Assertions.assertThrows(
        ArgumentOutOfRangeException.class, () -> ruvo_java_nativeJNI.CryptoObjectSetIterator_next(second, null));
    assertEquals("no further crypto object", e.getMessage());
    assertEquals(before, Sim.liveCount("Crypto_object"));
    ruvo_java_nativeJNI.delete_CryptoObjectSetIterator(second);
    assertEquals("a", ruvo_java_nativeJNI.CryptoObject_getName(a, null));
  }

  @Test
  void coreFaultsAreTranslated() {
    long s = newSet();
    long a = object(1, "a");
    Expect.coreFault("Crypto_object_set::Crypto_object_set", "Security_exception", SecurityException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.new_CryptoObjectSet__SWIG_0()));
    Expect.coreFault("Crypto_object_set::Crypto_object_set(copy)", "Security_exception", SecurityException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.new_CryptoObjectSet__SWIG_1(s, null)));
    Expect.coreFault("Crypto_object_set::add", "Security_exception", SecurityException.class,
        () -> ruvo_java_nativeJNI.CryptoObjectSet_add(s, null, a, null));
    assertEquals(0, ruvo_java_nativeJNI.CryptoObjectSet_count(s, null));
    ruvo_java_nativeJNI.CryptoObjectSet_add(s, null, a, null);
    Expect.coreFault("Crypto_object_set::remove", "Security_exception", SecurityException.class,
        () -> assertFalse(ruvo_java_nativeJNI.CryptoObjectSet_remove(s, null, a, null)));
    Expect.coreFault("Crypto_object_set::contains", "Security_exception", SecurityException.class,
        () -> assertFalse(ruvo_java_nativeJNI.CryptoObjectSet_contains(s, null, a, null)));
    Expect.coreFault("Crypto_object_set::count", "Security_exception", SecurityException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.CryptoObjectSet_count(s, null)));
    Expect.coreFault("Crypto_object_set::clear", "Security_exception", SecurityException.class,
        () -> ruvo_java_nativeJNI.CryptoObjectSet_clear(s, null));
    assertEquals(1, ruvo_java_nativeJNI.CryptoObjectSet_count(s, null));
    Expect.coreFault("Crypto_object_set::iterator", "Security_exception", SecurityException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.CryptoObjectSet_iterator(s, null)));
    long it = ruvo_java_nativeJNI.CryptoObjectSet_iterator(s, null);
    iterators.add(it);
    Expect.coreFault("Crypto_object_set_iterator::has_next", "Security_exception", SecurityException.class,
        () -> assertFalse(ruvo_java_nativeJNI.CryptoObjectSetIterator_hasNext(it, null)));
    long before = Sim.liveCount("Crypto_object");
    Expect.coreFault("Crypto_object_set_iterator::next", "Security_exception", SecurityException.class,
        () -> assertEquals(0, ruvo_java_nativeJNI.CryptoObjectSetIterator_next(it, null)));
    assertEquals(before, Sim.liveCount("Crypto_object"));
    assertEquals(1, Sim.liveCount("Crypto_object_set"));
    assertEquals(1, Sim.liveCount("Crypto_object_set_iterator"));
  }
}
