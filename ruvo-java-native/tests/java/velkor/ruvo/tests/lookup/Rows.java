package velkor.ruvo.tests.lookup;

import static velkor.ruvo.tests.lookup.Row.CANNOT_CREATE;
import static velkor.ruvo.tests.lookup.Row.NO_CLASS;
import static velkor.ruvo.tests.lookup.Row.NO_METHOD;
import static velkor.ruvo.tests.lookup.Row.fails;
import static velkor.ruvo.tests.lookup.Row.succeeds;
import static velkor.ruvo.tests.lookup.Row.vmFails;

import java.util.ArrayList;
import java.util.List;

/**
 * The table: one row per look-up of each native, named by the variant (the Java side lacking the
 * member looked up; the variants file says what each lacks). Where a native's look-ups have no
 * text of their own, the row holds what the binding raises: the virtual machine's own error of the
 * failed look-up, left pending with no further Java call.
 */
final class Rows {
  private Rows() {
  }

  static List<Row> all() {
    List<Row> rows = new ArrayList<>();
    desfire(rows);
    return rows;
  }

  private static void desfire(List<Row> rows) {
    rows.add(fails("DesfireApplication", Desfire::applications, NO_METHOD,
        "velkor/ruvo/api/DesfireApplication not found"));
    rows.add(fails("DesfireApplication.new", Desfire::applications, NO_METHOD,
        "DesfireApplication constructor not found"));
    rows.add(vmFails("DesfireApplication.addFile", Desfire::applications, "addFile"));
    rows.add(vmFails("DesfireApplication.addAccessKey", Desfire::applications, "addAccessKey"));
    for (var s : List.of(Desfire::applications, (java.util.function.Supplier<Scenario>) Desfire::files)) {
      rows.add(fails("DesfireFile", s, NO_METHOD, "velkor/ruvo/api/DesfireFile not found"));
      rows.add(fails("DesfireFile.new", s, NO_METHOD, "desfireFile constructor not found"));
    }
    // Each Java file made for an application is dropped once the application holds its copy; without
    // delete() its native file cannot be freed, which is no reason to fail the call.
    rows.add(succeeds("DesfireFile.delete", Desfire::applications, "Desfire_file"));
    rows.add(fails("ContactlessCipherAlgo", Desfire::applications, NO_CLASS,
        "velkor.ruvo.api.ContactlessCipherAlgo not found"));
    rows.add(fails("ContactlessCipherAlgo.swigToEnum", Desfire::applications, NO_METHOD,
        "velkor.ruvo.api.ContactlessCipherAlgo.swigToEnum not found"));
    rows.add(fails("ContactlessDiversifyAlgo", Desfire::applications, NO_CLASS,
        "velkor.ruvo.api.ContactlessDiversifyAlgo not found"));
    rows.add(fails("ContactlessDiversifyAlgo.swigToEnum", Desfire::applications, NO_METHOD,
        "velkor.ruvo.api.ContactlessDiversifyAlgo.swigToEnum not found"));
    for (var s : List.<java.util.function.Supplier<Scenario>>of(Desfire::applications, Desfire::files,
        Desfire::accessKeys)) {
      rows.add(fails("ContactlessDesfireAppKeyNumber", s, NO_CLASS,
          "velkor.ruvo.api.ContactlessDesfireAppKeyNumber not found"));
      rows.add(fails("ContactlessDesfireAppKeyNumber.swigToEnum", s, NO_METHOD,
          "velkor.ruvo.api.ContactlessDesfireAppKeyNumber.swigToEnum not found"));
    }
    for (var s : List.<java.util.function.Supplier<Scenario>>of(Desfire::applications, Desfire::files)) {
      rows.add(fails("ContactlessDesfireFileSecurity", s, NO_CLASS,
          "velkor.ruvo.api.ContactlessDesfireFileSecurity not found"));
      rows.add(fails("ContactlessDesfireFileSecurity.swigToEnum", s, NO_METHOD,
          "velkor.ruvo.api.ContactlessDesfireFileSecurity.swigToEnum not found"));
    }
    // Every look-up comes before any file or application is read: a core read that would fail
    // loses to a missing member.
    rows.add(fails("ContactlessDesfireFileSecurity.swigToEnum", Desfire::applicationsWithFailingRead, NO_METHOD,
        "velkor.ruvo.api.ContactlessDesfireFileSecurity.swigToEnum not found"));
    rows.add(fails("DesfireFile.new", Desfire::filesWithFailingRead, NO_METHOD, "desfireFile constructor not found"));
    // Two members missing: the first in look-up order wins.
    rows.add(fails("ContactlessDesfireFileSecurity+ContactlessCipherAlgo", Desfire::applications, NO_CLASS,
        "velkor.ruvo.api.ContactlessCipherAlgo not found"));
    rows.add(fails("ContactlessDesfireAppKeyNumber+ContactlessDesfireFileSecurity", Desfire::files, NO_CLASS,
        "velkor.ruvo.api.ContactlessDesfireFileSecurity not found"));
  }
}
