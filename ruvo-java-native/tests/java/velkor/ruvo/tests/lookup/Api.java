package velkor.ruvo.tests.lookup;

import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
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

  /** How the lists handed to natives are made: a plain copy unless a test asks for another shape. */
  static java.util.function.Function<List<?>, List<?>> listShape = java.util.ArrayList::new;

  /** A new list of `items`, typed as whatever list of the Java side a native declares. */
  @SuppressWarnings("unchecked")
  static <T> List<T> listOf(List<?> items) {
    return (List<T>) listShape.apply(items);
  }

  /**
   * Frees a proxy's native object, as its owner would; a Java side without delete() cannot. Found
   * through a method handle: reflecting over the class would load every class its methods name,
   * some of which a variant lacks.
   */
  static void delete(Object proxy) {
    if (proxy == null) {
      return;
    }
    MethodHandle delete = member(proxy.getClass(), "delete", "()V");
    if (delete == null) {
      return;
    }
    try {
      delete.invoke(proxy);
    } catch (Throwable t) {
      throw new AssertionError("delete failed", t);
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
    return member(type, name, descriptor) != null;
  }

  /** The method, static method or constructor of `type` itself or inherited, or null. */
  private static MethodHandle member(Class<?> type, String name, String descriptor) {
    try {
      MethodHandles.Lookup lookup = MethodHandles.privateLookupIn(type, MethodHandles.lookup());
      MethodType signature = MethodType.fromMethodDescriptorString(descriptor, type.getClassLoader());
      if (name.equals("<init>")) {
        return lookup.findConstructor(type, signature);
      }
      try {
        return lookup.findVirtual(type, name, signature);
      } catch (NoSuchMethodException | IllegalAccessException e) {
        return lookup.findStatic(type, name, signature);
      }
    } catch (NoSuchMethodException | IllegalAccessException | TypeNotPresentException | LinkageError e) {
      return null;
    }
  }

  static boolean hasClass(String simpleName) {
    try {
      Class.forName(PACKAGE + simpleName);
      return true;
    } catch (ClassNotFoundException | LinkageError e) {
      return false;
    }
  }
}
