package velkor.ruvo.tests.files;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.CommitMessage;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimFiles;
import velkor.ruvo.testing.Expect;

/** Commit and progress messages read through their natives. */
class TransferMessagesTest {
  @BeforeEach
  void reset() {
    Sim.reset();
  }

  @Test
  void commitMessageValuesKeepTheirSign() {
    long before = Sim.liveCount("Commit_message");
    Object[][] cases = {
        {(short) 0, false, (short) 0}, {(short) -1, true, (short) -1}, {(short) 32767, false, (short) -32768},
        {(short) -32768, true, (short) 32767}, {(short) 100, false, (short) 12}};
    for (Object[] c : cases) {
      long m = SimFiles.newCommitMessage((Short) c[0], (Boolean) c[1], (Short) c[2]);
      for (int read = 0; read < 2; read++) {
        assertEquals((short) c[0], ruvo_java_nativeJNI.CommitMessage_getProgressPercentage(m, null));
        assertEquals((boolean) c[1], ruvo_java_nativeJNI.CommitMessage_hasErrorCode(m, null));
        // Read whatever the message carries, whether or not it says it has an error code.
        assertEquals((short) c[2], ruvo_java_nativeJNI.CommitMessage_getErrorCode(m, null));
      }
      ruvo_java_nativeJNI.delete_CommitMessage(m);
    }
    ruvo_java_nativeJNI.delete_CommitMessage(0);
    assertEquals(before, Sim.liveCount("Commit_message"));
  }

  @Test
  void ownedCommitMessageProxyFreesItsMessageOnce() {
    long before = Sim.liveCount("Commit_message");
    CommitMessage owned = new CommitMessage(SimFiles.newCommitMessage((short) 50, false, (short) 0), true);
    assertEquals(50, ruvo_java_nativeJNI.CommitMessage_getProgressPercentage(CommitMessage.getCPtr(owned), owned));
    owned.delete();
    owned.delete();
    assertEquals(0, CommitMessage.getCPtr(owned));
    assertEquals(before, Sim.liveCount("Commit_message"));

    long kept = SimFiles.newCommitMessage((short) 1, false, (short) 0);
    new CommitMessage(kept, false).delete();
    assertEquals(before + 1, Sim.liveCount("Commit_message"));
    ruvo_java_nativeJNI.delete_CommitMessage(kept);
    assertEquals(before, Sim.liveCount("Commit_message"));
  }

  @Test
  void progressValuesAreZeroExtended() {
    long before = Sim.liveCount("Progress_message");
    long[][] cases = {{0, 0}, {1, 1}, {2147483648L, 2147483648L}, {4294967295L, 4294967295L}, {4294967296L + 3, 3},
        {-1, 4294967295L}};
    for (long[] c : cases) {
      long m = SimFiles.newProgressMessage(c[0], c[0] + 1);
      assertEquals(c[1], ruvo_java_nativeJNI.ProgressMessage_getProgress(m, null));
      assertEquals((c[1] + 1) & 0xFFFFFFFFL, ruvo_java_nativeJNI.ProgressMessage_getTotal(m, null));
      ruvo_java_nativeJNI.delete_ProgressMessage(m);
    }
    ruvo_java_nativeJNI.delete_ProgressMessage(0);
    assertEquals(before, Sim.liveCount("Progress_message"));
  }

  @Test
  void getterFailuresGiveTheNullValue() {
    long commit = SimFiles.newCommitMessage((short) 5, true, (short) 6);
    Expect.coreFault("Commit_message::get_progress_percentage", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.CommitMessage_getProgressPercentage(commit, null));
    Expect.coreFault("Commit_message::has_error_code", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.CommitMessage_hasErrorCode(commit, null));
    Expect.coreFault("Commit_message::get_error_code", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.CommitMessage_getErrorCode(commit, null));
    assertTrue(ruvo_java_nativeJNI.CommitMessage_hasErrorCode(commit, null));
    ruvo_java_nativeJNI.delete_CommitMessage(commit);

    long progress = SimFiles.newProgressMessage(1, 2);
    Expect.coreFault("Progress_message::get_progress", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.ProgressMessage_getProgress(progress, null));
    Expect.coreFault("Progress_message::get_total", "Database_exception", velkor.ruvo.api.DatabaseException.class,
        () -> ruvo_java_nativeJNI.ProgressMessage_getTotal(progress, null));
    assertEquals(2, ruvo_java_nativeJNI.ProgressMessage_getTotal(progress, null));
    ruvo_java_nativeJNI.delete_ProgressMessage(progress);
    Expect.nullPointer("velkor::ruvo::Commit_message receiver is null",
        () -> ruvo_java_nativeJNI.CommitMessage_hasErrorCode(0, null));
    Expect.nullPointer("velkor::ruvo::Progress_message receiver is null",
        () -> ruvo_java_nativeJNI.ProgressMessage_getTotal(0, null));
    assertEquals(2, Sim.callCount("Progress_message::get_total"));
  }
}
