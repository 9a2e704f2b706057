package velkor.ruvo.tests.runtime;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.ref.WeakReference;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.nio.charset.StandardCharsets;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.Function;
import java.util.function.LongConsumer;
import java.util.function.LongSupplier;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.BiometryEventHandler;
import velkor.ruvo.api.BiometryMessage;
import velkor.ruvo.api.CommitEventHandler;
import velkor.ruvo.api.CommitMessage;
import velkor.ruvo.api.EnrollmentEventHandler;
import velkor.ruvo.api.EventHandlerProxy;
import velkor.ruvo.api.FingerEventHandler;
import velkor.ruvo.api.FingerEventStatus;
import velkor.ruvo.api.ImageCompressionAlgorithm;
import velkor.ruvo.api.ImageEventHandler;
import velkor.ruvo.api.ProgressEventHandler;
import velkor.ruvo.api.ProgressMessage;
import velkor.ruvo.api.QualityEventHandler;
import velkor.ruvo.api.SystemEventHandler;
import velkor.ruvo.api.TlsKeylogEventHandler;
import velkor.ruvo.api.UsbDeviceEvent;
import velkor.ruvo.api.UsbEventHandler;
import velkor.ruvo.api.UsbSystemEvent;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimBiometrics;
import velkor.ruvo.testing.SimFiles;

/** Core callbacks reaching Java handlers through directors. */
class DirectorTest {
  /** Records every event with the thread it arrived on. */
  static class Recorder extends UsbEventHandler {
    final List<UsbDeviceEvent> events = new CopyOnWriteArrayList<>();
    final List<Thread> threads = new CopyOnWriteArrayList<>();
    final AtomicInteger disconnects = new AtomicInteger();
    RuntimeException toThrow;

    @Override
    public void OnUsbEvent(UsbDeviceEvent event) {
      events.add(event);
      threads.add(Thread.currentThread());
      if (toThrow != null) {
        throw toThrow;
      }
    }

    @Override
    protected void swigDirectorDisconnect() {
      disconnects.incrementAndGet();
      super.swigDirectorDisconnect();
    }
  }

  /** Inherits OnUsbEvent without overriding it. */
  static class NotOverriding extends UsbEventHandler {
  }

  static class KeylogRecorder extends TlsKeylogEventHandler {
    final List<String> lines = new CopyOnWriteArrayList<>();

    @Override
    public void OnTlsKeylogEvent(String line) {
      lines.add(line);
    }
  }

  @BeforeEach
  void reset() {
    Sim.reset();
  }

  private static String raise(UsbEventHandler handler, int event, boolean onCoreThread) {
    return Sim.raiseEvent("usb", UsbEventHandler.getCPtr(handler), event, onCoreThread);
  }

  private static void collect(WeakReference<?> ref) throws InterruptedException {
    for (int i = 0; i < 50 && ref.get() != null; i++) {
      System.gc();
      Thread.sleep(10);
    }
  }

  @Test
  void anEventFromACoreThreadAttachesItOnlyForTheCall() {
    Recorder handler = new Recorder();
    assertEquals("|detached", raise(handler, 1, true));
    assertEquals(List.of(UsbDeviceEvent.USB_DEVICE_REMOVAL), handler.events);
    assertNotSame(Thread.currentThread(), handler.threads.get(0));
    handler.delete();
  }

  @Test
  void anEventOnAJavaThreadLeavesItAttached() {
    Recorder handler = new Recorder();
    assertEquals("|attached", raise(handler, 0, false));
    assertSame(Thread.currentThread(), handler.threads.get(0));
    assertEquals(List.of(UsbDeviceEvent.USB_DEVICE_ARRIVAL), handler.events);
    handler.delete();
  }

  @Test
  void aHandlerExceptionReachesTheCoreAsItsMessageAndTheThreadIsDetached() {
    Recorder handler = new Recorder();
    handler.toThrow = new IllegalStateException("bad.thing $ happened");
    assertEquals("bad.thing $ happened|detached", raise(handler, 1, true));
    handler.toThrow = new IllegalStateException();
    assertEquals("Unspecified DirectorException message|detached", raise(handler, 1, true));
    handler.delete();
  }

  @Test
  void aHandlerExceptionThroughTheExportBecomesARuntimeException() {
    Recorder handler = new Recorder();
    handler.toThrow = new IllegalArgumentException("refused");
    RuntimeException e = assertThrows(RuntimeException.class,
        () -> ruvo_java_nativeJNI.UsbEventHandler_OnUsbEvent(UsbEventHandler.getCPtr(handler), handler, 0));
    assertSame(RuntimeException.class, e.getClass());
    assertEquals("refused", e.getMessage());
    handler.toThrow = null;
    handler.OnUsbEvent(UsbDeviceEvent.USB_DEVICE_ARRIVAL);
    assertEquals(2, handler.events.size());
    handler.delete();
  }

  @Test
  void handlersThatDoNotOverrideRunTheCoresOwnHandling() {
    for (UsbEventHandler handler : new UsbEventHandler[] {new UsbEventHandler(), new NotOverriding()}) {
      Sim.reset();
      assertEquals("|detached", raise(handler, 1, true));
      assertEquals(1, Sim.callCount("Usb_event_handler::on_usb_event"));
      assertEquals("1", Sim.lastArgument("Usb_event_handler::on_usb_event"));
      handler.OnUsbEvent(UsbDeviceEvent.USB_DEVICE_ARRIVAL);
      assertEquals(2, Sim.callCount("Usb_event_handler::on_usb_event"));
      handler.delete();
    }
  }

  @Test
  void theExplicitCallRunsTheCoresHandlingEvenWhenOverridden() {
    Recorder handler = new Recorder();
    ruvo_java_nativeJNI.UsbEventHandler_OnUsbEventSwigExplicitUsbEventHandler(
        UsbEventHandler.getCPtr(handler), handler, 1);
    assertEquals(1, Sim.callCount("Usb_event_handler::on_usb_event"));
    assertTrue(handler.events.isEmpty());
    handler.delete();
  }

  @Test
  void aCollectedWeakPeerIsReportedAsTheEventsFailure() throws InterruptedException {
    Recorder handler = new Recorder();
    long handle = UsbEventHandler.getCPtr(handler);
    WeakReference<Recorder> ref = new WeakReference<>(handler);
    handler = null;
    collect(ref);
    assertNull(ref.get());
    assertEquals("null upcall object in velkor::ruvo::Usb_event_handler::on_usb_event |detached",
        Sim.raiseEvent("usb", handle, 1, true));
    assertEquals("null upcall object in velkor::ruvo::Usb_event_handler::on_usb_event |attached",
        Sim.raiseEvent("usb", handle, 1, false));
    // the folded export reports it as a runtime exception, and leaves nothing else pending
    RuntimeException r = assertThrows(RuntimeException.class,
        () -> ruvo_java_nativeJNI.UsbEventHandler_OnUsbEvent(handle, null, 0));
    assertEquals("null upcall object in velkor::ruvo::Usb_event_handler::on_usb_event ", r.getMessage());
    ruvo_java_nativeJNI.delete_UsbEventHandler(handle);
  }

  /** Throws on every line. */
  static class FailingKeylog extends TlsKeylogEventHandler {
    final AtomicInteger lines = new AtomicInteger();

    @Override
    public void OnTlsKeylogEvent(String line) {
      lines.incrementAndGet();
      throw new IllegalStateException("no room for " + line);
    }
  }

  @Test
  void manyFailedUpcallsWithinOneNativeCallLeaveNoReferenceBehind() throws InterruptedException {
    // Far beyond the local references a native frame may hold: each failure must give its own back
    // (the JVM's checks report any that pile up).
    final int times = 300;
    Recorder usb = new Recorder();
    usb.toThrow = new IllegalArgumentException("refused");
    assertEquals(times + "|refused",
        Sim.raiseEventRepeatedly("usb", UsbEventHandler.getCPtr(usb), 1, times));
    assertEquals(times, usb.events.size());
    usb.delete();

    FailingKeylog keylog = new FailingKeylog();
    assertEquals(times + "|no room for line-4",
        Sim.raiseEventRepeatedly("keylog", TlsKeylogEventHandler.getCPtr(keylog), 4, times));
    assertEquals(times, keylog.lines.get());
    keylog.delete();

    Recorder gone = new Recorder();
    long handle = UsbEventHandler.getCPtr(gone);
    WeakReference<Recorder> ref = new WeakReference<>(gone);
    gone = null;
    collect(ref);
    assertNull(ref.get());
    assertEquals(times + "|null upcall object in velkor::ruvo::Usb_event_handler::on_usb_event ",
        Sim.raiseEventRepeatedly("usb", handle, 0, times));
    ruvo_java_nativeJNI.delete_UsbEventHandler(handle);
  }

  @Test
  void aStrongPeerIsKeptAliveUntilItsDirectorIsDeleted() throws InterruptedException {
    Recorder handler = new Recorder();
    long handle = UsbEventHandler.getCPtr(handler);
    handler.swigReleaseOwnership();  // the native side now holds the Java object strongly
    WeakReference<Recorder> ref = new WeakReference<>(handler);
    handler = null;
    collect(ref);
    Recorder alive = ref.get();
    assertNotNull(alive);
    assertEquals("|detached", Sim.raiseEvent("usb", handle, 0, true));
    assertEquals(1, alive.events.size());
    ruvo_java_nativeJNI.delete_UsbEventHandler(handle);
    assertEquals(1, alive.disconnects.get());
  }

  @Test
  void ownershipCanBeHandedBackAndForth() throws InterruptedException {
    Recorder handler = new Recorder();
    long handle = UsbEventHandler.getCPtr(handler);
    handler.swigReleaseOwnership();
    handler.swigReleaseOwnership();  // strong again: nothing changes
    handler.swigTakeOwnership();     // weak: the Java side keeps it alive again
    WeakReference<Recorder> ref = new WeakReference<>(handler);
    handler = null;
    collect(ref);
    assertNull(ref.get());
    ruvo_java_nativeJNI.delete_UsbEventHandler(handle);
  }

  @Test
  void deletingAHandlerDisconnectsItsPeerOnce() {
    Recorder handler = new Recorder();
    handler.delete();
    assertEquals(1, handler.disconnects.get());
    assertEquals(0, UsbEventHandler.getCPtr(handler));
    handler.delete();
    assertEquals(1, handler.disconnects.get());
  }

  @Test
  void aSecondConnectChangesNothing() {
    Recorder first = new Recorder();
    Recorder second = new Recorder();
    long handle = UsbEventHandler.getCPtr(first);
    ruvo_java_nativeJNI.UsbEventHandler_director_connect(second, handle, true, false);
    raise(first, 1, false);
    assertEquals(1, first.events.size());
    assertTrue(second.events.isEmpty());
    first.delete();
    second.delete();
    assertEquals(1, first.disconnects.get());
  }

  /**
   * One handler class: the core's own handling of its event, a Java handler that overrides it and
   * counts its events, and one event raised on a director through the class's virtual export. The
   * director natives are reached by name.
   */
  static final class Kind {
    final String stem;
    final String coreHandling;
    final Function<AtomicInteger, EventHandlerProxy> overriding;
    final LongConsumer raise;
    final Class<?> javaClass;

    Kind(String stem, String coreHandling, Function<AtomicInteger, EventHandlerProxy> overriding,
        LongConsumer raise) {
      this.stem = stem;
      this.coreHandling = coreHandling;
      this.overriding = overriding;
      this.raise = raise;
      try {
        javaClass = Class.forName("velkor.ruvo.api." + stem + "EventHandler");
      } catch (ClassNotFoundException e) {
        throw new AssertionError(e);
      }
    }

    String coreClass() {
      return coreHandling.substring(0, coreHandling.indexOf("::"));
    }

    private Object call(String nativeName, Object... args) {
      for (Method m : ruvo_java_nativeJNI.class.getMethods()) {
        if (m.getName().equals(nativeName)) {
          try {
            return m.invoke(null, args);
          } catch (InvocationTargetException e) {
            if (e.getCause() instanceof RuntimeException) {
              throw (RuntimeException) e.getCause();
            }
            throw new AssertionError(e.getCause());
          } catch (IllegalAccessException e) {
            throw new AssertionError(e);
          }
        }
      }
      throw new AssertionError("no native " + nativeName);
    }

    long create() {
      return (Long) call("new_" + stem + "EventHandler");
    }

    long handle(EventHandlerProxy handler) {
      try {
        return (Long) javaClass.getMethod("getCPtr", javaClass).invoke(null, handler);
      } catch (ReflectiveOperationException e) {
        throw new AssertionError(e);
      }
    }

    void connect(EventHandlerProxy handler, long handle, boolean memoryOwned, boolean weak) {
      call(stem + "EventHandler_director_connect", handler, handle, memoryOwned, weak);
    }

    void changeOwnership(EventHandlerProxy handler, long handle, boolean take) {
      call(stem + "EventHandler_change_ownership", handler, handle, take);
    }

    void delete(long handle) {
      call("delete_" + stem + "EventHandler", handle);
    }

    @Override
    public String toString() {
      return stem;
    }
  }

  /** An event that carries a message: raised on a handle with the message's handle. */
  interface MessageEvent {
    void raise(long handle, long message);
  }

  /** Raises one event with a new message, which is freed again afterwards. */
  private static LongConsumer withMessage(LongSupplier make, MessageEvent event, LongConsumer delete) {
    return handle -> {
      long message = make.getAsLong();
      try {
        event.raise(handle, message);
      } finally {
        delete.accept(message);
      }
    };
  }

  private static final List<Kind> KINDS = List.of(
      new Kind("Usb", "Usb_event_handler::on_usb_event", hits -> new UsbEventHandler() {
        @Override
        public void OnUsbEvent(UsbDeviceEvent event) {
          hits.incrementAndGet();
        }
      }, h -> ruvo_java_nativeJNI.UsbEventHandler_OnUsbEvent(h, null, 1)),
      new Kind("System", "System_event_handler::on_system_event", hits -> new SystemEventHandler() {
        @Override
        public void OnSystemEvent(UsbSystemEvent event) {
          hits.incrementAndGet();
        }
      }, h -> ruvo_java_nativeJNI.SystemEventHandler_OnSystemEvent(h, null, 1)),
      new Kind("TlsKeylog", "Tls_keylog_event_handler::on_tls_keylog_event", hits -> new TlsKeylogEventHandler() {
        @Override
        public void OnTlsKeylogEvent(String line) {
          hits.incrementAndGet();
        }
      }, h -> ruvo_java_nativeJNI.TlsKeylogEventHandler_OnTlsKeylogEvent(h, null, "CLIENT_RANDOM 01 02")),
      new Kind("Finger", "Finger_event_handler::on_finger_event", hits -> new FingerEventHandler() {
        @Override
        public void OnFingerEvent(FingerEventStatus status) {
          hits.incrementAndGet();
        }
      }, h -> ruvo_java_nativeJNI.FingerEventHandler_OnFingerEvent(h, null, 1)),
      new Kind("Image", "Image_event_handler::on_image_event", hits -> new ImageEventHandler() {
        @Override
        public void OnImageEvent(byte[] image, int width, int height, int resolution, int bitsPerPixel,
            ImageCompressionAlgorithm compression, int quality) {
          hits.incrementAndGet();
        }
      }, h -> ruvo_java_nativeJNI.ImageEventHandler_OnImageEvent(h, null, new byte[] {1, 2}, 2, 1, 500, 8, 1, 90)),
      new Kind("Enrollment", "Enrollment_event_handler::on_enrollment_event", hits -> new EnrollmentEventHandler() {
        @Override
        public void OnEnrollmentEvent(int step, int totalSteps) {
          hits.incrementAndGet();
        }
      }, h -> ruvo_java_nativeJNI.EnrollmentEventHandler_OnEnrollmentEvent(h, null, 1, 3)),
      new Kind("Quality", "Quality_event_handler::on_quality_event", hits -> new QualityEventHandler() {
        @Override
        public void OnQualityEvent(int quality) {
          hits.incrementAndGet();
        }
      }, h -> ruvo_java_nativeJNI.QualityEventHandler_OnQualityEvent(h, null, 70)),
      new Kind("Biometry", "Biometry_event_handler::on_biometry_event", hits -> new BiometryEventHandler() {
        @Override
        public void OnBiometryEvent(BiometryMessage message) {
          hits.incrementAndGet();
        }
      }, withMessage(() -> SimBiometrics.newBiometryMessage(1, 2, 3, new byte[] {4}),
          (h, m) -> ruvo_java_nativeJNI.BiometryEventHandler_OnBiometryEvent(h, null, m, null),
          ruvo_java_nativeJNI::delete_BiometryMessage)),
      new Kind("Commit", "Commit_event_handler::on_commit_event", hits -> new CommitEventHandler() {
        @Override
        public void OnCommitEvent(CommitMessage message) {
          hits.incrementAndGet();
        }
      }, withMessage(() -> SimFiles.newCommitMessage((short) 100, false, (short) 0),
          (h, m) -> ruvo_java_nativeJNI.CommitEventHandler_OnCommitEvent(h, null, m, null),
          ruvo_java_nativeJNI::delete_CommitMessage)),
      new Kind("Progress", "Progress_event_handler::on_progress_event", hits -> new ProgressEventHandler() {
        @Override
        public void OnProgressEvent(ProgressMessage message) {
          hits.incrementAndGet();
        }
      }, withMessage(() -> SimFiles.newProgressMessage(1, 2),
          (h, m) -> ruvo_java_nativeJNI.ProgressEventHandler_OnProgressEvent(h, null, m, null),
          ruvo_java_nativeJNI::delete_ProgressMessage)));

  @Test
  void aNullJavaObjectConnectsNothingForEveryHandlerClass() {
    assertEquals(10, KINDS.size());
    for (Kind kind : KINDS) {
      long live = Sim.liveCount(kind.coreClass());
      for (boolean memoryOwned : new boolean[] {true, false}) {
        for (boolean weak : new boolean[] {true, false}) {
          String where = kind + " " + memoryOwned + "/" + weak;
          long handle = kind.create();
          kind.connect(null, handle, memoryOwned, weak);
          long core = Sim.callCount(kind.coreHandling);
          kind.raise.accept(handle);
          assertEquals(core + 1, Sim.callCount(kind.coreHandling), where);
          // Ownership changes of a director without a Java object take none either: the object
          // connected next is the one whose override runs.
          AtomicInteger hits = new AtomicInteger();
          EventHandlerProxy java = kind.overriding.apply(hits);
          kind.changeOwnership(java, handle, false);
          kind.changeOwnership(java, handle, true);
          kind.connect(java, handle, memoryOwned, weak);
          kind.raise.accept(handle);
          assertEquals(1, hits.get(), where);
          assertEquals(core + 1, Sim.callCount(kind.coreHandling), where);
          // Its own director first: deleting the other one disconnects the Java object.
          java.delete();
          kind.delete(handle);
        }
      }
      NullPointerException refused = assertThrows(NullPointerException.class, () -> kind.connect(null, 0, true, true));
      assertEquals("velkor::ruvo::" + kind.coreClass() + " receiver is null", refused.getMessage());
      assertEquals(live, Sim.liveCount(kind.coreClass()), kind.toString());
    }
  }

  @Test
  void ownershipChangesWithoutAJavaObjectKeepThePeerForEveryHandlerClass() {
    for (Kind kind : KINDS) {
      long live = Sim.liveCount(kind.coreClass());
      AtomicInteger hits = new AtomicInteger();
      EventHandlerProxy java = kind.overriding.apply(hits);
      long handle = kind.handle(java);
      for (boolean strong : new boolean[] {true, false}) {
        if (strong) {
          java.swigReleaseOwnership();
        }
        kind.changeOwnership(null, handle, true);
        kind.changeOwnership(null, handle, false);
        kind.changeOwnership(java, 0, !strong);
        kind.changeOwnership(null, 0, strong);
        kind.raise.accept(handle);
        if (strong) {
          java.swigTakeOwnership();
        }
      }
      assertEquals(2, hits.get(), kind.toString());
      java.delete();
      assertEquals(live, Sim.liveCount(kind.coreClass()), kind.toString());
    }
  }

  @Test
  void keylogLinesAreCutAtNulAndMadeValidForJava() {
    KeylogRecorder handler = new KeylogRecorder();
    long handle = TlsKeylogEventHandler.getCPtr(handler);
    assertEquals("|detached", Sim.raiseEvent("keylog", handle, 7, true));
    assertEquals("|detached", Sim.raiseKeylogBytes(handle, "CLIENT_RANDOM ab\0cd".getBytes(StandardCharsets.UTF_8), true));
    assertEquals("|attached",
        Sim.raiseKeylogBytes(handle, "x \uD83D\uDE00".getBytes(StandardCharsets.UTF_8), false));
    assertEquals(List.of("line-7", "CLIENT_RANDOM ab", "x \uD83D\uDE00"), handler.lines);
    handler.delete();
  }
}
