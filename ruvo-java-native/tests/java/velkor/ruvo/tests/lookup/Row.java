package velkor.ruvo.tests.lookup;

import java.util.function.Supplier;

/**
 * One look-up of one native: on the Java side `variant`, which lacks the member looked up, the
 * scenario's call raises `exception` with `text` (or, for `text` null, succeeds).
 */
record Row(String variant, Supplier<Scenario> scenario, String exception, String text, String unfreed,
    boolean beforeCoreCall) {
  static final String NO_METHOD = "java.lang.NoSuchMethodException";
  static final String NO_CLASS = "java.lang.NoClassDefFoundError";
  static final String VM_NO_METHOD = "java.lang.NoSuchMethodError";
  static final String CANNOT_CREATE = "java.lang.Exception";

  static Row fails(String variant, Supplier<Scenario> scenario, String exception, String text) {
    return new Row(variant, scenario, exception, text, null, false);
  }

  /**
   * The look-up has no text of its own: the virtual machine's NoSuchMethodError for `method` stays
   * pending, and the call stops there. Its text is the virtual machine's; it names the method.
   */
  static Row vmFails(String variant, Supplier<Scenario> scenario, String method) {
    return new Row(variant, scenario, VM_NO_METHOD, method, null, false);
  }

  /**
   * The call succeeds although the Java side lacks the member; `unfreed` names the core class whose
   * objects only the missing member could have freed, so their count is not compared.
   */
  static Row succeeds(String variant, Supplier<Scenario> scenario, String unfreed) {
    return new Row(variant, scenario, null, null, unfreed, false);
  }

  /**
   * The same row for a native that builds Java objects but first reads a Java argument, where this
   * look-up fails: the core is not called.
   */
  Row beforeCore() {
    return new Row(variant, scenario, exception, text, unfreed, true);
  }

  String name() {
    String raises = exception == null ? " succeeds"
        : exception.equals(VM_NO_METHOD) ? " raises the virtual machine's " + exception + " for " + text
        : " raises " + exception + " \"" + text + "\"";
    return scenario.get() + raises;
  }

  /** Whether `t` is what the row expects. */
  void check(Throwable t) {
    org.junit.jupiter.api.Assertions.assertEquals(exception, t.getClass().getName(), () -> "raised " + t);
    if (exception.equals(VM_NO_METHOD)) {
      org.junit.jupiter.api.Assertions.assertTrue(t.getMessage().matches("(.*\\.)?" + text + "(\\(.*)?"),
          () -> "raised " + t);
    } else {
      org.junit.jupiter.api.Assertions.assertEquals(text, t.getMessage());
    }
  }
}
