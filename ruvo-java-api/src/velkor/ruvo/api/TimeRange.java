package velkor.ruvo.api;

/** A start and an end time, as the natives that build or read time ranges by name see them. */
public class TimeRange {
  private final String startTime;
  private final String endTime;

  public TimeRange(String startTime, String endTime) {
    this.startTime = startTime;
    this.endTime = endTime;
  }

  public String getStartTime() {
    return startTime;
  }

  public String getEndTime() {
    return endTime;
  }
}
