package velkor.ruvo.tests.schedules;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import java.util.function.LongConsumer;
import java.util.function.LongPredicate;
import java.util.function.LongSupplier;
import java.util.function.ToIntFunction;
import java.util.function.ToLongFunction;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ArgumentException;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

/** The relay, sound and display options: one family, tested row by row for each member. */
class AccessOutputsTest {
  interface StateSetter {
    void set(long handle, int state);
  }

  interface TimeoutSetter {
    void set(long handle, long timeout);
  }

  record Output(String core, String stateName, String timeoutName, LongSupplier create, LongConsumer delete,
      LongConsumer reset, StateSetter setState, ToIntFunction<Long> getState, LongPredicate isStateSet,
      TimeoutSetter setTimeout, ToLongFunction<Long> getTimeout, LongPredicate isTimeoutSet) {
    String op(String member) {
      return core + "::" + member;
    }
  }

  private static final List<Output> OUTPUTS = List.of(
      new Output("Relay_config_optional", "relay_state", "relay_timeout",
          ruvo_java_nativeJNI::new_RelayConfigOptional, ruvo_java_nativeJNI::delete_RelayConfigOptional,
          h -> ruvo_java_nativeJNI.RelayConfigOptional_reset(h, null),
          (h, v) -> ruvo_java_nativeJNI.RelayConfigOptional_setRelayState(h, null, v),
          h -> ruvo_java_nativeJNI.RelayConfigOptional_getRelayState(h, null),
          h -> ruvo_java_nativeJNI.RelayConfigOptional_isRelayStateSet(h, null),
          (h, v) -> ruvo_java_nativeJNI.RelayConfigOptional_setRelayTimeout(h, null, v),
          h -> ruvo_java_nativeJNI.RelayConfigOptional_getRelayTimeout(h, null),
          h -> ruvo_java_nativeJNI.RelayConfigOptional_isRelayTimeoutSet(h, null)),
      new Output("Sound_config_optional", "sound_state", "sound_timeout",
          ruvo_java_nativeJNI::new_SoundConfigOptional, ruvo_java_nativeJNI::delete_SoundConfigOptional,
          h -> ruvo_java_nativeJNI.SoundConfigOptional_reset(h, null),
          (h, v) -> ruvo_java_nativeJNI.SoundConfigOptional_setSoundState(h, null, v),
          h -> ruvo_java_nativeJNI.SoundConfigOptional_getSoundState(h, null),
          h -> ruvo_java_nativeJNI.SoundConfigOptional_isSoundStateSet(h, null),
          (h, v) -> ruvo_java_nativeJNI.SoundConfigOptional_setSoundTimeout(h, null, v),
          h -> ruvo_java_nativeJNI.SoundConfigOptional_getSoundTimeout(h, null),
          h -> ruvo_java_nativeJNI.SoundConfigOptional_isSoundTimeoutSet(h, null)),
      new Output("Display_config_optional", "display_state", "message_timeout",
          ruvo_java_nativeJNI::new_DisplayConfigOptional, ruvo_java_nativeJNI::delete_DisplayConfigOptional,
          h -> ruvo_java_nativeJNI.DisplayConfigOptional_reset(h, null),
          (h, v) -> ruvo_java_nativeJNI.DisplayConfigOptional_setDisplayState(h, null, v),
          h -> ruvo_java_nativeJNI.DisplayConfigOptional_getDisplayState(h, null),
          h -> ruvo_java_nativeJNI.DisplayConfigOptional_isDisplayStateSet(h, null),
          (h, v) -> ruvo_java_nativeJNI.DisplayConfigOptional_setMessageTimeout(h, null, v),
          h -> ruvo_java_nativeJNI.DisplayConfigOptional_getMessageTimeout(h, null),
          h -> ruvo_java_nativeJNI.DisplayConfigOptional_isMessageTimeoutSet(h, null)));

  @Test
  void objectsAreDistinctAndFreedOnce() {
    Sim.reset();
    for (Output o : OUTPUTS) {
      long live = Sim.liveCount(o.core());
      long a = o.create().getAsLong();
      long b = o.create().getAsLong();
      assertNotEquals(0, a);
      assertNotEquals(a, b);
      assertEquals(live + 2, Sim.liveCount(o.core()));
      o.delete().accept(a);
      o.setTimeout().set(b, 5);
      assertEquals(5, o.getTimeout().applyAsLong(b));
      o.delete().accept(b);
      o.delete().accept(0);
      assertEquals(live, Sim.liveCount(o.core()));
    }
  }

  @Test
  void statesPassAsTheirThirtyTwoBits() {
    Sim.reset();
    for (Output o : OUTPUTS) {
      long h = o.create().getAsLong();
      assertFalse(o.isStateSet().test(h));
      assertThrows(ArgumentException.class, () -> o.getState().applyAsInt(h));
      for (int state : new int[] {0, 1, 2, -1, 99, Integer.MIN_VALUE, Integer.MAX_VALUE}) {
        o.setState().set(h, state);
        assertEquals(String.valueOf(state), Sim.lastArgument(o.op("set_" + o.stateName())));
        assertEquals(state, o.getState().applyAsInt(h));
        assertTrue(o.isStateSet().test(h));
      }
      o.delete().accept(h);
    }
  }

  @Test
  void timeoutsAreCutToTheirLow32BitsAndComeBackUnsigned() {
    Sim.reset();
    long[][] cases = {{0, 0}, {1, 1}, {2147483647L, 2147483647L}, {2147483648L, 2147483648L},
        {4294967295L, 4294967295L}, {-1, 4294967295L}, {-2, 4294967294L}, {4294967296L, 0}, {4294967297L, 1},
        {-4294967296L, 0}, {Long.MAX_VALUE, 4294967295L}, {Long.MIN_VALUE, 0}};
    for (Output o : OUTPUTS) {
      long h = o.create().getAsLong();
      assertFalse(o.isTimeoutSet().test(h));
      for (long[] c : cases) {
        o.setTimeout().set(h, c[0]);
        assertEquals(String.valueOf(c[1]), Sim.lastArgument(o.op("set_" + o.timeoutName())));
        assertEquals(c[1], o.getTimeout().applyAsLong(h));
      }
      assertTrue(o.isTimeoutSet().test(h));
      o.delete().accept(h);
    }
  }

  @Test
  void readsAskTheCoreEachTimeAndResetClearsBothSettings() {
    Sim.reset();
    for (Output o : OUTPUTS) {
      long h = o.create().getAsLong();
      o.setState().set(h, 1);
      o.setTimeout().set(h, 30);
      long reads = Sim.callCount(o.op("get_" + o.timeoutName()));
      o.getTimeout().applyAsLong(h);
      o.getTimeout().applyAsLong(h);
      assertEquals(reads + 2, Sim.callCount(o.op("get_" + o.timeoutName())));
      assertTrue(o.isStateSet().test(h));
      o.reset().accept(h);
      assertFalse(o.isStateSet().test(h));
      assertFalse(o.isTimeoutSet().test(h));
      assertEquals(0, o.getTimeout().applyAsLong(h));
      o.delete().accept(h);
    }
  }

  @Test
  void coreFaultsReachJavaAndTheObjectStaysOwned() {
    Sim.reset();
    for (Output o : OUTPUTS) {
      long live = Sim.liveCount(o.core());
      Expect.coreFault(o.op(o.core()), "Command_exception", CommandException.class,
          () -> assertEquals(0, o.create().getAsLong()));
      assertEquals(live, Sim.liveCount(o.core()));
      long h = o.create().getAsLong();
      Expect.coreFault(o.op("reset"), "Command_exception", CommandException.class, () -> o.reset().accept(h));
      Expect.coreFault(o.op("set_" + o.stateName()), "Command_exception", CommandException.class,
          () -> o.setState().set(h, 1));
      Expect.coreFault(o.op("get_" + o.timeoutName()), "Command_exception", CommandException.class,
          () -> assertEquals(0, o.getTimeout().applyAsLong(h)));
      Expect.coreFault(o.op("is_" + o.stateName() + "_set"), "Command_exception", CommandException.class,
          () -> assertFalse(o.isStateSet().test(h)));
      Expect.allocationFailure(o.op("set_" + o.timeoutName()), () -> o.setTimeout().set(h, 1));
      o.delete().accept(h);
      assertEquals(live, Sim.liveCount(o.core()));
    }
  }
}
