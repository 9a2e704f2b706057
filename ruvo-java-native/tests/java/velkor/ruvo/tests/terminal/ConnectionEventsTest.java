package velkor.ruvo.tests.terminal;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.atomic.AtomicInteger;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.SystemEventHandler;
import velkor.ruvo.api.TlsKeylogEventHandler;
import velkor.ruvo.api.UsbDeviceEvent;
import velkor.ruvo.api.UsbEventHandler;
import velkor.ruvo.api.UsbSystemEvent;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimTerminal;
import velkor.ruvo.testing.TlsMaterial;

/** USB device and system events, and TLS key-log lines, from the core into Java handlers. */
class ConnectionEventsTest {
  static class UsbRecorder extends UsbEventHandler {
    final List<UsbDeviceEvent> events = new CopyOnWriteArrayList<>();
    final List<Thread> threads = new CopyOnWriteArrayList<>();

    @Override
    public void OnUsbEvent(UsbDeviceEvent event) {
      events.add(event);
      threads.add(Thread.currentThread());
    }
  }

  static class SystemRecorder extends SystemEventHandler {
    final List<UsbSystemEvent> events = new CopyOnWriteArrayList<>();
    final List<Thread> threads = new CopyOnWriteArrayList<>();
    final AtomicInteger disconnects = new AtomicInteger();
    RuntimeException toThrow;

    @Override
    public void OnSystemEvent(UsbSystemEvent event) {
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

  static class SystemNotOverriding extends SystemEventHandler {
  }

  static class KeylogRecorder extends TlsKeylogEventHandler {
    final List<String> lines = new CopyOnWriteArrayList<>();
    final List<Thread> threads = new CopyOnWriteArrayList<>();
    final AtomicInteger disconnects = new AtomicInteger();
    RuntimeException toThrow;

    @Override
    public void OnTlsKeylogEvent(String line) {
      lines.add(line);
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

  static class KeylogNotOverriding extends TlsKeylogEventHandler {
  }

  private long usb;

  @BeforeEach
  void reset() {
    Sim.reset();
    usb = ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_1(Devices.USB_SERIAL_NUMBER);
  }

  @AfterEach
  void release() {
    ruvo_java_nativeJNI.delete_UsbConnectionParameters(usb);
    assertEquals(0, SimTerminal.usbHandlerCount());
    assertEquals(0, SimTerminal.systemHandlerCount());
    SimTerminal.forgetAllDevices();
  }

  // --- USB and system events ----------------------------------------------------------------------

  @Test
  void aUsbEventFromACoreThreadReachesTheRegisteredHandler() {
    UsbRecorder handler = new UsbRecorder();
    ruvo_java_nativeJNI.UsbConnectionParameters_setUsbEventHandler(usb, null, UsbEventHandler.getCPtr(handler), handler);
    assertEquals(1, SimTerminal.usbHandlerCount());
    assertEquals(0, SimTerminal.systemHandlerCount());
    assertEquals("|detached", SimTerminal.raiseUsbDeviceEvent(1, true));
    assertEquals("|attached", SimTerminal.raiseUsbDeviceEvent(0, false));
    assertEquals(List.of(UsbDeviceEvent.USB_DEVICE_REMOVAL, UsbDeviceEvent.USB_DEVICE_ARRIVAL), handler.events);
    assertNotSame(Thread.currentThread(), handler.threads.get(0));
    assertSame(Thread.currentThread(), handler.threads.get(1));
    // system events go elsewhere
    assertEquals("|detached", SimTerminal.raiseUsbSystemEvent(1, true));
    assertEquals(2, handler.events.size());
    ruvo_java_nativeJNI.UsbConnectionParameters_setUsbEventHandler(usb, null, 0, null);
    handler.delete();
  }

  @Test
  void aSystemEventFromACoreThreadReachesTheRegisteredHandler() {
    SystemRecorder handler = new SystemRecorder();
    ruvo_java_nativeJNI.UsbConnectionParameters_setSystemEventHandler(usb, null, SystemEventHandler.getCPtr(handler),
        handler);
    assertEquals("|detached", SimTerminal.raiseUsbSystemEvent(0, true));
    assertEquals("|detached", SimTerminal.raiseUsbSystemEvent(1, true));
    assertEquals(List.of(UsbSystemEvent.USB_SYSTEM_SUSPEND, UsbSystemEvent.USB_SYSTEM_RESUME), handler.events);
    assertNotSame(Thread.currentThread(), handler.threads.get(0));
    handler.toThrow = new IllegalStateException("cannot resume");
    assertEquals("cannot resume|detached", SimTerminal.raiseUsbSystemEvent(1, true));
    handler.toThrow = null;
    ruvo_java_nativeJNI.delete_UsbConnectionParameters(usb);
    usb = ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_0();
    // the parameters that held it are gone: nobody hears the event
    assertEquals("|detached", SimTerminal.raiseUsbSystemEvent(0, true));
    assertEquals(3, handler.events.size());
    handler.delete();
    assertEquals(1, handler.disconnects.get());
  }

  @Test
  void registrationPassesThePointerToItsOwnSetterOnly() {
    UsbRecorder first = new UsbRecorder();
    UsbRecorder second = new UsbRecorder();
    long other = ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_0();
    long firstHandle = UsbEventHandler.getCPtr(first);
    ruvo_java_nativeJNI.UsbConnectionParameters_setUsbEventHandler(usb, null, firstHandle, first);
    ruvo_java_nativeJNI.UsbConnectionParameters_setUsbEventHandler(other, null, firstHandle, first);
    assertEquals(String.valueOf(firstHandle), Sim.lastArgument("Usb_connection_parameters::set_usb_event_handler"));
    assertEquals(2, Sim.callCount("Usb_connection_parameters::set_usb_event_handler"));
    assertEquals(0, Sim.callCount("Usb_connection_parameters::set_system_event_handler"));
    assertEquals(2, SimTerminal.usbHandlerCount());
    SimTerminal.raiseUsbDeviceEvent(0, true);
    assertEquals(2, first.events.size());  // once per registration
    // a second registration replaces the first; the first handler is neither freed nor disconnected
    ruvo_java_nativeJNI.UsbConnectionParameters_setUsbEventHandler(other, null, UsbEventHandler.getCPtr(second), second);
    SimTerminal.raiseUsbDeviceEvent(1, true);
    assertEquals(3, first.events.size());
    assertEquals(1, second.events.size());
    first.OnUsbEvent(UsbDeviceEvent.USB_DEVICE_ARRIVAL);
    // a null handler is handed on as a null pointer, and raises nothing
    ruvo_java_nativeJNI.UsbConnectionParameters_setUsbEventHandler(other, null, 0, null);
    assertEquals("0", Sim.lastArgument("Usb_connection_parameters::set_usb_event_handler"));
    assertEquals(1, SimTerminal.usbHandlerCount());
    ruvo_java_nativeJNI.UsbConnectionParameters_setSystemEventHandler(other, null, 0, null);
    assertEquals("0", Sim.lastArgument("Usb_connection_parameters::set_system_event_handler"));
    ruvo_java_nativeJNI.delete_UsbConnectionParameters(other);
    ruvo_java_nativeJNI.UsbConnectionParameters_setUsbEventHandler(usb, null, 0, null);
    first.delete();
    second.delete();
  }

  @Test
  void handlersThatDoNotOverrideRunTheCoresOwnHandlingWithTheValueUnchanged() {
    SystemEventHandler plain = new SystemEventHandler();
    SystemEventHandler inherited = new SystemNotOverriding();
    for (SystemEventHandler h : new SystemEventHandler[] {plain, inherited}) {
      Sim.reset();
      ruvo_java_nativeJNI.UsbConnectionParameters_setSystemEventHandler(usb, null, SystemEventHandler.getCPtr(h), h);
      assertEquals("|detached", SimTerminal.raiseUsbSystemEvent(42, true));
      assertEquals(1, Sim.callCount("System_event_handler::on_system_event"));
      assertEquals("42", Sim.lastArgument("System_event_handler::on_system_event"));
      h.OnSystemEvent(UsbSystemEvent.USB_SYSTEM_RESUME);
      assertEquals(2, Sim.callCount("System_event_handler::on_system_event"));
    }
    ruvo_java_nativeJNI.UsbConnectionParameters_setSystemEventHandler(usb, null, 0, null);
    plain.delete();
    inherited.delete();
  }

  @Test
  void theSystemHandlerExportsFollowTheirDirector() {
    SystemRecorder handler = new SystemRecorder();
    long handle = SystemEventHandler.getCPtr(handler);
    // the explicit call never reaches Java, whatever the value
    ruvo_java_nativeJNI.SystemEventHandler_OnSystemEventSwigExplicitSystemEventHandler(handle, handler, -3);
    assertEquals("-3", Sim.lastArgument("System_event_handler::on_system_event"));
    assertTrue(handler.events.isEmpty());
    // the virtual call does
    ruvo_java_nativeJNI.SystemEventHandler_OnSystemEvent(handle, handler, 1);
    assertEquals(List.of(UsbSystemEvent.USB_SYSTEM_RESUME), handler.events);
    // a second connect changes nothing; ownership changes are harmless, also on 0
    SystemRecorder other = new SystemRecorder();
    ruvo_java_nativeJNI.SystemEventHandler_director_connect(other, handle, true, false);
    ruvo_java_nativeJNI.SystemEventHandler_OnSystemEvent(handle, handler, 0);
    assertEquals(2, handler.events.size());
    assertTrue(other.events.isEmpty());
    handler.swigReleaseOwnership();
    handler.swigTakeOwnership();
    ruvo_java_nativeJNI.SystemEventHandler_change_ownership(handler, 0, true);
    ruvo_java_nativeJNI.delete_SystemEventHandler(0);
    handler.delete();
    assertEquals(1, handler.disconnects.get());
    other.delete();
  }

  // --- TLS key-log lines ----------------------------------------------------------------------------

  private static long tlsTerminal(TlsKeylogEventHandler handler) {
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    SimTerminal.setTlsKeylogHandler(terminal, TlsKeylogEventHandler.getCPtr(handler));
    return terminal;
  }

  private static long factoryTls() {
    return ruvo_java_nativeJNI.FactoryTlsConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_FactoryTlsConnectionParameters__SWIG_1(Devices.ADDRESS, Devices.FACTORY_TLS_PORT));
  }

  private static long tls() {
    return ruvo_java_nativeJNI.new_SslConnectionParameters__SWIG_2(Devices.ADDRESS, Devices.TLS_PORT,
        TlsMaterial.bytes(Devices.material().client), Devices.PASSPHRASE,
        TlsMaterial.bytes(Devices.material().authority));
  }

  @Test
  void aTlsConnectionReportsItsKeyLogLinesFromACoreThread() {
    Devices.fresh(SimTerminal.VEXA);
    KeylogRecorder handler = new KeylogRecorder();
    long terminal = tlsTerminal(handler);
    long plain = Devices.tcp();
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, plain, null, SimTerminal.VEXA);
    assertTrue(handler.lines.isEmpty());
    long ssl = tls();
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, ssl, null, SimTerminal.VEXA);
    assertEquals(2, handler.lines.size());
    assertTrue(handler.lines.get(0).matches("CLIENT_HANDSHAKE_TRAFFIC_SECRET [0-9a-f]{64} [0-9a-f]{64}"),
        handler.lines.get(0));
    assertTrue(handler.lines.get(1).matches("SERVER_HANDSHAKE_TRAFFIC_SECRET [0-9a-f]{64} [0-9a-f]{64}"));
    // the same client random on both lines of one connection
    assertEquals(handler.lines.get(0).split(" ")[1], handler.lines.get(1).split(" ")[1]);
    for (Thread t : handler.threads) {
      assertNotSame(Thread.currentThread(), t);
    }
    long factory = factoryTls();
    ruvo_java_nativeJNI.Terminal_fastConnect(terminal, null, factory, null, SimTerminal.VEXA);
    assertEquals(4, handler.lines.size());
    assertNotEquals(handler.lines.get(0), handler.lines.get(2));
    // a handler that throws does not break the connection; the core notes what it said
    handler.toThrow = new IllegalStateException("log full");
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, ssl, null, SimTerminal.VEXA);
    assertTrue(SimTerminal.session(terminal).startsWith("connected=1 kind=tls"));
    assertEquals("log full", Sim.lastArgument("Terminal::tls_keylog_failure"));
    assertEquals(5, handler.lines.size());  // the first line threw; the second was not delivered
    for (long p : new long[] {plain, ssl, factory}) {
      ruvo_java_nativeJNI.delete_ConnectionParameters(p);
    }
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    handler.delete();
    assertEquals(1, handler.disconnects.get());
  }

  @Test
  void aKeyLogHandlerThatDoesNotOverrideRunsTheCoresOwnHandling() {
    Devices.fresh(SimTerminal.VEXA);
    for (TlsKeylogEventHandler handler : new TlsKeylogEventHandler[] {new TlsKeylogEventHandler(),
        new KeylogNotOverriding()}) {
      Sim.reset();
      long terminal = tlsTerminal(handler);
      long ssl = tls();
      ruvo_java_nativeJNI.Terminal_connect(terminal, null, ssl, null, SimTerminal.VEXA);
      assertEquals(2, Sim.callCount("Tls_keylog_event_handler::on_tls_keylog_event"));
      ruvo_java_nativeJNI.delete_SslConnectionParameters(ssl);
      ruvo_java_nativeJNI.delete_Terminal(terminal);
      handler.delete();
    }
  }

  @Test
  void theKeyLogExportsCarryLinesWhole() {
    KeylogRecorder handler = new KeylogRecorder();
    long handle = TlsKeylogEventHandler.getCPtr(handler);
    ruvo_java_nativeJNI.TlsKeylogEventHandler_OnTlsKeylogEvent(handle, handler, "a\u0000b \uD83D\uDE00");
    ruvo_java_nativeJNI.TlsKeylogEventHandler_OnTlsKeylogEvent(handle, handler, "");
    assertEquals(List.of("a\u0000b \uD83D\uDE00", ""), handler.lines);
    assertSame(Thread.currentThread(), handler.threads.get(0));
    ruvo_java_nativeJNI.TlsKeylogEventHandler_OnTlsKeylogEventSwigExplicitTlsKeylogEventHandler(handle, handler, "x");
    assertEquals(2, handler.lines.size());
    assertEquals(1, Sim.callCount("Tls_keylog_event_handler::on_tls_keylog_event"));
    for (boolean explicit : new boolean[] {false, true}) {
      NullPointerException e = assertThrows(NullPointerException.class, () -> {
        if (explicit) {
          ruvo_java_nativeJNI.TlsKeylogEventHandler_OnTlsKeylogEventSwigExplicitTlsKeylogEventHandler(handle, handler,
              null);
        } else {
          ruvo_java_nativeJNI.TlsKeylogEventHandler_OnTlsKeylogEvent(handle, handler, null);
        }
      });
      assertEquals("null string", e.getMessage());
    }
    assertEquals(1, Sim.callCount("Tls_keylog_event_handler::on_tls_keylog_event"));
    assertEquals(2, handler.lines.size());
    handler.toThrow = new IllegalArgumentException("refused");
    RuntimeException r = assertThrows(RuntimeException.class,
        () -> ruvo_java_nativeJNI.TlsKeylogEventHandler_OnTlsKeylogEvent(handle, handler, "y"));
    assertEquals(RuntimeException.class, r.getClass());
    assertEquals("refused", r.getMessage());
    // a second connect changes nothing
    KeylogRecorder other = new KeylogRecorder();
    ruvo_java_nativeJNI.TlsKeylogEventHandler_director_connect(other, handle, true, false);
    handler.toThrow = null;
    ruvo_java_nativeJNI.TlsKeylogEventHandler_OnTlsKeylogEvent(handle, handler, "z");
    assertTrue(other.lines.isEmpty());
    ruvo_java_nativeJNI.TlsKeylogEventHandler_change_ownership(handler, 0, false);
    handler.delete();
    handler.delete();
    assertEquals(1, handler.disconnects.get());
    other.delete();
  }
}
