package velkor.ruvo.tests.files;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.CommitEventHandler;
import velkor.ruvo.api.CommitMessage;
import velkor.ruvo.api.ProgressEventHandler;
import velkor.ruvo.api.ProgressMessage;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimFiles;
import velkor.ruvo.testing.Expect;

/** Commit and progress handlers: Java overrides reached from the core, and the core's defaults. */
class TransferEventHandlersTest {
  private static final String COMMIT_DEFAULT = "Commit_event_handler::on_commit_event";
  private static final String PROGRESS_DEFAULT = "Progress_event_handler::on_progress_event";

  /** Reads each commit message through the natives while it is lent, on whatever thread. */
  static class RecordingCommitHandler extends CommitEventHandler {
    final List<String> seen = new ArrayList<>();
    final List<Thread> threads = new ArrayList<>();
    RuntimeException toThrow;
    int disconnected;

    @Override
    public void OnCommitEvent(CommitMessage message) {
      long m = CommitMessage.getCPtr(message);
      seen.add(ruvo_java_nativeJNI.CommitMessage_getProgressPercentage(m, message) + "/"
          + ruvo_java_nativeJNI.CommitMessage_hasErrorCode(m, message) + "/"
          + ruvo_java_nativeJNI.CommitMessage_getErrorCode(m, message));
      threads.add(Thread.currentThread());
      if (toThrow != null) {
        throw toThrow;
      }
    }

    @Override
    protected void swigDirectorDisconnect() {
      disconnected++;
      super.swigDirectorDisconnect();
    }
  }

  static class RecordingProgressHandler extends ProgressEventHandler {
    final List<String> seen = new ArrayList<>();

    @Override
    public void OnProgressEvent(ProgressMessage message) {
      long m = ProgressMessage.getCPtr(message);
      seen.add(ruvo_java_nativeJNI.ProgressMessage_getProgress(m, message) + "/"
          + ruvo_java_nativeJNI.ProgressMessage_getTotal(m, message));
    }
  }

  /** Overrides, then hands the event to the core's default as a Java subclass may. */
  static class DelegatingCommitHandler extends CommitEventHandler {
    int calls;

    @Override
    public void OnCommitEvent(CommitMessage message) {
      calls++;
      super.OnCommitEvent(message);
    }
  }

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @Test
  void overridingHandlersReadLentMessagesOnTheCallerAndOnCoreThreads() {
    RecordingCommitHandler commit = new RecordingCommitHandler();
    RecordingProgressHandler progress = new RecordingProgressHandler();
    long commits = Sim.liveCount("Commit_message");
    for (boolean onCoreThread : new boolean[] {false, true}) {
      String expected = onCoreThread ? "|detached" : "|attached";
      long c = CommitEventHandler.getCPtr(commit);
      assertEquals(expected, SimFiles.raiseCommit(c, (short) 40, false, (short) 0, onCoreThread));
      assertEquals(expected, SimFiles.raiseCommit(c, (short) -32768, true, (short) -1, onCoreThread));
      long p = ProgressEventHandler.getCPtr(progress);
      assertEquals(expected, SimFiles.raiseProgress(p, 4294967295L, 2147483648L, onCoreThread));
    }
    assertEquals(List.of("40/false/0", "-32768/true/-1", "40/false/0", "-32768/true/-1"), commit.seen);
    assertEquals(List.of("4294967295/2147483648", "4294967295/2147483648"), progress.seen);
    assertEquals(Thread.currentThread(), commit.threads.get(0));
    assertNotSame(Thread.currentThread(), commit.threads.get(3));
    assertEquals(0, Sim.callCount(COMMIT_DEFAULT));
    assertEquals(0, Sim.callCount(PROGRESS_DEFAULT));
    assertEquals(commits, Sim.liveCount("Commit_message"));
    commit.delete();
    progress.delete();
  }

  @Test
  void handlersThatDoNotOverrideRunTheCoreDefault() {
    CommitEventHandler commit = new CommitEventHandler();
    ProgressEventHandler progress = new ProgressEventHandler();
    for (boolean onCoreThread : new boolean[] {false, true}) {
      String expected = onCoreThread ? "|detached" : "|attached";
      assertEquals(expected,
          SimFiles.raiseCommit(CommitEventHandler.getCPtr(commit), (short) 1, false, (short) 0, onCoreThread));
      assertEquals(expected, SimFiles.raiseProgress(ProgressEventHandler.getCPtr(progress), 1, 2, onCoreThread));
    }
    assertEquals(2, Sim.callCount(COMMIT_DEFAULT));
    assertEquals(2, Sim.callCount(PROGRESS_DEFAULT));

    // The Java base method sends the event down to the core's default too.
    long m = SimFiles.newCommitMessage((short) 3, false, (short) 0);
    CommitMessage message = new CommitMessage(m, false);
    commit.OnCommitEvent(message);
    assertEquals(3, Sim.callCount(COMMIT_DEFAULT));
    ruvo_java_nativeJNI.delete_CommitMessage(m);
    long pm = SimFiles.newProgressMessage(1, 1);
    progress.OnProgressEvent(new ProgressMessage(pm, false));
    assertEquals(3, Sim.callCount(PROGRESS_DEFAULT));
    ruvo_java_nativeJNI.delete_ProgressMessage(pm);
    commit.delete();
    progress.delete();
  }

  @Test
  void plainNativeReachesTheOverrideAndExplicitNativeTheCoreDefault() {
    RecordingCommitHandler handler = new RecordingCommitHandler();
    long h = CommitEventHandler.getCPtr(handler);
    long m = SimFiles.newCommitMessage((short) 77, true, (short) 5);
    ruvo_java_nativeJNI.CommitEventHandler_OnCommitEvent(h, handler, m, null);
    assertEquals(List.of("77/true/5"), handler.seen);
    assertEquals(0, Sim.callCount(COMMIT_DEFAULT));
    ruvo_java_nativeJNI.CommitEventHandler_OnCommitEventSwigExplicitCommitEventHandler(h, handler, m, null);
    assertEquals(1, handler.seen.size());
    assertEquals(1, Sim.callCount(COMMIT_DEFAULT));
    ruvo_java_nativeJNI.delete_CommitMessage(m);

    RecordingProgressHandler progress = new RecordingProgressHandler();
    long p = ProgressEventHandler.getCPtr(progress);
    long pm = SimFiles.newProgressMessage(3, 9);
    ruvo_java_nativeJNI.ProgressEventHandler_OnProgressEvent(p, progress, pm, null);
    ruvo_java_nativeJNI.ProgressEventHandler_OnProgressEventSwigExplicitProgressEventHandler(p, progress, pm, null);
    assertEquals(List.of("3/9"), progress.seen);
    assertEquals(1, Sim.callCount(PROGRESS_DEFAULT));
    ruvo_java_nativeJNI.delete_ProgressMessage(pm);
    handler.delete();
    progress.delete();
  }

  @Test
  void overrideMayDelegateToTheCoreDefault() {
    DelegatingCommitHandler handler = new DelegatingCommitHandler();
    assertEquals("|attached",
        SimFiles.raiseCommit(CommitEventHandler.getCPtr(handler), (short) 9, false, (short) 0, false));
    assertEquals(1, handler.calls);
    assertEquals(1, Sim.callCount(COMMIT_DEFAULT));
    handler.delete();
  }

  @Test
  void nullMessagesAreRefusedBeforeAnyCall() {
    RecordingCommitHandler commit = new RecordingCommitHandler();
    RecordingProgressHandler progress = new RecordingProgressHandler();
    long c = CommitEventHandler.getCPtr(commit);
    long p = ProgressEventHandler.getCPtr(progress);
    String commitText = "velkor::ruvo::Commit_message const & is null";
    String progressText = "velkor::ruvo::Progress_message const & is null";
    Expect.nullPointer(commitText, () -> ruvo_java_nativeJNI.CommitEventHandler_OnCommitEvent(c, commit, 0, null));
    Expect.nullPointer(commitText,
        () -> ruvo_java_nativeJNI.CommitEventHandler_OnCommitEventSwigExplicitCommitEventHandler(c, commit, 0, null));
    Expect.nullPointer(progressText,
        () -> ruvo_java_nativeJNI.ProgressEventHandler_OnProgressEvent(p, progress, 0, null));
    Expect.nullPointer(progressText, () -> ruvo_java_nativeJNI
        .ProgressEventHandler_OnProgressEventSwigExplicitProgressEventHandler(p, progress, 0, null));
    // The Java base method passes a null message as handle 0.
    CommitEventHandler base = new CommitEventHandler();
    Expect.nullPointer(commitText, () -> base.OnCommitEvent(null));
    base.delete();
    assertTrue(commit.seen.isEmpty());
    assertTrue(progress.seen.isEmpty());
    assertEquals(0, Sim.callCount(COMMIT_DEFAULT));
    assertEquals(0, Sim.callCount(PROGRESS_DEFAULT));
    commit.delete();
    progress.delete();
  }

  @Test
  void anExceptionOfTheJavaHandlerGoesBackToWhoeverRaisedTheEvent() {
    RecordingCommitHandler handler = new RecordingCommitHandler();
    handler.toThrow = new IllegalStateException("disk full");
    long h = CommitEventHandler.getCPtr(handler);
    assertEquals("disk full|attached", SimFiles.raiseCommit(h, (short) 1, false, (short) 0, false));
    assertEquals("disk full|detached", SimFiles.raiseCommit(h, (short) 1, false, (short) 0, true));
    long m = SimFiles.newCommitMessage((short) 1, false, (short) 0);
    RuntimeException e = assertThrows(RuntimeException.class,
        () -> ruvo_java_nativeJNI.CommitEventHandler_OnCommitEvent(h, handler, m, null));
    assertEquals(RuntimeException.class, e.getClass());
    assertEquals("disk full", e.getMessage());
    ruvo_java_nativeJNI.delete_CommitMessage(m);
    assertEquals(3, handler.seen.size());
    handler.delete();
  }

  private static long collectedHandler(boolean keepStrong) {
    RecordingCommitHandler handler = new RecordingCommitHandler();
    if (keepStrong) {
      handler.swigReleaseOwnership();
    }
    return CommitEventHandler.getCPtr(handler);
  }

  private static void collectGarbage(WeakReference<?> probe) {
    for (int i = 0; i < 100 && probe.get() != null; i++) {
      System.gc();
      Thread.yield();
    }
  }

  @Test
  void aHandlerWhoseJavaObjectIsGoneReportsANullUpcall() {
    // The Java handler holds its native half weakly by default: once the Java object is
    // collected, an event finds no peer. Its native half is not freed by the collection.
    long weak = collectedHandler(false);
    WeakReference<Object> probe = new WeakReference<>(new Object());
    collectGarbage(probe);
    assertNull(probe.get());
    String text = "null upcall object in velkor::ruvo::Commit_event_handler::on_commit_event ";
    String result = "";
    for (int i = 0; i < 100 && !result.startsWith(text); i++) {
      System.gc();
      result = SimFiles.raiseCommit(weak, (short) 1, false, (short) 0, false);
    }
    assertEquals(text + "|attached", result);
    ruvo_java_nativeJNI.delete_CommitEventHandler(weak);
  }

  @Test
  void aHandlerReleasedToTheNativeSideSurvivesCollection() {
    long strong = collectedHandler(true);
    WeakReference<Object> probe = new WeakReference<>(new Object());
    collectGarbage(probe);
    // No error and no default: the Java override ran.
    assertEquals("|detached", SimFiles.raiseCommit(strong, (short) 2, false, (short) 0, true));
    assertEquals(0, Sim.callCount(COMMIT_DEFAULT));
    // Deleting the native half disconnects the Java object it kept alive.
    ruvo_java_nativeJNI.delete_CommitEventHandler(strong);
  }

  @Test
  void deletingAHandlerDisconnectsItsJavaObjectOnce() {
    RecordingCommitHandler handler = new RecordingCommitHandler();
    assertNotEquals(0, CommitEventHandler.getCPtr(handler));
    handler.delete();
    assertEquals(1, handler.disconnected);
    assertEquals(0, CommitEventHandler.getCPtr(handler));
    handler.delete();
    assertEquals(1, handler.disconnected);
  }

  @Test
  void ownershipChangesAreHarmlessAndConnectingTwiceChangesNothing() {
    RecordingCommitHandler handler = new RecordingCommitHandler();
    long h = CommitEventHandler.getCPtr(handler);
    handler.swigTakeOwnership();
    handler.swigReleaseOwnership();
    handler.swigReleaseOwnership();
    handler.swigTakeOwnership();
    ruvo_java_nativeJNI.CommitEventHandler_change_ownership(handler, 0, true);
    // A second connection with another object keeps the first peer and its override flag.
    CommitEventHandler other = new CommitEventHandler();
    ruvo_java_nativeJNI.CommitEventHandler_director_connect(other, h, true, false);
    other.delete();
    assertEquals("|attached", SimFiles.raiseCommit(h, (short) 8, false, (short) 0, false));
    assertEquals(List.of("8/false/0"), handler.seen);
    assertEquals(0, Sim.callCount(COMMIT_DEFAULT));
    handler.delete();
  }

  @Test
  void aNeverConnectedHandlerRunsTheCoreDefault() {
    long bare = ruvo_java_nativeJNI.new_CommitEventHandler();
    long m = SimFiles.newCommitMessage((short) 1, false, (short) 0);
    ruvo_java_nativeJNI.CommitEventHandler_OnCommitEvent(bare, null, m, null);
    assertEquals("|attached", SimFiles.raiseCommit(bare, (short) 1, false, (short) 0, false));
    assertEquals(2, Sim.callCount(COMMIT_DEFAULT));
    ruvo_java_nativeJNI.delete_CommitMessage(m);
    ruvo_java_nativeJNI.delete_CommitEventHandler(bare);
    long bareProgress = ruvo_java_nativeJNI.new_ProgressEventHandler();
    assertEquals("|detached", SimFiles.raiseProgress(bareProgress, 5, 6, true));
    assertEquals(1, Sim.callCount(PROGRESS_DEFAULT));
    ruvo_java_nativeJNI.delete_ProgressEventHandler(bareProgress);
  }
}
