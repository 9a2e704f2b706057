package velkor.ruvo.tests.lookup;

import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.List;

/**
 * The Java side reached by name. The look-up tests run against Java sides that lack a class or a
 * member, so the scenarios touch the API classes only through these helpers: nothing in a
 * scenario's own class files refers to a class that a variant may lack.
 */
final class Api {
  static final String PACKAGE = "velkor.ruvo.api.";

  private Api() {
  }

  static Class<?> type(String simpleName) {
    try {
      return Class.forName(PACKAGE + simpleName);
    } catch (ClassNotFoundException e) {
      throw new AssertionError("the Java side has no " + simpleName, e);
    }
  }

  /** A proxy of class `simpleName` over a native object it owns, made with its (handle, owner) constructor. */
  static Object wrap(String simpleName, long handle) {
    try {
      Constructor<?> constructor = type(simpleName).getDeclaredConstructor(long.class, boolean.class);
      constructor.setAccessible(true);
      return constructor.newInstance(handle, true);
    } catch (ReflectiveOperationException e) {
      throw new AssertionError(e);
    }
  }

  /** The constant of enumeration `simpleName` whose swigValue is `value`, read from its field. */
  static Object constant(String simpleName, int value) {
    try {
      Class<?> type = type(simpleName);
      java.lang.reflect.Field field = type.getDeclaredField("swigValue");
      field.setAccessible(true);
      for (Object constant : type.getEnumConstants()) {
        if (field.getInt(constant) == value) {
          return constant;
        }
      }
      throw new AssertionError(simpleName + " has no constant " + value);
    } catch (ReflectiveOperationException e) {
      throw new AssertionError(e);
    }
  }

  /** Calls a public method by name, and only by name. */
  static Object call(Object target, String method, Object... args) {
    for (Method m : target.getClass().getMethods()) {
      if (m.getName().equals(method) && m.getParameterCount() == args.length) {
        try {
          return m.invoke(target, args);
        } catch (InvocationTargetException e) {
          throw new AssertionError(method + " failed", e.getCause());
        } catch (IllegalAccessException e) {
          throw new AssertionError(e);
        }
      }
    }
    throw new AssertionError(target.getClass().getName() + " has no " + method);
  }

  /** Frees a proxy's native object, as its owner would; a Java side without delete() cannot. */
  static void delete(Object proxy) {
    if (proxy != null && hasMember(proxy.getClass().getSimpleName(), "delete", "()V")) {
      call(proxy, "delete");
    }
  }

  static void deleteAll(List<?> proxies) {
    for (Object proxy : proxies) {
      delete(proxy);
    }
  }

  /** Whether the Java side has the method or constructor `name` with this JNI descriptor. */
  static boolean hasMember(String simpleName, String name, String descriptor) {
    Class<?> type;
    try {
      type = Class.forName(PACKAGE + simpleName);
    } catch (ClassNotFoundException | LinkageError e) {
      return false;
    }
    if (name.equals("<init>")) {
      for (Constructor<?> c : type.getDeclaredConstructors()) {
        if (descriptor(c.getParameterTypes(), void.class).equals(descriptor)) {
          return true;
        }
      }
      return false;
    }
    for (Method m : type.getDeclaredMethods()) {
      if (m.getName().equals(name) && descriptor(m.getParameterTypes(), m.getReturnType()).equals(descriptor)) {
        return true;
      }
    }
    return false;
  }

  static boolean hasClass(String simpleName) {
    try {
      Class.forName(PACKAGE + simpleName);
      return true;
    } catch (ClassNotFoundException | LinkageError e) {
      return false;
    }
  }

  private static String descriptor(Class<?>[] parameters, Class<?> result) {
    StringBuilder d = new StringBuilder("(");
    for (Class<?> p : parameters) {
      d.append(descriptor(p));
    }
    return d.append(')').append(descriptor(result)).toString();
  }

  private static String descriptor(Class<?> type) {
    if (type.isArray()) {
      return type.getName().replace('.', '/');
    }
    if (type.isPrimitive()) {
      return String.valueOf(java.lang.invoke.MethodType.methodType(type).toMethodDescriptorString().charAt(2));
    }
    return "L" + type.getName().replace('.', '/') + ";";
  }
}
