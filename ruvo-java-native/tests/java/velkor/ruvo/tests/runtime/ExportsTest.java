package velkor.ruvo.tests.runtime;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;

/** Every native that ruvo_java_nativeJNI declares must be exported by the binding library. */
class ExportsTest {
  /** The exports are looked up in the loaded library, so load it here rather than count on another test. */
  @BeforeAll
  static void loadTheBinding() throws ClassNotFoundException {
    Class.forName(ruvo_java_nativeJNI.class.getName(), true, ExportsTest.class.getClassLoader());
  }

  private static String mangle(String part) {
    StringBuilder out = new StringBuilder();
    for (char c : part.toCharArray()) {
      if (c == '.' || c == '/') {
        out.append('_');
      } else if (c == '_') {
        out.append("_1");
      } else if (c == ';') {
        out.append("_2");
      } else if (c == '[') {
        out.append("_3");
      } else if (c < 128 && Character.isLetterOrDigit(c)) {
        out.append(c);
      } else {
        out.append(String.format("_0%04x", (int) c));
      }
    }
    return out.toString();
  }

  /** The JNI short name of a native method. */
  static String jniName(Method m) {
    return "Java_" + mangle(m.getDeclaringClass().getName()) + "_" + mangle(m.getName());
  }

  @Test
  void jniNamesAreMangledAsTheVirtualMachineLooksThemUp() throws Exception {
    Method m = ruvo_java_nativeJNI.class.getDeclaredMethod("new_Status__SWIG_1", String.class, int.class);
    assertEquals("Java_velkor_ruvo_api_ruvo_1java_1nativeJNI_new_1Status_1_1SWIG_11", jniName(m));
  }

  @Test
  void everyDeclaredNativeIsExported() {
    List<String> missing = new ArrayList<>();
    int natives = 0;
    for (Method m : ruvo_java_nativeJNI.class.getDeclaredMethods()) {
      if (!Modifier.isNative(m.getModifiers())) {
        continue;
      }
      natives++;
      if (!Sim.bindingExports(jniName(m))) {
        missing.add(m.getName());
      }
    }
    assertTrue(natives > 0);
    assertEquals(List.of(), missing);
  }
}
