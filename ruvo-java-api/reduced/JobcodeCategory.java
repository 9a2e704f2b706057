package velkor.ruvo.api;

/** Variant without the (id, title, codes) constructor. */
public class JobcodeCategory {
  public JobcodeCategory() {
  }
}
