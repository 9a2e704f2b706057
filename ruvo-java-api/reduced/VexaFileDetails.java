package velkor.ruvo.api;

/** Variant without the (handle, owner) constructor. */
public class VexaFileDetails extends FileDetails {
  public VexaFileDetails() {
    super(0, false);
  }
}
