package velkor.ruvo.tests.database;

import java.util.ArrayList;
import java.util.List;
import velkor.ruvo.api.ruvo_java_nativeJNI;

/** Small readers and builders shared by the tests of this package. */
final class Values {
  private Values() {
  }

  /** A status set as "global|id:value,id:value", in the set's order. */
  static String statuses(long set) {
    List<String> items = new ArrayList<>();
    long iterator = ruvo_java_nativeJNI.StatusSet_iterator(set, null);
    while (ruvo_java_nativeJNI.StatusSetIterator_hasNext(iterator, null)) {
      long status = ruvo_java_nativeJNI.StatusSetIterator_next(iterator, null);
      items.add(ruvo_java_nativeJNI.Status_getIdentifier(status, null) + ":"
          + ruvo_java_nativeJNI.Status_getValue(status, null));
      ruvo_java_nativeJNI.delete_Status(status);
    }
    ruvo_java_nativeJNI.delete_StatusSetIterator(iterator);
    return ruvo_java_nativeJNI.StatusSet_getGlobalStatus(set, null) + "|" + String.join(",", items);
  }

  /** A new template with these bytes, fingerprint type, the compact format and a finger. */
  static long template(byte[] bytes, int finger) {
    return ruvo_java_nativeJNI.new_BioData__SWIG_2(bytes, 0, 2, finger);
  }

  /** A new record with this identifier, carrying one template per finger given. */
  static long user(String id, int... fingers) {
    long record = ruvo_java_nativeJNI.new_Record__SWIG_2(id, 1);
    for (int finger : fingers) {
      long t = template(new byte[] {(byte) finger, 1, 2}, finger);
      ruvo_java_nativeJNI.Record_add_bio_data(record, null, t, null);
      ruvo_java_nativeJNI.delete_BioData(t);
    }
    return record;
  }
}
