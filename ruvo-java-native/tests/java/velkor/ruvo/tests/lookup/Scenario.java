package velkor.ruvo.tests.lookup;

import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;
import java.util.function.Supplier;

/**
 * One call of a native that looks Java members up by name, on inputs that make it look up every
 * member it can: lists of several elements, objects with every part filled. Its steps are given
 * as functions (or by overriding).
 */
class Scenario {
  /** The native, as ruvo_java_nativeJNI names it. */
  final String nativeName;
  /** The core operation the native exists to call. */
  final String coreCall;
  /** Whether the native reads Java objects for the core (so a failure must reach the core with nothing). */
  final boolean readsJava;

  private String label;
  private Runnable arrange = () -> { };
  private Supplier<Object> call;
  private Consumer<Object> check = result -> { };
  private Consumer<Object> release = result -> { };
  private Runnable close = () -> { };
  private String raisesWhenComplete;

  Scenario(String nativeName, String coreCall, boolean readsJava) {
    this.nativeName = nativeName;
    this.coreCall = coreCall;
    this.readsJava = readsJava;
    this.label = nativeName;
  }

  /** What one scenario holds between its steps. */
  static final class State {
    Device device;
    long a;
    long b;
    long c;
    final List<Long> handles = new ArrayList<>();
    final List<Object> objects = new ArrayList<>();
  }

  Scenario label(String text) {
    label = nativeName + " " + text;
    return this;
  }

  Scenario arrange(Runnable step) {
    arrange = step;
    return this;
  }

  Scenario call(Supplier<Object> step) {
    call = step;
    return this;
  }

  Scenario check(Consumer<Object> step) {
    check = step;
    return this;
  }

  Scenario release(Consumer<Object> step) {
    release = step;
    return this;
  }

  Scenario close(Runnable step) {
    close = step;
    return this;
  }

  Scenario raisesWhenComplete(String exceptionClass) {
    raisesWhenComplete = exceptionClass;
    return this;
  }

  /** Makes the inputs; runs on a freshly reset simulator. */
  void arrange() {
    arrange.run();
  }

  /** The one call of the native. */
  Object call() {
    return call.get();
  }

  /**
   * The exception class the call raises with the complete Java side, for a scenario that also arms
   * a core fault; null when the call succeeds there.
   */
  String raisesWhenComplete() {
    return raisesWhenComplete;
  }

  /** With the complete Java side: the call's result is what the inputs give. */
  void checkResult(Object result) {
    check.accept(result);
  }

  /** Frees what a successful call returned. */
  void release(Object result) {
    release.accept(result);
  }

  /** Frees the inputs. */
  void close() {
    close.run();
  }

  @Override
  public String toString() {
    return label;
  }
}
