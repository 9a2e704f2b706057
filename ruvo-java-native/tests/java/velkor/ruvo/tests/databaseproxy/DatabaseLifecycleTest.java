package velkor.ruvo.tests.databaseproxy;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import org.junit.jupiter.api.Test;
import velkor.ruvo.api.DatabaseException;
import velkor.ruvo.api.NotConnectedException;
import velkor.ruvo.api.OperationNotSupportedException;
import velkor.ruvo.api.RUVOException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimServices;

/** The database number, and making, erasing and destroying users databases in both families. */
class DatabaseLifecycleTest extends Users {
  /** A format of two fields, one or two templates. */
  private static long format() {
    long format = ruvo_java_nativeJNI.new_DatabaseFormat();
    for (String name : new String[] {"badge", "team"}) {
      long field = ruvo_java_nativeJNI.new_DatabaseField__SWIG_1(name, 8);
      ruvo_java_nativeJNI.DatabaseFormat_addField(format, null, field, null);
      ruvo_java_nativeJNI.delete_DatabaseField(field);
    }
    ruvo_java_nativeJNI.DatabaseFormat_setBioDataMinCount(format, null, 1);
    return format;
  }

  @Test
  void theDatabaseNumberIsTheOneTheProxyWasMadeForAsAnUnsignedValue() {
    open(VEXA);
    long[][] cases = {{0, 0}, {3, 3}, {4294967295L, 4294967295L}, {-1, 4294967295L}, {4294967296L + 7, 7}};
    for (long[] c : cases) {
      assertEquals(c[1], ruvo_java_nativeJNI.DatabaseProxy_getDatabaseId(proxy(c[0]), null), "database " + c[0]);
    }
  }

  @Test
  void theOlderFamilyMakesFillsErasesAndDestroysDatabases() {
    open(TOLM);
    long second = proxy(2);
    assertFalse(ruvo_java_nativeJNI.DatabaseProxy_isValid(second, null));
    long format = format();
    ruvo_java_nativeJNI.DatabaseProxy_createDatabase(second, null, format, null, 10);
    assertTrue(ruvo_java_nativeJNI.DatabaseProxy_isValid(second, null));
    assertEquals(10, ruvo_java_nativeJNI.DatabaseProxy_getMaxRecords(second, null));
    assertEquals(2, ruvo_java_nativeJNI.DatabaseProxy_getFieldCount(second, null));
    long user = user("5", false, new byte[] {5});
    field(user, "badge", "B-5");
    assertEquals("0|5:0", add(second, user));
    assertEquals("capacity=10 users=5 messages=", stored(device, 2));

    ruvo_java_nativeJNI.DatabaseProxy_eraseDatabase(second, null);
    assertEquals("capacity=10 users= messages=", stored(device, 2));
    ruvo_java_nativeJNI.DatabaseProxy_destroyDatabase(second, null);
    assertEquals("missing", stored(device, 2));
    // destroying again does nothing; erasing or adding to a destroyed database is refused
    ruvo_java_nativeJNI.DatabaseProxy_destroyDatabase(second, null);
    assertThrows(DatabaseException.class, () -> ruvo_java_nativeJNI.DatabaseProxy_eraseDatabase(second, null));
    long set = set(user("6", false, new byte[] {6}));
    assertThrows(DatabaseException.class, () -> ruvo_java_nativeJNI.DatabaseProxy_addUsers(second, null, set, null));
    ruvo_java_nativeJNI.delete_RecordSet(set);
    // made again, it starts empty
    ruvo_java_nativeJNI.DatabaseProxy_createDatabase(second, null, format, null, 3);
    assertEquals("capacity=3 users= messages=", stored(device, 2));
    // made over itself, it starts empty again, with the new size
    assertEquals("0|7:0", add(second, user("7", false, new byte[] {7})));
    ruvo_java_nativeJNI.DatabaseProxy_createDatabase(second, null, format, null, 4);
    assertEquals("capacity=4 users= messages=", stored(device, 2));
    assertTrue(ruvo_java_nativeJNI.DatabaseProxy_isValid(second, null));
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
    // database 0 is there from the start, yet serves a proxy only once that proxy has made it; it
    // can go too
    long first = proxy(0);
    assertFalse(ruvo_java_nativeJNI.DatabaseProxy_isValid(first, null));
    assertEquals(0, ruvo_java_nativeJNI.DatabaseProxy_getUsedRecords(first, null));
    ruvo_java_nativeJNI.DatabaseProxy_destroyDatabase(first, null);
    assertFalse(ruvo_java_nativeJNI.DatabaseProxy_isValid(first, null));
    assertEquals("missing", stored(device, 0));
  }

  @Test
  void anOlderProxyIsValidFromItsCreateUntilItsDatabaseIsDestroyed() {
    open(TOLM);
    long maker = proxy(3);
    long other = proxy(3);
    long format = format();
    ruvo_java_nativeJNI.DatabaseProxy_createDatabase(maker, null, format, null, 5);
    assertTrue(ruvo_java_nativeJNI.DatabaseProxy_isValid(maker, null));
    // the database exists for every proxy, but serves the one that made it
    assertFalse(ruvo_java_nativeJNI.DatabaseProxy_isValid(other, null));
    assertEquals(5, ruvo_java_nativeJNI.DatabaseProxy_getMaxRecords(other, null));
    // destroyed through another proxy, it serves none
    ruvo_java_nativeJNI.DatabaseProxy_destroyDatabase(other, null);
    assertFalse(ruvo_java_nativeJNI.DatabaseProxy_isValid(maker, null));
    // a refused create leaves the proxy as it was
    assertThrows(DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_createDatabase(other, null, format, null, 0));
    assertFalse(ruvo_java_nativeJNI.DatabaseProxy_isValid(other, null));
    ruvo_java_nativeJNI.DatabaseProxy_createDatabase(other, null, format, null, 5);
    assertTrue(ruvo_java_nativeJNI.DatabaseProxy_isValid(other, null));
    ruvo_java_nativeJNI.DatabaseProxy_destroyDatabase(other, null);
    assertFalse(ruvo_java_nativeJNI.DatabaseProxy_isValid(other, null));
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void theNewerFamilyKeepsItsBuiltInDatabase() {
    long first = open(VEXA);
    long format = format();
    OperationNotSupportedException destroy = assertThrows(OperationNotSupportedException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_destroyDatabase(first, null));
    assertEquals("0", destroy.getIdentifier());
    assertThrows(OperationNotSupportedException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_createDatabase(proxy(1), null, format, null, 5));
    assertTrue(ruvo_java_nativeJNI.DatabaseProxy_isValid(first, null));
    assertFalse(ruvo_java_nativeJNI.DatabaseProxy_isValid(proxy(1), null));
    assertTrue(ruvo_java_nativeJNI.DatabaseProxy_getMaxRecords(first, null) >= 50000);
    // erasing is allowed and empties it
    assertEquals("0|1:0", add(first, vexaUser("1", "One")));
    ruvo_java_nativeJNI.DatabaseProxy_eraseDatabase(first, null);
    assertEquals(0, ruvo_java_nativeJNI.DatabaseProxy_getUsedRecords(first, null));
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void theSizeIsCutToItsLow32BitsAndTheFormatIsOnlyRead() {
    open(TOLM);
    long format = format();
    ruvo_java_nativeJNI.DatabaseProxy_createDatabase(proxy(4), null, format, null, 100 + (1L << 32));
    assertEquals("100 fields=2", Sim.lastArgument("Database_proxy::create_database"));
    assertEquals(100, ruvo_java_nativeJNI.DatabaseProxy_getMaxRecords(proxy(4), null));
    // -1 arrives as 4294967295, more than a database can hold
    assertThrows(DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_createDatabase(proxy(5), null, format, null, -1));
    assertEquals("4294967295 fields=2", Sim.lastArgument("Database_proxy::create_database"));
    // the caller's format is unchanged, and a later change does not reach the database
    assertEquals(2, ruvo_java_nativeJNI.DatabaseFormat_getFieldsCount(format, null));
    ruvo_java_nativeJNI.DatabaseFormat_removeField(format, null, 0);
    assertEquals(2, ruvo_java_nativeJNI.DatabaseProxy_getFieldCount(proxy(4), null));
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void aNullFormatIsRefusedBeforeTheCore() {
    long first = open(TOLM);
    long live = Sim.liveCount("Database_format");
    expectNull("Attempt to dereference null velkor::ruvo::Database_format const",
        () -> ruvo_java_nativeJNI.DatabaseProxy_createDatabase(first, null, 0, null, 5));
    assertEquals(0, Sim.callCount("Database_proxy::create_database"));
    assertEquals(live, Sim.liveCount("Database_format"));
  }

  @Test
  void aProxyOfZeroIsRefusedBeforeTheCore() {
    open(VEXA);
    String text = "velkor::ruvo::Database_proxy receiver is null";
    expectNull(text, () -> ruvo_java_nativeJNI.DatabaseProxy_getDatabaseId(0, null));
    expectNull(text, () -> ruvo_java_nativeJNI.DatabaseProxy_eraseDatabase(0, null));
    expectNull(text, () -> ruvo_java_nativeJNI.DatabaseProxy_addUsers(0, null, 0, null));
    assertEquals(0, Sim.callCount("Database_proxy::get_database_id"));
    assertEquals(0, Sim.callCount("Database_proxy::erase_database"));
  }

  @Test
  void coreFaultsReachJavaAsTheirExceptions() {
    long first = open(VEXA);
    expectFault(0L, "Database_proxy::get_database_id", "Database_exception", DatabaseException.class,
        "DatabaseProxy_getDatabaseId", "J:JL", first, null);
    expectFault(null, "Database_proxy::erase_database", "Database_exception", DatabaseException.class,
        "DatabaseProxy_eraseDatabase", "V:JL", first, null);
    expectFault(null, "Database_proxy::destroy_database", "Operation_not_supported_exception",
        OperationNotSupportedException.class, "DatabaseProxy_destroyDatabase", "V:JL", first, null);
    expectFault(null, "Database_proxy::erase_database", "Not_connected_exception", NotConnectedException.class,
        "DatabaseProxy_eraseDatabase", "V:JL", first, null);
    expectFault(null, "Database_proxy::erase_database", "Unlisted_ruvo_exception", RUVOException.class,
        "DatabaseProxy_eraseDatabase", "V:JL", first, null);
    expectFault(null, "Database_proxy::erase_database", "std::runtime_error", RuntimeException.class,
        "DatabaseProxy_eraseDatabase", "V:JL", first, null);
    long format = format();
    arm("Database_proxy::create_database", "Database_exception");
    check("Database_proxy::create_database", DatabaseException.class, assertThrows(DatabaseException.class,
        () -> ruvo_java_nativeJNI.DatabaseProxy_createDatabase(first, null, format, null, 5L)));
    ruvo_java_nativeJNI.delete_DatabaseFormat(format);
  }

  @Test
  void aTerminalThatIsNotConnectedMakesNoProxy() {
    open(VEXA);
    long idle = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long live = Sim.liveCount("Database_proxy");
    Object[] outcome = SimServices.callBinding("Terminal_createDatabaseProxy", "J:JLJ", new Object[] {idle, null, 0L});
    assertEquals(0L, outcome[0]);
    assertEquals(NotConnectedException.class, outcome[1].getClass());
    assertEquals(live, Sim.liveCount("Database_proxy"));
    ruvo_java_nativeJNI.delete_Terminal(idle);
  }
}
