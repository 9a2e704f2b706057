package velkor.ruvo.tests.stress;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.reflect.Array;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.RUVOException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimStress;

/**
 * Calls every native of ruvo_java_nativeJNI, found by reflection, with degenerate arguments: 0
 * handles, null objects, strings, arrays and lists, empty ones, arrays and lists holding a null,
 * and for numbers 0, -1 and the extremes. The JVM runs with -Xcheck:jni, so a JNI misuse fails
 * the run. Every call must come back either with an exception the binding raises by design (with
 * every handle 0 and every object null: only its uniform NullPointerException) or with the null
 * value (0, null, false); only a constructor may return something else, a new object, which is
 * deleted again. The natives that connect a director to its Java object or change who keeps whom
 * alive are called once more on a fresh director of their class, with a null Java object and every
 * combination of their flags. Nothing may be left alive in the core afterwards, and no JNI global
 * reference may be left behind. New natives are found and swept as they are declared.
 */
class NativeSweepTest {
  /** How one degenerate value is chosen for each kind of parameter. */
  private enum Mode {
    NULLS, EMPTY, NULL_ELEMENTS, MINUS_ONE, MIN, MAX
  }

  /** The texts of the binding's uniform NullPointerException. */
  private static final Pattern NULL_TEXT = Pattern.compile("null (string|array|list|array element|list element"
      + "|object|enumeration value)"
      + "|velkor::ruvo::\\w+ (receiver|const &|&|&&|const & reference) is null"
      + "|Attempt to dereference null velkor::ruvo::\\w+( const)?"
      + "|std::vector< velkor::ruvo::\\w+ > const & is null");
  private static final Pattern CORE_CLASS = Pattern.compile("velkor::ruvo::(\\w+)");
  private static final Pattern OVERLOAD = Pattern.compile("__SWIG_\\d+$");
  private static final int REPEATS = 10;

  private static final Pattern DIRECTOR_EXPORT = Pattern.compile("(\\w+)_(director_connect|change_ownership)");

  /** The natives that take a bare handle: deletes, upcasts and the director exports. */
  private static boolean takesBareHandle(String name) {
    return name.startsWith("delete_") || name.endsWith("_SWIGUpcast") || name.endsWith("_SWIGSmartPtrUpcast")
        || DIRECTOR_EXPORT.matcher(name).matches();
  }

  /**
   * Handles are only ever 0: any other value would designate memory that is no object. A handle is
   * a long followed by its proxy object, or the bare long of a native that takes one.
   */
  private static boolean isHandle(Method m, int index) {
    Class<?>[] types = m.getParameterTypes();
    if (types[index] != long.class) {
      return false;
    }
    return takesBareHandle(m.getName()) || index + 1 < types.length && isProxy(types[index + 1]);
  }

  private static boolean isProxy(Class<?> type) {
    return !type.isPrimitive() && !type.isArray() && type != String.class && !type.isEnum()
        && !Collection.class.isAssignableFrom(type) && !Map.class.isAssignableFrom(type);
  }

  private static boolean hasHandle(Method m) {
    for (int i = 0; i < m.getParameterCount(); i++) {
      if (isHandle(m, i)) {
        return true;
      }
    }
    return false;
  }

  private static Object number(Class<?> type, Mode mode) {
    long n = mode == Mode.MINUS_ONE ? -1 : 0;
    if (type == long.class) {
      return mode == Mode.MIN ? Long.MIN_VALUE : mode == Mode.MAX ? Long.MAX_VALUE : n;
    }
    if (type == int.class) {
      return mode == Mode.MIN ? Integer.MIN_VALUE : mode == Mode.MAX ? Integer.MAX_VALUE : (int) n;
    }
    if (type == short.class) {
      return mode == Mode.MIN ? Short.MIN_VALUE : mode == Mode.MAX ? Short.MAX_VALUE : (short) n;
    }
    if (type == byte.class) {
      return mode == Mode.MIN ? Byte.MIN_VALUE : mode == Mode.MAX ? Byte.MAX_VALUE : (byte) n;
    }
    if (type == char.class) {
      return mode == Mode.MAX || mode == Mode.MINUS_ONE ? Character.MAX_VALUE : (char) 0;
    }
    if (type == double.class) {
      return mode == Mode.MIN ? -Double.MAX_VALUE : mode == Mode.MAX ? Double.MAX_VALUE : (double) n;
    }
    if (type == float.class) {
      return mode == Mode.MIN ? -Float.MAX_VALUE : mode == Mode.MAX ? Float.MAX_VALUE : (float) n;
    }
    return mode == Mode.MAX || mode == Mode.MINUS_ONE;  // boolean
  }

  private static Object value(Method m, int index, Mode mode) {
    Class<?> type = m.getParameterTypes()[index];
    if (isHandle(m, index)) {
      return 0L;
    }
    if (type.isPrimitive()) {
      return number(type, mode);
    }
    if (mode == Mode.NULLS || isProxy(type)) {
      return null;  // proxy objects are never read
    }
    boolean holdsNull = mode == Mode.NULL_ELEMENTS;
    if (type == String.class) {
      return "";
    }
    if (type.isArray()) {
      boolean objects = !type.getComponentType().isPrimitive();
      return Array.newInstance(type.getComponentType(), holdsNull && objects ? 1 : 0);
    }
    if (type.isAssignableFrom(ArrayList.class)) {
      ArrayList<Object> list = new ArrayList<>();
      if (holdsNull) {
        list.add(null);
      }
      return list;
    }
    return null;
  }

  private static boolean isNullValue(Object result) {
    return result == null || result.equals(Boolean.FALSE)
        || result instanceof Number && ((Number) result).doubleValue() == 0 || result.equals((char) 0);
  }

  /** The exceptions a degenerate call may raise: the uniform NullPointerException, or what the core threw. */
  private static boolean allowed(Throwable t, boolean nullsAndHandles) {
    if (t.getClass() == NullPointerException.class) {
      return t.getMessage() != null && NULL_TEXT.matcher(t.getMessage()).matches();
    }
    if (nullsAndHandles) {
      return false;  // with every handle 0 and every object null, nothing may reach the core
    }
    return t instanceof RUVOException || t.getClass() == RuntimeException.class || t instanceof OutOfMemoryError;
  }

  private static List<Method> natives() {
    List<Method> natives = new ArrayList<>();
    for (Method m : ruvo_java_nativeJNI.class.getDeclaredMethods()) {
      if (Modifier.isNative(m.getModifiers()) && Modifier.isPublic(m.getModifiers())) {
        natives.add(m);
      }
    }
    natives.sort((a, b) -> a.getName().compareTo(b.getName()));
    return natives;
  }

  private final Map<String, Method> byName = new TreeMap<>();
  private final TreeSet<String> coreClasses = new TreeSet<>();
  private final List<String> failures = new ArrayList<>();
  private int calls;

  /** The delete native of the class a constructor native builds, or null. */
  private Method deleteFor(String constructor) {
    String cls = OVERLOAD.matcher(constructor.substring("new_".length())).replaceFirst("");
    return byName.get("delete_" + cls);
  }

  private void call(Method m, Mode mode) throws IllegalAccessException {
    Object[] args = new Object[m.getParameterCount()];
    for (int i = 0; i < args.length; i++) {
      args[i] = value(m, i, mode);
    }
    call(m, args, m.getName() + " " + mode + ": ", mode == Mode.NULLS && hasHandle(m));
  }

  private void call(Method m, Object[] args, String where, boolean nullsAndHandles) throws IllegalAccessException {
    calls++;
    Object result = null;
    Throwable thrown = null;
    try {
      result = m.invoke(null, args);
    } catch (InvocationTargetException e) {
      thrown = e.getCause();
    }
    if (thrown != null) {
      if (thrown.getMessage() != null) {
        Matcher names = CORE_CLASS.matcher(thrown.getMessage());
        while (names.find()) {
          coreClasses.add(names.group(1));
        }
      }
      if (!allowed(thrown, nullsAndHandles)) {
        failures.add(where + thrown);
      }
      return;
    }
    if (isNullValue(result)) {
      return;
    }
    if (m.getName().startsWith("new_") && m.getReturnType() == long.class) {
      Method delete = deleteFor(m.getName());
      if (delete == null) {
        return;  // a class whose delete native is not declared yet: see below
      }
      try {
        delete.invoke(null, result);
      } catch (InvocationTargetException e) {
        failures.add(where + "its delete raised " + e.getCause());
      }
    } else if (hasHandle(m)) {
      failures.add(where + "returned " + result + " for a 0 handle");
    }
  }

  private void sweep(List<Method> natives, Mode... modes) throws IllegalAccessException {
    for (Method m : natives) {
      for (Mode mode : modes) {
        call(m, mode);
      }
    }
  }

  /** How many calls sweepDirectors makes of a director native: one per combination of its flags. */
  private static int flagCombinations(Method m) {
    int flags = 0;
    for (Class<?> type : m.getParameterTypes()) {
      if (type == boolean.class) {
        flags++;
      }
    }
    return 1 << flags;
  }

  /**
   * Each director native on a fresh director of its class, made by the class's constructor native
   * and deleted again after the call, with a null Java object and each combination of its flags.
   */
  private void sweepDirectors(List<Method> directorExports) throws IllegalAccessException {
    for (Method m : directorExports) {
      Matcher name = DIRECTOR_EXPORT.matcher(m.getName());
      assertTrue(name.matches(), m.getName());
      Method create = byName.get("new_" + name.group(1));
      Method delete = byName.get("delete_" + name.group(1));
      assertTrue(create != null && delete != null, "constructor and delete natives of " + m.getName());
      for (int flags = 0; flags < flagCombinations(m); flags++) {
        Object director;
        try {
          director = create.invoke(null);
        } catch (InvocationTargetException e) {
          throw new AssertionError(create.getName(), e.getCause());
        }
        Class<?>[] types = m.getParameterTypes();
        Object[] args = new Object[types.length];
        int flag = 0;
        for (int i = 0; i < types.length; i++) {
          args[i] = types[i] == long.class ? director : types[i] == boolean.class ? (flags >> flag++ & 1) == 1 : null;
        }
        call(m, args, m.getName() + " on a fresh director, flags " + Arrays.toString(args) + ": ", false);
        try {
          delete.invoke(null, director);
        } catch (InvocationTargetException e) {
          failures.add(m.getName() + ": the director's delete then raised " + e.getCause());
        }
      }
    }
  }

  private void sweepAll(List<Method> natives, List<Method> directorExports) throws IllegalAccessException {
    sweep(natives, Mode.values());
    sweepDirectors(directorExports);
  }

  private Map<String, Long> liveCounts() {
    Map<String, Long> counts = new TreeMap<>();
    for (String cls : coreClasses) {
      counts.put(cls, Sim.liveCount(cls));
    }
    return counts;
  }

  @Test
  void everyNativeRefusesDegenerateArgumentsCleanly() throws IllegalAccessException {
    Sim.reset();
    List<Method> natives = natives();
    for (Method m : natives) {
      byName.put(m.getName(), m);
    }
    List<Method> withHandles = new ArrayList<>();
    List<Method> unfreeable = new ArrayList<>();
    List<Method> directorExports = new ArrayList<>();
    int directorCalls = 0;
    for (Method m : natives) {
      if (hasHandle(m)) {
        withHandles.add(m);
      }
      if (DIRECTOR_EXPORT.matcher(m.getName()).matches()) {
        directorExports.add(m);
        directorCalls += flagCombinations(m);
      }
      if (m.getName().startsWith("new_") && m.getReturnType() == long.class && deleteFor(m.getName()) == null) {
        unfreeable.add(m);
      }
    }
    natives.removeAll(unfreeable);
    // Natives with handles, all 0 and every object null, make no core object: their texts name
    // the core classes whose live objects are then counted.
    sweep(withHandles, Mode.NULLS);
    // A constructor whose class has no delete native yet must come back cleanly too, but what it
    // builds cannot be freed: it is called once per mode, before the counting starts.
    sweep(unfreeable, Mode.values());
    for (Method m : unfreeable) {
      System.out.println("not freed, no delete native is declared: " + m.getName());
    }
    Map<String, Long> live = liveCounts();
    // The first full sweep makes what the virtual machine and the binding make once. A global
    // reference left by any call would then be left again by each later sweep; the JIT compiler's
    // own references come and go meanwhile, a few at a time.
    sweepAll(natives, directorExports);
    long globals = SimStress.globalReferenceCount();
    for (int i = 0; i < REPEATS; i++) {
      sweepAll(natives, directorExports);
    }
    long globalsAfter = SimStress.globalReferenceCount();
    assertEquals(List.of(), failures);
    assertEquals(live, liveCounts());
    assertTrue(globals > 0, "global references: " + globals);
    assertTrue(globalsAfter - globals < REPEATS, "global references: " + globals + ", then " + globalsAfter);
    assertEquals(withHandles.size() + unfreeable.size() * Mode.values().length
        + (1 + REPEATS) * (natives.size() * Mode.values().length + directorCalls), calls);
    assertTrue(natives.size() > 200, "natives found: " + natives.size());
    // the connect and ownership natives of the ten handler classes
    assertEquals(20, directorExports.size(), directorExports.toString());
    assertTrue(coreClasses.containsAll(List.of("Status", "Terminal", "Usb_event_handler", "Job_code_category")),
        coreClasses.toString());
  }
}
