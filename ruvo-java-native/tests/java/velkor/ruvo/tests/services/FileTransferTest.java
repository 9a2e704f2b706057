package velkor.ruvo.tests.services;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CopyOnWriteArrayList;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import velkor.ruvo.api.ArgumentNullException;
import velkor.ruvo.api.CommitEventHandler;
import velkor.ruvo.api.CommitMessage;
import velkor.ruvo.api.FileDetails;
import velkor.ruvo.api.FileNotFoundException;
import velkor.ruvo.api.InvalidEntryException;
import velkor.ruvo.api.OperationNotSupportedException;
import velkor.ruvo.api.ProgressEventHandler;
import velkor.ruvo.api.ProgressMessage;
import velkor.ruvo.api.RUVOOperationException;
import velkor.ruvo.api.VexaFileDetails;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimFiles;
import velkor.ruvo.testing.SimServices;

/** Upload, download, commit, cancellation, deletion and listing of files, with their reports. */
class FileTransferTest extends ConnectedTerminal {
  static final int VIDEO = 1;
  static final int DIAGNOSTIC = 5;

  /** A File_details holder of a newer-family video file holding `data`; freed with delete_FileDetails. */
  static long videoFile(String name, byte[] data) {
    return file(name, VIDEO, 0, data);
  }

  static long file(String name, int type, int subType, byte[] data) {
    long newer = ruvo_java_nativeJNI.new_VexaFileDetails__SWIG_1(name, type, subType, 1);
    long base = ruvo_java_nativeJNI.VexaFileDetails_SWIGSmartPtrUpcast(newer);
    ruvo_java_nativeJNI.delete_VexaFileDetails(newer);
    ruvo_java_nativeJNI.FileDetails_setData(base, null, data);
    return base;
  }

  static class ProgressRecorder extends ProgressEventHandler {
    final List<String> seen = new CopyOnWriteArrayList<>();
    final List<Thread> threads = new CopyOnWriteArrayList<>();
    RuntimeException toThrow;
    Runnable during;

    @Override
    public void OnProgressEvent(ProgressMessage message) {
      long m = ProgressMessage.getCPtr(message);
      seen.add(ruvo_java_nativeJNI.ProgressMessage_getProgress(m, message) + "/"
          + ruvo_java_nativeJNI.ProgressMessage_getTotal(m, message));
      threads.add(Thread.currentThread());
      if (during != null) {
        during.run();
      }
      if (toThrow != null) {
        throw toThrow;
      }
    }
  }

  static class CommitRecorder extends CommitEventHandler {
    final List<String> seen = new CopyOnWriteArrayList<>();
    final List<Thread> threads = new CopyOnWriteArrayList<>();
    RuntimeException toThrow;

    @Override
    public void OnCommitEvent(CommitMessage message) {
      seen.add(commit(CommitMessage.getCPtr(message)));
      threads.add(Thread.currentThread());
      if (toThrow != null) {
        throw toThrow;
      }
    }
  }

  static String commit(long message) {
    return ruvo_java_nativeJNI.CommitMessage_getProgressPercentage(message, null) + "/"
        + ruvo_java_nativeJNI.CommitMessage_hasErrorCode(message, null) + "/"
        + ruvo_java_nativeJNI.CommitMessage_getErrorCode(message, null);
  }

  private long details;
  private final List<Long> files = new ArrayList<>();

  @BeforeEach
  void count() {
    details = Sim.liveCount("File_details");
  }

  @AfterEach
  void release() {
    ruvo_java_nativeJNI.Terminal_setCommitEventHandler(terminal, null, 0, null);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, 0, null);
    for (long f : files) {
      ruvo_java_nativeJNI.delete_FileDetails(f);
    }
    assertEquals(details, Sim.liveCount("File_details"));
  }

  private long video(String name, byte[] data) {
    long f = videoFile(name, data);
    files.add(f);
    return f;
  }

  private long commitOf(long file, boolean report) {
    return ruvo_java_nativeJNI.Terminal_commitFile(terminal, null, file, null, report);
  }

  private String committed(long file, boolean report) {
    long message = commitOf(file, report);
    String text = commit(message);
    ruvo_java_nativeJNI.delete_CommitMessage(message);
    return text;
  }

  private static String describe(VexaFileDetails d) {
    long base = FileDetails.getCPtr(d);
    long own = VexaFileDetails.getCPtr(d);
    return ruvo_java_nativeJNI.FileDetails_getName(base, d) + "|" + ruvo_java_nativeJNI.FileDetails_getFileType(base, d)
        + "|" + ruvo_java_nativeJNI.VexaFileDetails_getSubType(own, d) + "|"
        + ruvo_java_nativeJNI.VexaFileDetails_getAction(own, d) + "|"
        + ruvo_java_nativeJNI.FileDetails_getFileDetailsType(base, d) + "|"
        + ruvo_java_nativeJNI.FileDetails_getData(base, d).length;
  }

  private static List<String> consume(List<VexaFileDetails> list) {
    assertEquals(ArrayList.class, list.getClass());
    List<String> seen = new ArrayList<>();
    for (VexaFileDetails d : list) {
      seen.add(describe(d));
      d.delete();
    }
    return seen;
  }

  private static void expectRefused(String text, Executable call) {
    Exception e = assertThrows(Exception.class, call);
    assertEquals(Exception.class, e.getClass());
    assertEquals(text, e.getMessage());
  }

  // --- the life of a file ---------------------------------------------------------------------------

  @Test
  void anUploadWaitsForItsCommitThenCanBeHadAsVexaFileDetails() {
    byte[] data = new byte[100];
    for (int i = 0; i < data.length; i++) {
      data[i] = (byte) (i * 3);
    }
    long file = video("clip.mp4", data);
    ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, file, null);
    assertEquals("1|0|clip.mp4|100", Sim.lastArgument("Terminal::upload_file"));
    assertEquals("1|0|clip.mp4|100|waiting|newer\n", SimServices.files(device));
    assertEquals(1, SimFiles.fileDetailsUseCount(file));  // the core kept no share of it

    // a waiting upload cannot be had yet: the device sends no file, which is refused
    expectRefused("Unknown FileDetails type",
        () -> ruvo_java_nativeJNI.Terminal_downloadFile(terminal, null, file, null));
    assertEquals(List.of(), consume(ruvo_java_nativeJNI.Terminal_retrieveAvailableFiles(terminal, null, VIDEO)));
    assertArrayEquals(new String[0], ruvo_java_nativeJNI.Terminal_getDiskContent(terminal, null, "videos"));

    long before = Sim.liveCount("Commit_message");
    long message = commitOf(file, false);
    assertEquals("100/false/0", commit(message));
    assertEquals(before + 1, Sim.liveCount("Commit_message"));
    ruvo_java_nativeJNI.delete_CommitMessage(message);
    assertEquals(before, Sim.liveCount("Commit_message"));
    assertEquals("1|0|clip.mp4|100|committed|newer\n", SimServices.files(device));

    VexaFileDetails first = ruvo_java_nativeJNI.Terminal_downloadFile(terminal, null, file, null);
    VexaFileDetails second = ruvo_java_nativeJNI.Terminal_downloadFile(terminal, null, file, null);
    assertNotSame(first, second);
    assertNotEquals(VexaFileDetails.getCPtr(first), VexaFileDetails.getCPtr(second));
    assertArrayEquals(data, ruvo_java_nativeJNI.FileDetails_getData(FileDetails.getCPtr(first), first));
    first.delete();
    assertEquals("clip.mp4|1|0|1|2|100", describe(second));
    second.delete();

    // asked with plain file details of the same key, the answer is still a VexaFileDetails
    long plain = ruvo_java_nativeJNI.new_FileDetails__SWIG_1("clip.mp4", VIDEO);
    files.add(plain);
    VexaFileDetails third = ruvo_java_nativeJNI.Terminal_downloadFile(terminal, null, plain, null);
    assertEquals("clip.mp4|1|0|1|2|100", describe(third));
    third.delete();
    assertEquals(List.of("clip.mp4|1|0|1|2|100"),
        consume(ruvo_java_nativeJNI.Terminal_retrieveAvailableFiles(terminal, null, VIDEO)));
    assertArrayEquals(new String[] {"clip.mp4"}, ruvo_java_nativeJNI.Terminal_getDiskContent(terminal, null, "videos"));
  }

  @Test
  void filesAreListedInUploadOrderAndKeyedByTypeSubTypeAndName() {
    String[] names = {"b.mp4", "a.mp4", "c\u0000d.mp4"};
    for (String name : names) {
      long f = video(name, new byte[] {1});
      ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, f, null);
      committed(f, false);
    }
    long other = file("a.mp4", VIDEO, 2, new byte[] {1, 2});
    files.add(other);
    ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, other, null);
    committed(other, false);
    assertEquals(List.of("b.mp4|1|0|1|2|1", "a.mp4|1|0|1|2|1", "c\u0000d.mp4|1|0|1|2|1", "a.mp4|1|2|1|2|2"),
        consume(ruvo_java_nativeJNI.Terminal_retrieveAvailableFiles(terminal, null, VIDEO)));
    assertEquals(List.of(), consume(ruvo_java_nativeJNI.Terminal_retrieveAvailableFiles(terminal, null, 3)));
    assertEquals("3", Sim.lastArgument("Terminal::retrieve_available_files"));
    // any number passes as the type
    assertEquals(List.of(), consume(ruvo_java_nativeJNI.Terminal_retrieveAvailableFiles(terminal, null, -7)));
    assertEquals("-7", Sim.lastArgument("Terminal::retrieve_available_files"));
  }

  @Test
  void aLongListKeepsItsOrder() {
    for (int i = 0; i < 2000; i++) {
      SimServices.addFile(device, VIDEO, 0, ("f" + i).getBytes(), new byte[] {(byte) i}, true, true);
    }
    List<String> listed = consume(ruvo_java_nativeJNI.Terminal_retrieveAvailableFiles(terminal, null, VIDEO));
    assertEquals(2000, listed.size());
    for (int i = 0; i < 2000; i++) {
      assertEquals("f" + i + "|1|0|0|2|1", listed.get(i));
    }
  }

  @Test
  void theDiagnosticFileIsMadeByTheDeviceOnRequest() {
    long newer = ruvo_java_nativeJNI.new_VexaFileDetails__SWIG_0();
    long wanted = ruvo_java_nativeJNI.VexaFileDetails_SWIGSmartPtrUpcast(newer);
    ruvo_java_nativeJNI.delete_VexaFileDetails(newer);
    files.add(wanted);
    ruvo_java_nativeJNI.FileDetails_setFileType(wanted, null, DIAGNOSTIC);
    VexaFileDetails diagnostic = ruvo_java_nativeJNI.Terminal_downloadFile(terminal, null, wanted, null);
    String text = new String(ruvo_java_nativeJNI.FileDetails_getData(FileDetails.getCPtr(diagnostic), diagnostic),
        StandardCharsets.US_ASCII);
    assertTrue(text.startsWith("diagnostic report\nserial number: SN-0042\nversion: 4.12.3\n"), text);
    assertEquals("diagnostic.txt|5|0|0|2|" + text.length(), describe(diagnostic));
    diagnostic.delete();
    assertEquals(1, consume(ruvo_java_nativeJNI.Terminal_retrieveAvailableFiles(terminal, null, DIAGNOSTIC)).size());
    OperationNotSupportedException upload = assertThrows(OperationNotSupportedException.class,
        () -> ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, wanted, null));
    assertEquals("the diagnostic file is made by the terminal", upload.getMessage());
    OperationNotSupportedException delete = assertThrows(OperationNotSupportedException.class,
        () -> ruvo_java_nativeJNI.Terminal_deleteFile(terminal, null, wanted, null));
    assertEquals("the diagnostic file cannot be deleted", delete.getMessage());
  }

  // --- refusals of file details that are not of the newer family ----------------------------------

  @Test
  void anOlderFamilyTerminalsFilesAreRefusedWithTheirTexts() {
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    device = Terminals.fresh(Terminals.TOLM);
    terminal = Terminals.connected(Terminals.TOLM);
    long wanted = ruvo_java_nativeJNI.new_FileDetails__SWIG_1("", DIAGNOSTIC);
    files.add(wanted);
    expectRefused("Unknown FileDetails type",
        () -> ruvo_java_nativeJNI.Terminal_downloadFile(terminal, null, wanted, null));
    expectRefused("Unknown File_details type",
        () -> ruvo_java_nativeJNI.Terminal_retrieveAvailableFiles(terminal, null, DIAGNOSTIC));
    // a plain file uploaded is handed back plain, and refused the same way
    long plain = ruvo_java_nativeJNI.new_FileDetails__SWIG_1("old.wav", 2);
    files.add(plain);
    ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, plain, null);
    committed(plain, false);
    assertEquals("2|0|old.wav|0|committed|older\n", SimServices.files(device));
    expectRefused("Unknown FileDetails type",
        () -> ruvo_java_nativeJNI.Terminal_downloadFile(terminal, null, plain, null));
  }

  @Test
  void oneOlderFileRefusesTheWholeListAndLeavesNothingBehind() {
    SimServices.addFile(device, VIDEO, 0, "a.mp4".getBytes(), new byte[] {1}, true, true);
    SimServices.addFile(device, VIDEO, 0, "b.mp4".getBytes(), new byte[] {2}, true, true);
    SimServices.addFile(device, VIDEO, 0, "c.mp4".getBytes(), new byte[] {3}, false, true);
    long vexa = Sim.liveCount("Vexa_file_details");
    expectRefused("Unknown File_details type",
        () -> ruvo_java_nativeJNI.Terminal_retrieveAvailableFiles(terminal, null, VIDEO));
    // no Java object was made for the first two, so no holder is left for nobody to free
    assertEquals(details, Sim.liveCount("File_details"));
    assertEquals(vexa, Sim.liveCount("Vexa_file_details"));
    long c = ruvo_java_nativeJNI.new_FileDetails__SWIG_1("c.mp4", VIDEO);
    files.add(c);
    ruvo_java_nativeJNI.Terminal_deleteFile(terminal, null, c, null);
    assertEquals(List.of("a.mp4|1|0|0|2|1", "b.mp4|1|0|0|2|1"),
        consume(ruvo_java_nativeJNI.Terminal_retrieveAvailableFiles(terminal, null, VIDEO)));
  }

  // --- reports --------------------------------------------------------------------------------------

  @Test
  void uploadProgressGoesToTheRegisteredHandlerOnTheCallersThread() {
    ProgressRecorder progress = new ProgressRecorder();
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, ProgressEventHandler.getCPtr(progress),
        progress);
    ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, video("big.mp4", new byte[2500]), null);
    assertEquals(List.of("1024/2500", "2048/2500", "2500/2500"), progress.seen);
    for (Thread t : progress.threads) {
      assertSame(Thread.currentThread(), t);
    }
    ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, video("empty.mp4", new byte[0]), null);
    assertEquals("0/0", progress.seen.get(3));
    // cleared, the handler hears nothing more
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, 0, null);
    ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, video("more.mp4", new byte[10]), null);
    assertEquals(4, progress.seen.size());
    progress.delete();
  }

  @Test
  void commitReportsComeFromACoreThreadWhenAskedFor() {
    CommitRecorder recorder = new CommitRecorder();
    ruvo_java_nativeJNI.Terminal_setCommitEventHandler(terminal, null, CommitEventHandler.getCPtr(recorder), recorder);
    long file = video("clip.mp4", new byte[10]);
    ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, file, null);
    assertEquals("100/false/0", committed(file, true));
    assertEquals(List.of("0/false/0", "50/false/0", "100/false/0"), recorder.seen);
    for (Thread t : recorder.threads) {
      assertNotSame(Thread.currentThread(), t);
    }
    assertEquals("100/false/0", committed(file, true));
    assertEquals(4, recorder.seen.size());
    assertEquals("100/false/0", committed(file, false));
    assertEquals(4, recorder.seen.size());
    long unknown = video("unknown.mp4", new byte[1]);
    assertEquals("0/true/5", committed(unknown, true));
    assertEquals("0/true/5", recorder.seen.get(4));
    assertEquals("1|0|unknown.mp4|1", Sim.lastArgument("Terminal::commit_file"));
    ruvo_java_nativeJNI.Terminal_setCommitEventHandler(terminal, null, 0, null);
    recorder.delete();
  }

  @Test
  void handlersThatDoNotOverrideRunTheCoresOwnHandling() {
    CommitEventHandler commit = new CommitEventHandler();
    ProgressEventHandler progress = new ProgressEventHandler();
    ruvo_java_nativeJNI.Terminal_setCommitEventHandler(terminal, null, CommitEventHandler.getCPtr(commit), commit);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, ProgressEventHandler.getCPtr(progress),
        progress);
    long file = video("clip.mp4", new byte[3000]);
    ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, file, null);
    committed(file, true);
    assertEquals(3, Sim.callCount("Progress_event_handler::on_progress_event"));
    assertEquals(3, Sim.callCount("Commit_event_handler::on_commit_event"));
    ruvo_java_nativeJNI.Terminal_setCommitEventHandler(terminal, null, 0, null);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, 0, null);
    commit.delete();
    progress.delete();
  }

  @Test
  void aProgressHandlerThatThrowsEndsTheUploadAndACommitHandlerThatThrowsDoesNot() {
    ProgressRecorder progress = new ProgressRecorder();
    progress.toThrow = new IllegalStateException("stop sending");
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, ProgressEventHandler.getCPtr(progress),
        progress);
    long file = video("clip.mp4", new byte[3000]);
    RuntimeException e = assertThrows(RuntimeException.class,
        () -> ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, file, null));
    assertEquals(RuntimeException.class, e.getClass());
    assertEquals("stop sending", e.getMessage());
    assertEquals(1, progress.seen.size());
    assertEquals("", SimServices.files(device));

    progress.toThrow = null;
    ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, file, null);
    CommitRecorder commit = new CommitRecorder();
    commit.toThrow = new IllegalStateException("disk full");
    ruvo_java_nativeJNI.Terminal_setCommitEventHandler(terminal, null, CommitEventHandler.getCPtr(commit), commit);
    assertEquals("100/false/0", committed(file, true));
    assertEquals("disk full", Sim.lastArgument("Terminal::commit_handler_failure"));
    assertEquals(1, commit.seen.size());
    assertEquals("1|0|clip.mp4|3000|committed|newer\n", SimServices.files(device));
    ruvo_java_nativeJNI.Terminal_setCommitEventHandler(terminal, null, 0, null);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, 0, null);
    commit.delete();
    progress.delete();
  }

  @Test
  void cancellingFromTheProgressHandlerStopsTheUpload() {
    ProgressRecorder progress = new ProgressRecorder();
    progress.during = () -> ruvo_java_nativeJNI.Terminal_cancelOperation(terminal, null);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, ProgressEventHandler.getCPtr(progress),
        progress);
    long file = video("big.mp4", new byte[5000]);
    RUVOOperationException e = assertThrows(RUVOOperationException.class,
        () -> ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, file, null));
    assertEquals("the upload of big.mp4 was cancelled", e.getMessage());
    assertEquals(List.of("1024/5000"), progress.seen);
    assertEquals("", SimServices.files(device));
    progress.during = null;
    ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, file, null);
    assertEquals(6, progress.seen.size());
    assertEquals("1|0|big.mp4|5000|waiting|newer\n", SimServices.files(device));
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, 0, null);
    progress.delete();
  }

  // --- cancel, delete and what is refused ------------------------------------------------------------

  @Test
  void cancelDropsAWaitingUploadAndDeleteAnyFile() {
    long file = video("clip.mp4", new byte[1]);
    ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, file, null);
    ruvo_java_nativeJNI.Terminal_cancelFile(terminal, null, file, null);
    assertEquals("", SimServices.files(device));
    FileNotFoundException again = assertThrows(FileNotFoundException.class,
        () -> ruvo_java_nativeJNI.Terminal_cancelFile(terminal, null, file, null));
    assertEquals("no upload of clip.mp4 waits for its commit", again.getMessage());
    assertEquals("cancel_file", again.getIdentifier());
    assertEquals(5, again.getErrorCode());

    ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, file, null);
    committed(file, false);
    assertThrows(FileNotFoundException.class,
        () -> ruvo_java_nativeJNI.Terminal_cancelFile(terminal, null, file, null));
    ruvo_java_nativeJNI.Terminal_deleteFile(terminal, null, file, null);
    assertEquals("", SimServices.files(device));
    FileNotFoundException gone = assertThrows(FileNotFoundException.class,
        () -> ruvo_java_nativeJNI.Terminal_deleteFile(terminal, null, file, null));
    assertEquals("no file clip.mp4 on the terminal", gone.getMessage());
    FileNotFoundException missing = assertThrows(FileNotFoundException.class,
        () -> ruvo_java_nativeJNI.Terminal_downloadFile(terminal, null, file, null));
    assertEquals("no file clip.mp4 on the terminal", missing.getMessage());
    InvalidEntryException unnamed = assertThrows(InvalidEntryException.class,
        () -> ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, video("", new byte[1]), null));
    assertEquals("a file to upload needs a name", unnamed.getMessage());
  }

  @Test
  void aZeroFileHandleReachesTheCoreAsAnEmptyPointer() {
    Map<String, Executable> calls = new LinkedHashMap<>();
    calls.put("upload_file", () -> ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, 0, null));
    calls.put("download_file", () -> ruvo_java_nativeJNI.Terminal_downloadFile(terminal, null, 0, null));
    calls.put("commit_file", () -> ruvo_java_nativeJNI.Terminal_commitFile(terminal, null, 0, null, true));
    calls.put("cancel_file", () -> ruvo_java_nativeJNI.Terminal_cancelFile(terminal, null, 0, null));
    calls.put("delete_file", () -> ruvo_java_nativeJNI.Terminal_deleteFile(terminal, null, 0, null));
    for (Map.Entry<String, Executable> call : calls.entrySet()) {
      ArgumentNullException e = assertThrows(ArgumentNullException.class, call.getValue(), call.getKey());
      assertEquals("no file details given", e.getMessage());
      assertEquals(1, Sim.callCount("Terminal::" + call.getKey()), call.getKey());
    }
  }
}
