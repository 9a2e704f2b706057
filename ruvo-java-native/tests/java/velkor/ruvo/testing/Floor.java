package velkor.ruvo.testing;

/**
 * Bare natives that do only the JNI work a binding call cannot avoid: the floor that the
 * benchmark measures the binding against. Each has the argument shapes of its binding call; the
 * values it returns are held natively, as the core holds them, behind a handle made by a new-
 * method and freed by its delete-method.
 */
public final class Floor {
  static {
    System.loadLibrary("ruvo-test-hooks");
  }

  private Floor() {
  }

  /** Does nothing; the shape of a scalar getter (handle, proxy). */
  public static native int scalar(long handle, Object proxy);

  /** Reads the string; the shape of a constructor taking a string and an int. */
  public static native long construct(String text, int value);

  /** Does nothing; the shape of a delete. */
  public static native void release(long handle);

  /** Holds copies of these bytes as native texts. */
  public static native long newTexts(byte[][] texts);

  public static native void deleteTexts(long handle);

  /** NewStringUTF of the first held text; the shape of a string getter. */
  public static native String string(long handle, Object proxy);

  /** A String[] of the held texts; the shape of a string-array getter. */
  public static native String[] strings(long handle, Object proxy);

  /** An empty native byte buffer. */
  public static native long newBuffer();

  public static native void deleteBuffer(long handle);

  /** Copies the array into the buffer; the shape of a byte[] setter. */
  public static native void putBytes(long handle, Object proxy, byte[] data);

  /** A new array holding the buffer; the shape of a byte[] getter. */
  public static native byte[] getBytes(long handle, Object proxy);

  /** Holds one native category per id, each with this title and these codes. */
  public static native long newCategories(long[] ids, String title, int[] codes);

  public static native void deleteCategories(long handle);

  /**
   * A java.util.ArrayList of velkor.ruvo.api.JobcodeCategory objects built from the held
   * categories with the (id, title, codes) constructor, the ids read first; the shape of a
   * category fetch (handle, proxy, ids).
   */
  public static native Object categories(long handle, Object proxy, int[] ids);

  // The same shapes making the binding's core call too, with no runtime: the cost of a case that
  // is the core's own, so that the runtime's share can be told apart.

  /** Status::GetValue of a core status. */
  public static native int coreValue(long status, Object proxy);

  /** Tcp_connection_parameters::get_port. */
  public static native int corePort(long parameters, Object proxy);

  /** A new core status; coreRelease deletes it. */
  public static native long coreConstruct(String identifier, int value);

  public static native void coreRelease(long status);

  /** NewStringUTF of Status::GetIdentifier. */
  public static native String coreIdentifier(long status, Object proxy);

  /** The client certificate data of core TLS parameters, set and got back. */
  public static native void corePutCertData(long parameters, Object proxy, byte[] data);

  public static native byte[] coreGetCertData(long parameters, Object proxy);

  /** A String[] of Terminal::get_descriptors. */
  public static native String[] coreDescriptors(long terminal, Object proxy);

  /** A java.util.ArrayList of JobcodeCategory objects from Terminal::retrieve_job_code_categories. */
  public static native Object coreCategories(long terminal, Object proxy, int[] ids);
}
