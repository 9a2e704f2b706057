package velkor.ruvo.tests.services;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import java.util.List;
import java.util.function.LongConsumer;
import java.util.function.LongUnaryOperator;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;
import velkor.ruvo.testing.SimTerminal;

/** The ten service factories: each proxy is a new, independent object that outlives its terminal. */
class ServiceFactoriesTest {
  record Factory(String coreClass, LongUnaryOperator make, LongConsumer delete) {
  }

  private static final List<Factory> FACTORIES = List.of(
      new Factory("Config_proxy", t -> ruvo_java_nativeJNI.Terminal_createConfigProxy(t, null),
          ruvo_java_nativeJNI::delete_ConfigProxy),
      new Factory("Database_proxy", t -> ruvo_java_nativeJNI.Terminal_createDatabaseProxy(t, null, 0),
          ruvo_java_nativeJNI::delete_DatabaseProxy),
      new Factory("User_interface", t -> ruvo_java_nativeJNI.Terminal_createUserInterface(t, null),
          ruvo_java_nativeJNI::delete_UserInterface),
      new Factory("External_links", t -> ruvo_java_nativeJNI.Terminal_createExternalLinks(t, null),
          ruvo_java_nativeJNI::delete_ExternalLinks),
      new Factory("User_log_proxy", t -> ruvo_java_nativeJNI.Terminal_createUserLogProxy(t, null, "7"),
          ruvo_java_nativeJNI::delete_UserLogProxy),
      new Factory("Encoder", t -> ruvo_java_nativeJNI.Terminal_createCardEncoder(t, null, 10),
          ruvo_java_nativeJNI::delete_Encoder),
      new Factory("Log_proxy", t -> ruvo_java_nativeJNI.Terminal_createLogProxy(t, null),
          ruvo_java_nativeJNI::delete_LogProxy),
      new Factory("Bio_manager", t -> ruvo_java_nativeJNI.Terminal_createBioManager(t, null),
          ruvo_java_nativeJNI::delete_BioManager),
      new Factory("Key_management_system", t -> ruvo_java_nativeJNI.Terminal_createKeyManagementSystem(t, null),
          ruvo_java_nativeJNI::delete_KeyManagementSystem),
      new Factory("Schedule_manager", t -> ruvo_java_nativeJNI.Terminal_createScheduleManager(t, null),
          ruvo_java_nativeJNI::delete_ScheduleManager));

  private long device;

  @BeforeEach
  void setUp() {
    Sim.reset();
    device = Terminals.fresh(Terminals.VEXA);
  }

  @AfterEach
  void tearDown() {
    SimTerminal.forgetAllDevices();
  }

  @Test
  void everyFactoryMakesIndependentProxiesThatOutliveTheTerminalAndTheRegistry() {
    long terminals = Sim.liveCount("Terminal");
    long terminal = Terminals.connected(Terminals.VEXA);
    long[][] made = new long[FACTORIES.size()][];
    long[] live = new long[FACTORIES.size()];
    for (int i = 0; i < FACTORIES.size(); i++) {
      Factory f = FACTORIES.get(i);
      live[i] = Sim.liveCount(f.coreClass());
      made[i] = new long[] {f.make().applyAsLong(terminal), f.make().applyAsLong(terminal)};
      assertNotEquals(0, made[i][0], f.coreClass());
      assertNotEquals(made[i][0], made[i][1], f.coreClass());
      assertEquals(live[i] + 2, Sim.liveCount(f.coreClass()), f.coreClass());
    }
    // Neither the terminal nor the registry takes the services with it.
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    assertEquals(terminals, Sim.liveCount("Terminal"));
    SimTerminal.forgetAllDevices();
    String reached = device + " " + Terminals.SERIAL_NUMBER;
    for (int i = 0; i < FACTORIES.size(); i++) {
      Factory f = FACTORIES.get(i);
      assertEquals(reached, SimServices.serviceDevice(f.coreClass(), made[i][0]), f.coreClass());
      f.delete().accept(made[i][0]);
      assertEquals(live[i] + 1, Sim.liveCount(f.coreClass()), f.coreClass());
      // the other one is a whole service of its own
      assertEquals(reached, SimServices.serviceDevice(f.coreClass(), made[i][1]), f.coreClass());
      f.delete().accept(made[i][1]);
      f.delete().accept(0);
      assertEquals(live[i], Sim.liveCount(f.coreClass()), f.coreClass());
    }
  }

  @Test
  void numbersAreCutToTheirLow32Bits() {
    long terminal = Terminals.connected(Terminals.VEXA);
    long[][] cases = {{0, 0}, {3, 3}, {4294967295L, 4294967295L}, {-1, 4294967295L}, {4294967296L, 0},
        {4294967296L + 52, 52}, {Long.MIN_VALUE, 0}, {Long.MAX_VALUE, 4294967295L}};
    for (long[] c : cases) {
      long database = ruvo_java_nativeJNI.Terminal_createDatabaseProxy(terminal, null, c[0]);
      assertEquals(c[1], SimServices.databaseOf(database), "database " + c[0]);
      assertEquals(String.valueOf(c[1]), Sim.lastArgument("Terminal::create_database_proxy"));
      ruvo_java_nativeJNI.delete_DatabaseProxy(database);
      long encoder = ruvo_java_nativeJNI.Terminal_createCardEncoder(terminal, null, c[0]);
      assertEquals(c[1], SimServices.encoderOf(encoder), "encoder " + c[0]);
      assertEquals(String.valueOf(c[1]), Sim.lastArgument("Terminal::create_card_encoder"));
      ruvo_java_nativeJNI.delete_Encoder(encoder);
    }
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }

  @Test
  void theUserOfAUserLogReachesTheCoreAsTheVirtualMachinesBytes() {
    long terminal = Terminals.connected(Terminals.VEXA);
    for (String user : new String[] {"", "7", "Zo\u00eb", "a\u0000b", "\uD83D\uDE00", "tail\u0000"}) {
      long proxy = ruvo_java_nativeJNI.Terminal_createUserLogProxy(terminal, null, user);
      assertArrayEquals(Terminals.modifiedUtf8(user), SimServices.userOf(proxy), user);
      ruvo_java_nativeJNI.delete_UserLogProxy(proxy);
    }
    // a U+0000 is the two bytes C0 80, so the text is not cut there
    long proxy = ruvo_java_nativeJNI.Terminal_createUserLogProxy(terminal, null, "a\u0000b");
    assertArrayEquals(new byte[] {'a', (byte) 0xC0, (byte) 0x80, 'b'}, SimServices.userOf(proxy));
    ruvo_java_nativeJNI.delete_UserLogProxy(proxy);

    long calls = Sim.callCount("Terminal::create_user_log_proxy");
    long live = Sim.liveCount("User_log_proxy");
    Terminals.expectNull("null string", () -> ruvo_java_nativeJNI.Terminal_createUserLogProxy(terminal, null, null));
    assertEquals(calls, Sim.callCount("Terminal::create_user_log_proxy"));
    assertEquals(live, Sim.liveCount("User_log_proxy"));
    ruvo_java_nativeJNI.delete_Terminal(terminal);
  }

  @Test
  void aProxyStaysWithTheDeviceItWasMadeFor() {
    long first = Terminals.connected(Terminals.VEXA);
    long config = ruvo_java_nativeJNI.Terminal_createConfigProxy(first, null);
    // a second device takes over the address: the old proxy keeps its own device
    long other = SimTerminal.createDevice(Terminals.VEXA, "SN-0099", Terminals.ADDRESS, Terminals.TCP_PORT, 0, 0,
        null, null);
    long second = Terminals.connected(Terminals.VEXA);
    long newer = ruvo_java_nativeJNI.Terminal_createConfigProxy(second, null);
    assertEquals(device + " " + Terminals.SERIAL_NUMBER, SimServices.serviceDevice("Config_proxy", config));
    assertEquals(other + " SN-0099", SimServices.serviceDevice("Config_proxy", newer));
    ruvo_java_nativeJNI.delete_ConfigProxy(config);
    ruvo_java_nativeJNI.delete_ConfigProxy(newer);
    ruvo_java_nativeJNI.delete_Terminal(first);
    ruvo_java_nativeJNI.delete_Terminal(second);
  }
}
