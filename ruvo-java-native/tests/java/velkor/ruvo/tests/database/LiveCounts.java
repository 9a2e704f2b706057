package velkor.ruvo.tests.database;

import static org.junit.jupiter.api.Assertions.assertEquals;

import velkor.ruvo.testing.Sim;

/** The live objects of some core classes, taken at one moment, to see that nothing was left. */
final class LiveCounts {
  private final String[] classes;
  private final long[] counts;

  private LiveCounts(String[] classes) {
    this.classes = classes;
    this.counts = new long[classes.length];
    for (int i = 0; i < classes.length; i++) {
      counts[i] = Sim.liveCount(classes[i]);
    }
  }

  static LiveCounts of(String... coreClasses) {
    return new LiveCounts(coreClasses);
  }

  /** The count of `coreClass` taken at the start. */
  long at(String coreClass) {
    for (int i = 0; i < classes.length; i++) {
      if (classes[i].equals(coreClass)) {
        return counts[i];
      }
    }
    throw new IllegalArgumentException(coreClass + " is not counted");
  }

  void assertUnchanged() {
    for (int i = 0; i < classes.length; i++) {
      assertEquals(counts[i], Sim.liveCount(classes[i]), classes[i] + " left behind");
    }
  }
}
