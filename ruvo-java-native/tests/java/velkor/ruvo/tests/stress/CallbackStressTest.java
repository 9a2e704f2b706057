package velkor.ruvo.tests.stress;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicLongArray;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.EventHandlerProxy;
import velkor.ruvo.api.SystemEventHandler;
import velkor.ruvo.api.UsbDeviceEvent;
import velkor.ruvo.api.UsbEventHandler;
import velkor.ruvo.api.UsbSystemEvent;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimStress;
import velkor.ruvo.testing.SimTerminal;

/**
 * USB device and system events raised from several core threads at once into Java handlers, while
 * the handlers are replaced between events. Each old handler is unregistered before it is deleted;
 * half the handlers are owned by Java and deleted by it, half are handed to the native side and
 * deleted there. No event may be lost, and afterwards no handler, thread or global reference may
 * be left behind.
 */
class CallbackStressTest {
  private static final int PARAMETERS = 4;
  private static final int THREADS = 8;
  private static final int CALLS = 120;  // per thread and burst: half device events, half system events
  private static final int BURSTS = 5;
  private static final int MAX_REPLACEMENTS = 500;  // per burst, while the events flow
  private static final int GC_ATTEMPTS = 20;

  /** What the handlers saw, kept outside them so that they can be collected: counts per value. */
  private final AtomicLongArray usbEvents = new AtomicLongArray(2);
  private final AtomicLongArray systemEvents = new AtomicLongArray(2);
  private final Set<Thread> handlerThreads = ConcurrentHashMap.newKeySet();
  private final List<AtomicInteger> disconnects = new ArrayList<>();
  private final List<WeakReference<EventHandlerProxy>> made = new ArrayList<>();

  private final class UsbCounter extends UsbEventHandler {
    private final AtomicInteger disconnected;

    UsbCounter(AtomicInteger disconnected) {
      this.disconnected = disconnected;
    }

    @Override
    public void OnUsbEvent(UsbDeviceEvent event) {
      usbEvents.incrementAndGet(event.swigValue());
      handlerThreads.add(Thread.currentThread());
    }

    @Override
    protected void swigDirectorDisconnect() {
      disconnected.incrementAndGet();
      super.swigDirectorDisconnect();
    }
  }

  private final class SystemCounter extends SystemEventHandler {
    private final AtomicInteger disconnected;

    SystemCounter(AtomicInteger disconnected) {
      this.disconnected = disconnected;
    }

    @Override
    public void OnSystemEvent(UsbSystemEvent event) {
      systemEvents.incrementAndGet(event.swigValue());
      handlerThreads.add(Thread.currentThread());
    }

    @Override
    protected void swigDirectorDisconnect() {
      disconnected.incrementAndGet();
      super.swigDirectorDisconnect();
    }
  }

  /** The USB and system handlers one USB connection-parameters object holds. */
  private static final class Pair {
    final UsbCounter usb;
    final SystemCounter system;
    final boolean nativeOwned;

    Pair(UsbCounter usb, SystemCounter system, boolean nativeOwned) {
      this.usb = usb;
      this.system = system;
      this.nativeOwned = nativeOwned;
    }
  }

  private AtomicInteger newCounter() {
    AtomicInteger c = new AtomicInteger();
    disconnects.add(c);
    return c;
  }

  /** Two new handlers; every other pair is handed to the native side, which then holds it strongly. */
  private Pair newPair() {
    boolean nativeOwned = made.size() % 4 == 2;
    Pair p = new Pair(new UsbCounter(newCounter()), new SystemCounter(newCounter()), nativeOwned);
    made.add(new WeakReference<>(p.usb));
    made.add(new WeakReference<>(p.system));
    if (nativeOwned) {
      p.usb.swigReleaseOwnership();
      p.system.swigReleaseOwnership();
    }
    return p;
  }

  private static void register(long usb, Pair p) {
    ruvo_java_nativeJNI.UsbConnectionParameters_setUsbEventHandler(usb, null, UsbEventHandler.getCPtr(p.usb), p.usb);
    ruvo_java_nativeJNI.UsbConnectionParameters_setSystemEventHandler(usb, null,
        SystemEventHandler.getCPtr(p.system), p.system);
  }

  /** Deletes the handlers of a pair that no parameters object holds any more. */
  private static void delete(Pair p) {
    if (p.nativeOwned) {
      ruvo_java_nativeJNI.delete_UsbEventHandler(UsbEventHandler.getCPtr(p.usb));
      ruvo_java_nativeJNI.delete_SystemEventHandler(SystemEventHandler.getCPtr(p.system));
    } else {
      p.usb.delete();
      p.system.delete();
    }
  }

  private static void collectGarbage(List<WeakReference<EventHandlerProxy>> refs) {
    for (int i = 0; i < GC_ATTEMPTS && refs.stream().anyMatch(r -> r.get() != null); i++) {
      System.gc();
    }
  }

  /** One pair registered, raised on and deleted, so that what is made once is made before counting. */
  private void warmUp() {
    long usb = ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_0();
    Pair p = newPair();
    register(usb, p);
    assertEquals(0, SimStress.raiseUsbEventsConcurrently(2, 2).length);
    ruvo_java_nativeJNI.delete_UsbConnectionParameters(usb);
    delete(p);
    for (int i = 0; i < 2; i++) {
      usbEvents.set(i, 0);
      systemEvents.set(i, 0);
    }
  }

  @Test
  void eventsFromSeveralCoreThreadsReachHandlersReplacedBetweenThem() throws InterruptedException {
    Sim.reset();
    assertEquals(0, SimTerminal.usbHandlerCount());
    warmUp();
    collectGarbage(made);
    final long globalsBefore = SimStress.globalReferenceCount();

    long[] parameters = new long[PARAMETERS];
    Pair[] current = new Pair[PARAMETERS];
    for (int i = 0; i < PARAMETERS; i++) {
      parameters[i] = ruvo_java_nativeJNI.new_UsbConnectionParameters__SWIG_1("USB-" + i);
      current[i] = newPair();
      register(parameters[i], current[i]);
    }
    assertEquals(PARAMETERS, SimTerminal.usbHandlerCount());
    assertEquals(PARAMETERS, SimTerminal.systemHandlerCount());

    int replacedWhileRaising = 0;
    for (int burst = 0; burst < BURSTS; burst++) {
      final String[][] errors = new String[1][];
      Thread raiser = new Thread(() -> errors[0] = SimStress.raiseUsbEventsConcurrently(THREADS, CALLS));
      raiser.start();
      // Replace handlers while the events flow; the old ones stay alive until no event can reach them.
      List<Pair> retired = new ArrayList<>();
      for (int r = 0; r < MAX_REPLACEMENTS && raiser.isAlive(); r++) {
        int i = r % PARAMETERS;
        Pair next = newPair();
        register(parameters[i], next);
        retired.add(current[i]);
        current[i] = next;
        replacedWhileRaising++;
      }
      raiser.join();
      assertEquals(List.of(), List.of(errors[0]));
      retired.forEach(CallbackStressTest::delete);
      // and between bursts, with nothing in flight: unregistered, deleted at once
      for (int i = 0; i < PARAMETERS; i++) {
        Pair old = current[i];
        current[i] = newPair();
        register(parameters[i], current[i]);
        delete(old);
      }
      // every event raised reached the one handler of its kind that each parameters object held
      long each = (long) PARAMETERS * THREADS * CALLS / 4 * (burst + 1);
      assertEquals(each, usbEvents.get(0), "device arrivals, burst " + burst);
      assertEquals(each, usbEvents.get(1), "device removals, burst " + burst);
      assertEquals(each, systemEvents.get(0), "system suspends, burst " + burst);
      assertEquals(each, systemEvents.get(1), "system resumes, burst " + burst);
    }

    for (int i = 0; i < PARAMETERS; i++) {
      ruvo_java_nativeJNI.UsbConnectionParameters_setUsbEventHandler(parameters[i], null, 0, null);
      ruvo_java_nativeJNI.UsbConnectionParameters_setSystemEventHandler(parameters[i], null, 0, null);
      delete(current[i]);
      ruvo_java_nativeJNI.delete_UsbConnectionParameters(parameters[i]);
    }
    current = null;
    assertEquals(0, SimTerminal.usbHandlerCount());
    assertEquals(0, SimTerminal.systemHandlerCount());
    assertTrue(replacedWhileRaising > 0);

    // every native handler was destroyed once, and told its Java handler so
    for (int i = 0; i < disconnects.size(); i++) {
      assertEquals(1, disconnects.get(i).get(), "disconnects of handler " + i);
    }
    // the events came on core threads, attached for the call and detached again
    assertFalse(handlerThreads.contains(Thread.currentThread()));
    assertTrue(handlerThreads.stream().noneMatch(Thread::isAlive));
    handlerThreads.clear();
    // no strong reference is left to any handler on the native side
    collectGarbage(made);
    for (WeakReference<EventHandlerProxy> r : made) {
      assertNull(r.get());
    }
    // the strong references held for native-owned handlers are all gone; the JIT compiler's own
    // come and go, a few at a time
    long globalsAfter = SimStress.globalReferenceCount();
    assertTrue(globalsBefore > 0);
    assertTrue(Math.abs(globalsAfter - globalsBefore) < 8, globalsBefore + " then " + globalsAfter);
  }
}
