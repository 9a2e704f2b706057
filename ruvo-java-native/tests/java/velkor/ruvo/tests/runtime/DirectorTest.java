package velkor.ruvo.tests.runtime;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.ref.WeakReference;
import java.nio.charset.StandardCharsets;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.atomic.AtomicInteger;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.TlsKeylogEventHandler;
import velkor.ruvo.api.UsbDeviceEvent;
import velkor.ruvo.api.UsbEventHandler;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;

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
