package velkor.ruvo.tests.services;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicReference;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.CommitEventHandler;
import velkor.ruvo.api.ProgressEventHandler;
import velkor.ruvo.api.TlsKeylogEventHandler;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimTerminal;
import velkor.ruvo.testing.TlsMaterial;
import velkor.ruvo.tests.services.FileTransferTest.CommitRecorder;
import velkor.ruvo.tests.services.FileTransferTest.ProgressRecorder;

/**
 * Registration of the commit, progress and key-log handlers: only the pointer crosses, so every
 * handler here stays referenced from Java while it is registered and is cleared before it is freed.
 */
class HandlerRegistrationTest extends ConnectedTerminal {
  static class KeylogRecorder extends TlsKeylogEventHandler {
    final List<String> lines = new CopyOnWriteArrayList<>();
    final List<Thread> threads = new CopyOnWriteArrayList<>();

    @Override
    public void OnTlsKeylogEvent(String line) {
      lines.add(line);
      threads.add(Thread.currentThread());
    }
  }

  private void upload(long on, String name, int size) {
    long file = FileTransferTest.videoFile(name, new byte[size]);
    ruvo_java_nativeJNI.Terminal_uploadFile(on, null, file, null);
    ruvo_java_nativeJNI.delete_FileDetails(file);
  }

  @Test
  void theHandlersPointerIsHandedOverUnchangedAndZeroClears() {
    CommitRecorder commit = new CommitRecorder();
    ProgressRecorder progress = new ProgressRecorder();
    KeylogRecorder keylog = new KeylogRecorder();
    long[] handles = {CommitEventHandler.getCPtr(commit), ProgressEventHandler.getCPtr(progress),
        TlsKeylogEventHandler.getCPtr(keylog)};
    String[] operations = {"Terminal::set_commit_event_handler", "Terminal::set_progress_event_handler",
        "Terminal::set_tls_keylog_event_handler"};
    ruvo_java_nativeJNI.Terminal_setCommitEventHandler(terminal, null, handles[0], commit);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, handles[1], progress);
    ruvo_java_nativeJNI.Terminal_setTlsKeylogEventHandler(terminal, null, handles[2], keylog);
    for (int i = 0; i < 3; i++) {
      assertEquals(String.valueOf(handles[i]), Sim.lastArgument(operations[i]));
      assertEquals(1, Sim.callCount(operations[i]));
    }
    // the proxy objects are not read
    ruvo_java_nativeJNI.Terminal_setCommitEventHandler(terminal, null, 0, commit);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, "not a terminal", 0, null);
    ruvo_java_nativeJNI.Terminal_setTlsKeylogEventHandler(terminal, null, 0, progress);
    for (String operation : operations) {
      assertEquals("0", Sim.lastArgument(operation));
    }
    upload(terminal, "x.mp4", 10);
    assertTrue(progress.seen.isEmpty());
    commit.delete();
    progress.delete();
    keylog.delete();
  }

  @Test
  void aCopyReachesTheSameDeviceWithTheSameSettingsButNotTheHandlers() {
    long source = Terminals.connected(Terminals.VEXA);
    ruvo_java_nativeJNI.Terminal_setTimeoutInMs(source, null, 30000);
    ProgressRecorder progress = new ProgressRecorder();
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(source, null, ProgressEventHandler.getCPtr(progress), progress);
    long live = Sim.liveCount("Terminal");
    long copy = SimTerminal.copyTerminal(source);
    assertEquals(live + 1, Sim.liveCount("Terminal"));
    assertEquals(SimTerminal.session(source), SimTerminal.session(copy));
    assertTrue(SimTerminal.session(copy).endsWith("timeout=30000"));
    upload(copy, "copy.mp4", 7);
    assertTrue(progress.seen.isEmpty());
    upload(source, "source.mp4", 5);
    assertEquals(List.of("5/5"), progress.seen);
    // each keeps its own settings from then on, and the copy outlives its source
    ruvo_java_nativeJNI.Terminal_setTimeoutInMs(copy, null, 5000);
    assertEquals(30000, ruvo_java_nativeJNI.Terminal_getTimeoutInMs(source, null));
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(source, null, 0, null);
    ruvo_java_nativeJNI.delete_Terminal(source);
    assertEquals(Terminals.SERIAL_NUMBER, ruvo_java_nativeJNI.Terminal_getSerialNumber(copy, null));
    ruvo_java_nativeJNI.delete_Terminal(copy);
    assertEquals(live - 1, Sim.liveCount("Terminal"));
    progress.delete();
  }

  @Test
  void aCopyOfAnUnconnectedTerminalIsUnconnectedAndAFailingCopyLeavesNothing() {
    long unconnected = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long copy = SimTerminal.copyTerminal(unconnected);
    assertTrue(SimTerminal.session(copy).startsWith("connected=0"));
    long live = Sim.liveCount("Terminal");
    Sim.armFault("Terminal::Terminal(copy)", "Out_of_memory_exception", "no session", "", 0);
    IllegalStateException e = assertThrows(IllegalStateException.class, () -> SimTerminal.copyTerminal(terminal));
    assertEquals("no session", e.getMessage());
    assertEquals(live, Sim.liveCount("Terminal"));
    ruvo_java_nativeJNI.delete_Terminal(copy);
    ruvo_java_nativeJNI.delete_Terminal(unconnected);
  }

  @Test
  void oneHandlerRegisteredWithTwoTerminalsHearsBoth() {
    long other = Terminals.connected(Terminals.VEXA);
    ProgressRecorder progress = new ProgressRecorder();
    long handle = ProgressEventHandler.getCPtr(progress);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, handle, progress);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(other, null, handle, progress);
    upload(terminal, "a.mp4", 10);
    upload(other, "b.mp4", 20);
    assertEquals(List.of("10/10", "20/20"), progress.seen);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, 0, null);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(other, null, 0, null);
    ruvo_java_nativeJNI.delete_Terminal(other);
    progress.delete();
  }

  @Test
  void aReplacedHandlerHearsNothingMore() {
    ProgressRecorder first = new ProgressRecorder();
    ProgressRecorder second = new ProgressRecorder();
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, ProgressEventHandler.getCPtr(first), first);
    upload(terminal, "a.mp4", 1);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, ProgressEventHandler.getCPtr(second), second);
    upload(terminal, "b.mp4", 2);
    assertEquals(List.of("1/1"), first.seen);
    assertEquals(List.of("2/2"), second.seen);
    // replacing does not free or disconnect the first handler: it still works when called
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, ProgressEventHandler.getCPtr(first), first);
    upload(terminal, "c.mp4", 3);
    assertEquals(List.of("1/1", "3/3"), first.seen);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, 0, null);
    first.delete();
    second.delete();
  }

  @Test
  void keyLogLinesOfATlsConnectionReachTheRegisteredHandlerFromACoreThread() {
    SimTerminal.forgetAllDevices();
    long tls = SimTerminal.createDevice(Terminals.VEXA, "SN-0044", Terminals.ADDRESS, Terminals.TCP_PORT, 12011, 0,
        null, null);
    TlsMaterial material = TlsMaterial.of(Terminals.ADDRESS, "pass");
    SimTerminal.setTls(tls, true, "pass", material);
    long parameters = ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_2(Terminals.ADDRESS, 12011,
        TlsMaterial.bytes(material.client), "pass", TlsMaterial.bytes(material.authority));
    long ssl = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.SslConnectionParameters_SWIGUpcast(parameters));
    long secure = ruvo_java_nativeJNI.new_Terminal__SWIG_0();

    KeylogRecorder keylog = new KeylogRecorder();
    ruvo_java_nativeJNI.Terminal_setTlsKeylogEventHandler(secure, null, TlsKeylogEventHandler.getCPtr(keylog), keylog);
    ruvo_java_nativeJNI.Terminal_connect(secure, null, ssl, null, Terminals.VEXA);
    assertEquals(2, keylog.lines.size());
    assertTrue(keylog.lines.get(0).matches("CLIENT_HANDSHAKE_TRAFFIC_SECRET [0-9a-f]{64} [0-9a-f]{64}"));
    for (Thread t : keylog.threads) {
      assertNotSame(Thread.currentThread(), t);
    }
    // cleared, nothing more arrives
    ruvo_java_nativeJNI.Terminal_setTlsKeylogEventHandler(secure, null, 0, null);
    ruvo_java_nativeJNI.Terminal_connect(secure, null, ssl, null, Terminals.VEXA);
    assertEquals(2, keylog.lines.size());
    // a handler that does not override runs the core's own handling
    TlsKeylogEventHandler plain = new TlsKeylogEventHandler();
    ruvo_java_nativeJNI.Terminal_setTlsKeylogEventHandler(secure, null, TlsKeylogEventHandler.getCPtr(plain), plain);
    ruvo_java_nativeJNI.Terminal_connect(secure, null, ssl, null, Terminals.VEXA);
    assertEquals(2, Sim.callCount("Tls_keylog_event_handler::on_tls_keylog_event"));
    ruvo_java_nativeJNI.Terminal_setTlsKeylogEventHandler(secure, null, 0, null);

    ruvo_java_nativeJNI.delete_ConnectionParameters(ssl);
    ruvo_java_nativeJNI.delete_Terminal(secure);
    keylog.delete();
    plain.delete();
  }

  @Test
  void handlersMayBeReplacedOrClearedWhileEventsAreDelivered() throws InterruptedException {
    CommitRecorder first = new CommitRecorder();
    CommitRecorder second = new CommitRecorder();
    ProgressRecorder progress = new ProgressRecorder();
    long[] commits = {CommitEventHandler.getCPtr(first), CommitEventHandler.getCPtr(second), 0};
    long[] progresses = {ProgressEventHandler.getCPtr(progress), 0};
    AtomicBoolean stop = new AtomicBoolean();
    AtomicReference<Throwable> failure = new AtomicReference<>();
    Thread registrar = new Thread(() -> {
      try {
        for (int i = 0; !stop.get(); i++) {
          ruvo_java_nativeJNI.Terminal_setCommitEventHandler(terminal, null, commits[i % 3], null);
          ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, progresses[i % 2], null);
        }
      } catch (Throwable t) {
        failure.set(t);
      }
    });
    long file = FileTransferTest.videoFile("clip.mp4", new byte[4096]);
    registrar.start();
    int rounds = 200;
    for (int i = 0; i < rounds; i++) {
      ruvo_java_nativeJNI.Terminal_uploadFile(terminal, null, file, null);
      long message = ruvo_java_nativeJNI.Terminal_commitFile(terminal, null, file, null, true);
      assertEquals("100/false/0", FileTransferTest.commit(message));
      ruvo_java_nativeJNI.delete_CommitMessage(message);
    }
    stop.set(true);
    registrar.join();
    assertEquals(null, failure.get());
    ruvo_java_nativeJNI.Terminal_setCommitEventHandler(terminal, null, 0, null);
    ruvo_java_nativeJNI.Terminal_setProgressEventHandler(terminal, null, 0, null);
    // each commit reports three steps and each upload four chunks, to whichever handler was there
    assertTrue(first.seen.size() + second.seen.size() <= 3 * rounds);
    assertTrue(progress.seen.size() <= 4 * rounds);
    for (String seen : first.seen) {
      assertTrue(seen.matches("(0|50|100)/false/0"), seen);
    }
    ruvo_java_nativeJNI.delete_FileDetails(file);
    first.delete();
    second.delete();
    progress.delete();
  }
}
