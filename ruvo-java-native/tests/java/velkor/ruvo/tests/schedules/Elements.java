package velkor.ruvo.tests.schedules;

import java.util.List;

/** List elements that the store natives read, with only the members a test gives them. */
final class Elements {
  private Elements() {
  }

  /** An element with a name only; notes each getter call. */
  public static class NameOnly {
    final List<String> calls;

    NameOnly(List<String> calls) {
      this.calls = calls;
    }

    public String getScheduleName() {
      calls.add("name");
      return "n";
    }
  }

  /** An element with a name and an index. */
  public static class NameAndIndex extends NameOnly {
    private final long index;

    NameAndIndex(List<String> calls, long index) {
      super(calls);
      this.index = index;
    }

    public long getScheduleIndex() {
      calls.add("index");
      return index;
    }
  }
}
