package velkor.ruvo.testing;

/**
 * A job-code category of no class of the Java side: the binding reads a category through its
 * getters, whatever the element's class.
 */
public class PlainJobcodeCategory {
  private final long id;
  private final String title;
  private final int[] codes;

  public PlainJobcodeCategory(long id, String title, int... codes) {
    this.id = id;
    this.title = title;
    this.codes = codes;
  }

  public long getId() {
    return id;
  }

  public String getTitle() {
    return title;
  }

  public int[] getCodes() {
    return codes;
  }
}
