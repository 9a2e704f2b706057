package velkor.ruvo.tests.userinterface;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.function.LongConsumer;
import java.util.function.LongUnaryOperator;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.CommandException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Expect;
import velkor.ruvo.testing.Sim;

class AccessParametersTest {
  /** One option class: how to make, free, set into and get from access parameters. */
  private static final class Option {
    final String coreClass;
    final String member;
    final java.util.function.LongSupplier make;
    final LongConsumer free;
    final java.util.function.BiConsumer<Long, Long> set;
    final LongUnaryOperator get;

    Option(String coreClass, String member, java.util.function.LongSupplier make, LongConsumer free,
        java.util.function.BiConsumer<Long, Long> set, LongUnaryOperator get) {
      this.coreClass = coreClass;
      this.member = member;
      this.make = make;
      this.free = free;
      this.set = set;
      this.get = get;
    }
  }

  private static final Option[] OPTIONS = {
      new Option("Sound_config_optional", "sound_config", ruvo_java_nativeJNI::new_SoundConfigOptional,
          ruvo_java_nativeJNI::delete_SoundConfigOptional,
          (p, o) -> ruvo_java_nativeJNI.AccessParameters_setSoundConfig(p, null, o, null),
          p -> ruvo_java_nativeJNI.AccessParameters_getSoundConfig(p, null)),
      new Option("Relay_config_optional", "relay_config", ruvo_java_nativeJNI::new_RelayConfigOptional,
          ruvo_java_nativeJNI::delete_RelayConfigOptional,
          (p, o) -> ruvo_java_nativeJNI.AccessParameters_setRelayConfig(p, null, o, null),
          p -> ruvo_java_nativeJNI.AccessParameters_getRelayConfig(p, null)),
      new Option("Display_config_optional", "display_config", ruvo_java_nativeJNI::new_DisplayConfigOptional,
          ruvo_java_nativeJNI::delete_DisplayConfigOptional,
          (p, o) -> ruvo_java_nativeJNI.AccessParameters_setDisplayConfig(p, null, o, null),
          p -> ruvo_java_nativeJNI.AccessParameters_getDisplayConfig(p, null)),
      new Option("Screen_config_optional", "screen_config", ruvo_java_nativeJNI::new_ScreenConfigOptional,
          ruvo_java_nativeJNI::delete_ScreenConfigOptional,
          (p, o) -> ruvo_java_nativeJNI.AccessParameters_setScreenConfig(p, null, o, null),
          p -> ruvo_java_nativeJNI.AccessParameters_getScreenConfig(p, null)),
  };

  private long parameters;

  @BeforeEach
  void create() {
    Sim.reset();
    parameters = ruvo_java_nativeJNI.new_AccessParameters();
  }

  @AfterEach
  void free() {
    ruvo_java_nativeJNI.delete_AccessParameters(parameters);
  }

  @Test
  void freshParametersHoldDefaultOptions() {
    long sound = ruvo_java_nativeJNI.AccessParameters_getSoundConfig(parameters, null);
    long relay = ruvo_java_nativeJNI.AccessParameters_getRelayConfig(parameters, null);
    long display = ruvo_java_nativeJNI.AccessParameters_getDisplayConfig(parameters, null);
    long screen = ruvo_java_nativeJNI.AccessParameters_getScreenConfig(parameters, null);
    assertFalse(ruvo_java_nativeJNI.SoundConfigOptional_isSoundStateSet(sound, null));
    assertFalse(ruvo_java_nativeJNI.RelayConfigOptional_isRelayTimeoutSet(relay, null));
    assertFalse(ruvo_java_nativeJNI.DisplayConfigOptional_isMessageTimeoutSet(display, null));
    assertFalse(ruvo_java_nativeJNI.ScreenConfigOptional_isFontSizeSet(screen, null));
    assertEquals("", ruvo_java_nativeJNI.ScreenConfigOptional_getTextLine1(screen, null));
    ruvo_java_nativeJNI.delete_SoundConfigOptional(sound);
    ruvo_java_nativeJNI.delete_RelayConfigOptional(relay);
    ruvo_java_nativeJNI.delete_DisplayConfigOptional(display);
    ruvo_java_nativeJNI.delete_ScreenConfigOptional(screen);
  }

  @Test
  void zeroOptionHandleIsRefusedWithItsClassText() {
    for (Option option : OPTIONS) {
      Expect.nullPointer("Attempt to dereference null velkor::ruvo::" + option.coreClass,
          () -> option.set.accept(parameters, 0L));
      assertEquals(0, Sim.callCount("Access_parameters::set_" + option.member));
    }
  }

  @Test
  void setOptionIsACopyOfTheJavaSideObject() {
    long sound = ruvo_java_nativeJNI.new_SoundConfigOptional();
    ruvo_java_nativeJNI.SoundConfigOptional_setSoundTimeout(sound, null, 30);
    ruvo_java_nativeJNI.AccessParameters_setSoundConfig(parameters, null, sound, null);
    ruvo_java_nativeJNI.SoundConfigOptional_setSoundTimeout(sound, null, 99);

    long relay = ruvo_java_nativeJNI.new_RelayConfigOptional();
    ruvo_java_nativeJNI.RelayConfigOptional_setRelayTimeout(relay, null, 4294967295L);
    ruvo_java_nativeJNI.AccessParameters_setRelayConfig(parameters, null, relay, null);
    ruvo_java_nativeJNI.RelayConfigOptional_reset(relay, null);
    ruvo_java_nativeJNI.delete_RelayConfigOptional(relay);

    long screen = ruvo_java_nativeJNI.new_ScreenConfigOptional();
    ruvo_java_nativeJNI.ScreenConfigOptional_setTextLine2(screen, null, "Door 2");
    ruvo_java_nativeJNI.AccessParameters_setScreenConfig(parameters, null, screen, null);
    ruvo_java_nativeJNI.ScreenConfigOptional_setTextLine2(screen, null, "changed");

    long soundBack = ruvo_java_nativeJNI.AccessParameters_getSoundConfig(parameters, null);
    assertEquals(30, ruvo_java_nativeJNI.SoundConfigOptional_getSoundTimeout(soundBack, null));
    long relayBack = ruvo_java_nativeJNI.AccessParameters_getRelayConfig(parameters, null);
    assertTrue(ruvo_java_nativeJNI.RelayConfigOptional_isRelayTimeoutSet(relayBack, null));
    assertEquals(4294967295L, ruvo_java_nativeJNI.RelayConfigOptional_getRelayTimeout(relayBack, null));
    long screenBack = ruvo_java_nativeJNI.AccessParameters_getScreenConfig(parameters, null);
    assertEquals("Door 2", ruvo_java_nativeJNI.ScreenConfigOptional_getTextLine2(screenBack, null));

    for (long h : new long[] {sound, soundBack}) {
      ruvo_java_nativeJNI.delete_SoundConfigOptional(h);
    }
    ruvo_java_nativeJNI.delete_RelayConfigOptional(relayBack);
    ruvo_java_nativeJNI.delete_ScreenConfigOptional(screen);
    ruvo_java_nativeJNI.delete_ScreenConfigOptional(screenBack);
  }

  @Test
  void zeroHandleKeepsTheOptionHeld() {
    long display = ruvo_java_nativeJNI.new_DisplayConfigOptional();
    ruvo_java_nativeJNI.DisplayConfigOptional_setMessageTimeout(display, null, 7);
    ruvo_java_nativeJNI.AccessParameters_setDisplayConfig(parameters, null, display, null);
    Expect.nullPointer("Attempt to dereference null velkor::ruvo::Display_config_optional",
        () -> ruvo_java_nativeJNI.AccessParameters_setDisplayConfig(parameters, null, 0, null));
    long back = ruvo_java_nativeJNI.AccessParameters_getDisplayConfig(parameters, null);
    assertEquals(7, ruvo_java_nativeJNI.DisplayConfigOptional_getMessageTimeout(back, null));
    ruvo_java_nativeJNI.delete_DisplayConfigOptional(display);
    ruvo_java_nativeJNI.delete_DisplayConfigOptional(back);
  }

  @Test
  void everyGetReturnsASeparateCopyThatJavaOwns() {
    for (Option option : OPTIONS) {
      long before = Sim.liveCount(option.coreClass);
      long first = option.get.applyAsLong(parameters);
      long second = option.get.applyAsLong(parameters);
      assertNotEquals(first, second);
      assertEquals(before + 2, Sim.liveCount(option.coreClass));
      option.free.accept(first);
      // The other copy still works: it can go straight back in, here or into other parameters.
      long other = ruvo_java_nativeJNI.new_AccessParameters();
      option.set.accept(other, second);
      option.set.accept(parameters, second);
      option.free.accept(second);
      ruvo_java_nativeJNI.delete_AccessParameters(other);
      assertEquals(before, Sim.liveCount(option.coreClass));
    }
  }

  @Test
  void coreFaultsLeaveNoOptionAllocated() {
    for (Option option : OPTIONS) {
      long held = option.make.getAsLong();
      long before = Sim.liveCount(option.coreClass);
      Expect.coreFault("Access_parameters::get_" + option.member, "Command_exception", CommandException.class,
          () -> option.get.applyAsLong(parameters));
      Expect.coreFault("Access_parameters::set_" + option.member, "Command_exception", CommandException.class,
          () -> option.set.accept(parameters, held));
      assertEquals(before, Sim.liveCount(option.coreClass));
      option.free.accept(held);
    }
  }

  @Test
  void lifetimeOfTheHolder() {
    long before = Sim.liveCount("Access_parameters");
    long more = ruvo_java_nativeJNI.new_AccessParameters();
    assertEquals(before + 1, Sim.liveCount("Access_parameters"));
    ruvo_java_nativeJNI.delete_AccessParameters(more);
    ruvo_java_nativeJNI.delete_AccessParameters(0);
    assertEquals(before, Sim.liveCount("Access_parameters"));
    Expect.allocationFailure("Access_parameters::Access_parameters", ruvo_java_nativeJNI::new_AccessParameters);
    assertEquals(before, Sim.liveCount("Access_parameters"));
  }

  @Test
  void zeroSelfIsRefusedWithoutCoreCall() {
    long screen = ruvo_java_nativeJNI.new_ScreenConfigOptional();
    Expect.nullPointer("velkor::ruvo::Access_parameters receiver is null",
        () -> ruvo_java_nativeJNI.AccessParameters_setScreenConfig(0, null, screen, null));
    Expect.nullPointer("velkor::ruvo::Access_parameters receiver is null",
        () -> ruvo_java_nativeJNI.AccessParameters_getScreenConfig(0, null));
    assertEquals(0, Sim.callCount("Access_parameters::set_screen_config")
        + Sim.callCount("Access_parameters::get_screen_config"));
    ruvo_java_nativeJNI.delete_ScreenConfigOptional(screen);
  }
}
