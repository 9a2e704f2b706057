package velkor.ruvo.tests.lookup;

/**
 * One call of a native that looks Java members up by name, on inputs that make it look up every
 * member it can: lists of several elements, objects with every part filled.
 */
abstract class Scenario {
  /** The native, as ruvo_java_nativeJNI names it. */
  final String nativeName;
  /** The core operation the native exists to call. */
  final String coreCall;
  /** Whether the native reads Java objects for the core (so a failure must reach the core with nothing). */
  final boolean readsJava;

  Scenario(String nativeName, String coreCall, boolean readsJava) {
    this.nativeName = nativeName;
    this.coreCall = coreCall;
    this.readsJava = readsJava;
  }

  /** Makes the inputs; runs on a freshly reset simulator. */
  abstract void arrange();

  /** The one call of the native. */
  abstract Object call();

  /**
   * The exception class the call raises with the complete Java side, for a scenario that also arms
   * a core fault; null when the call succeeds there.
   */
  String raisesWhenComplete() {
    return null;
  }

  /** With the complete Java side: the call's result is what the inputs give. */
  abstract void checkResult(Object result);

  /** Frees what a successful call returned. */
  abstract void release(Object result);

  /** Frees the inputs. */
  abstract void close();

  @Override
  public String toString() {
    return nativeName;
  }
}
