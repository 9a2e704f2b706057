package velkor.ruvo.tests.stress;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.RUVOException;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;

/**
 * Calls every native of ruvo_java_nativeJNI with degenerate arguments: 0 handles, null objects,
 * empty strings and arrays, and for numbers 0, -1 and the extremes. Every call must come back
 * (the JVM runs with -Xcheck:jni, so a JNI misuse fails the run) with either the null value or
 * an exception that the binding raises by design.
 */
class NativeSweepTest {
  /** How one degenerate value is chosen for each kind of parameter. */
  private enum Mode {
    NULLS, ZERO, MINUS_ONE, MIN, MAX
  }

  /** Handles are only ever 0: any other value would designate memory that is no object. */
  private static boolean isHandle(Method m, int index) {
    Class<?>[] types = m.getParameterTypes();
    if (types[index] != long.class) {
      return false;
    }
    String name = m.getName();
    if (name.startsWith("delete_") || name.endsWith("_SWIGUpcast") || name.endsWith("_SWIGSmartPtrUpcast")
        || name.endsWith("_director_connect") || name.endsWith("_change_ownership")) {
      return true;
    }
    // an object argument is a (handle, proxy object) pair
    return index + 1 < types.length && isProxy(types[index + 1]);
  }

  private static boolean isProxy(Class<?> type) {
    return !type.isPrimitive() && !type.isArray() && type != String.class && !type.isEnum()
        && !java.util.Collection.class.isAssignableFrom(type) && !java.util.Map.class.isAssignableFrom(type);
  }

  private static Object value(Method m, int index, Mode mode) {
    Class<?> type = m.getParameterTypes()[index];
    if (isHandle(m, index)) {
      return 0L;
    }
    if (type == boolean.class) {
      return mode == Mode.MINUS_ONE || mode == Mode.MAX;
    }
    if (type.isPrimitive()) {
      long n;
      switch (mode) {
        case MINUS_ONE:
          n = -1;
          break;
        case MIN:
          n = Long.MIN_VALUE;
          break;
        case MAX:
          n = Long.MAX_VALUE;
          break;
        default:
          n = 0;
      }
      if (type == long.class) {
        return n;
      }
      if (type == int.class) {
        return mode == Mode.MIN ? Integer.MIN_VALUE : mode == Mode.MAX ? Integer.MAX_VALUE : (int) n;
      }
      if (type == short.class) {
        return mode == Mode.MIN ? Short.MIN_VALUE : mode == Mode.MAX ? Short.MAX_VALUE : (short) n;
      }
      if (type == byte.class) {
        return (byte) n;
      }
      if (type == char.class) {
        return (char) 0;
      }
      if (type == double.class) {
        return (double) n;
      }
      if (type == float.class) {
        return (float) n;
      }
    }
    if (mode == Mode.NULLS) {
      return null;
    }
    if (type == String.class) {
      return "";
    }
    if (type.isArray()) {
      return java.lang.reflect.Array.newInstance(type.getComponentType(), 0);
    }
    if (type == java.util.List.class || type == java.util.ArrayList.class) {
      return new ArrayList<>();
    }
    return null;  // proxy objects are never read
  }

  private static boolean allowed(Throwable t) {
    return t instanceof NullPointerException || t instanceof RUVOException || t.getClass() == RuntimeException.class
        || t.getClass() == IllegalArgumentException.class;
  }

  @Test
  void everyNativeRefusesDegenerateArgumentsCleanly() throws IllegalAccessException {
    Sim.reset();
    List<String> failures = new ArrayList<>();
    int calls = 0;
    Method[] natives = ruvo_java_nativeJNI.class.getDeclaredMethods();
    Arrays.sort(natives, (a, b) -> a.getName().compareTo(b.getName()));
    for (Method m : natives) {
      if (!Modifier.isNative(m.getModifiers()) || m.getName().equals("swig_module_init")) {
        continue;
      }
      m.setAccessible(true);
      for (Mode mode : Mode.values()) {
        Object[] args = new Object[m.getParameterCount()];
        for (int i = 0; i < args.length; i++) {
          args[i] = value(m, i, mode);
        }
        calls++;
        try {
          m.invoke(null, args);
        } catch (InvocationTargetException e) {
          Throwable t = e.getCause();
          if (!allowed(t)) {
            failures.add(m.getName() + " " + mode + ": " + t);
          }
        }
      }
    }
    assertTrue(calls > 0);
    assertEquals(List.of(), failures);
  }
}
