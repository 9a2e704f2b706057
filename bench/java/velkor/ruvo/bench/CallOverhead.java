package velkor.ruvo.bench;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.function.Consumer;

/**
 * Measures what the binding adds to a JNI call: each case runs side by side with a bare native of
 * the same shape (its floor), in interleaved rounds after a warm-up, and the table gives the
 * median time per operation of each, their spread over the rounds and the ratio binding / floor.
 * A third side, a bare native that also makes the binding's core call, splits what remains
 * between the core and the runtime (ratio binding / floor+core). Cases over collections are
 * measured at several sizes, and their cost per element is compared across sizes.
 *
 * <p>Usage: CallOverhead [--quick] [text...] (--quick: a short smoke run, whose figures mean nothing;
 * texts: only the cases whose names contain one of them)
 */
public final class CallOverhead {
  /** A cheap operation, timed in batches; returns something so that it cannot be optimised away. */
  interface Op {
    long run();
  }

  /** An operation whose result must be released afterwards, outside the timing. */
  interface Make<T> {
    T make();
  }

  /** One side of a case: runs for about a given time and says how long one operation took. */
  interface Side {
    double round(long roundNanos);
  }

  private static final class Case {
    final String name;
    final Side binding;
    final Side floor;
    final Side core;  // null: none
    final double goal;  // 0: none
    final String series;  // cases measured at several sizes share one; null otherwise
    final int count;
    final Runnable cleanup;

    Case(String name, Side binding, Side floor, Side core, double goal, String series, int count,
        Runnable cleanup) {
      this.name = name;
      this.binding = binding;
      this.floor = floor;
      this.core = core;
      this.goal = goal;
      this.series = series;
      this.count = count;
      this.cleanup = cleanup;
    }
  }

  private static volatile long sink;

  private final boolean quick;
  private final List<String> only;
  private final List<Case> cases = new ArrayList<>();
  private int missed;

  CallOverhead(boolean quick, List<String> only) {
    this.quick = quick;
    this.only = only;
  }

  /**
   * A case of cheap operations; `core` (or null) is the floor that also makes the core call;
   * `goal` is the highest acceptable ratio binding / floor, 0 for none.
   */
  void add(String name, Op binding, Op floor, Op core, double goal, Runnable cleanup) {
    cases.add(new Case(name, batched(binding), batched(floor), core == null ? null : batched(core), goal, null, 0,
        cleanup));
  }

  /**
   * A case whose operations build a result that `release` frees untimed; when `series` is not
   * null, the case is one size (`count` elements) of a collection measured at several sizes.
   */
  <T> void add(String name, Make<T> binding, Make<T> floor, Make<T> core, Consumer<T> release, double goal,
      String series, int count, Runnable cleanup) {
    cases.add(new Case(name, oneByOne(binding, release), oneByOne(floor, release),
        core == null ? null : oneByOne(core, release), goal, series, count, cleanup));
  }

  private static Side batched(Op op) {
    return roundNanos -> {
      long ops = 0;
      long acc = 0;
      int batch = 1;
      final long start = System.nanoTime();
      long now;
      do {
        for (int i = 0; i < batch; i++) {
          acc += op.run();
        }
        ops += batch;
        if (batch < 1 << 16) {
          batch <<= 1;
        }
        now = System.nanoTime();
      } while (now - start < roundNanos);
      sink += acc;
      return (double) (now - start) / ops;
    };
  }

  private static <T> Side oneByOne(Make<T> make, Consumer<T> release) {
    return roundNanos -> {
      long ops = 0;
      long timed = 0;
      final long start = System.nanoTime();
      do {
        final long before = System.nanoTime();
        T result = make.make();
        timed += System.nanoTime() - before;
        ops++;
        release.accept(result);
      } while (System.nanoTime() - start < roundNanos);
      return (double) timed / ops;
    };
  }

  static double median(double[] v) {
    double[] s = v.clone();
    Arrays.sort(s);
    return s.length % 2 == 1 ? s[s.length / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
  }

  /**
   * Half the interquartile range of the rounds, relative to their median: how far a typical round
   * is from the median, without the odd round that a garbage collection or another process spoilt.
   */
  static String spread(double[] v) {
    double[] s = v.clone();
    Arrays.sort(s);
    double q1 = s[(s.length - 1) / 4];
    double q3 = s[s.length - 1 - (s.length - 1) / 4];
    return String.format("±%.1f%%", 50 * (q3 - q1) / median(v));
  }

  static String time(double ns) {
    if (ns >= 1_000_000) {
      return String.format("%.2f ms", ns / 1_000_000);
    }
    if (ns >= 1_000) {
      return String.format("%.2f us", ns / 1_000);
    }
    return String.format("%.1f ns", ns);
  }

  private static final String ROW = "%-56s %10s %7s %10s %7s %6s %-14s %10s %7s %6s%n";

  /** Runs every case and prints the table; returns how many goals were missed. */
  int run() {
    final int rounds = quick ? 2 : 11;
    final long roundNanos = quick ? 1_000_000L : 200_000_000L;
    final long warmupNanos = quick ? 1_000_000L : 1_000_000_000L;
    System.out.printf(ROW, "case", "binding", "spread", "floor", "spread", "ratio", "goal", "floor+core", "spread",
        "ratio");
    Map<String, Map<Integer, double[]>> series = new LinkedHashMap<>();
    for (Case c : cases) {
      if (!only.isEmpty() && only.stream().noneMatch(c.name::contains)) {
        c.cleanup.run();
        continue;
      }
      c.binding.round(warmupNanos);
      c.floor.round(warmupNanos);
      if (c.core != null) {
        c.core.round(warmupNanos);
      }
      double[] b = new double[rounds];
      double[] f = new double[rounds];
      double[] k = new double[rounds];
      for (int r = 0; r < rounds; r++) {
        b[r] = c.binding.round(roundNanos);
        f[r] = c.floor.round(roundNanos);
        if (c.core != null) {
          k[r] = c.core.round(roundNanos);
        }
      }
      final double mb = median(b);
      final double mf = median(f);
      final double ratio = mb / mf;
      String goal = "";
      if (c.goal > 0) {
        boolean met = ratio <= c.goal;
        goal = String.format("<= %.1f %s", c.goal, met ? "met" : "MISSED");
        missed += met ? 0 : 1;
      }
      final double mk = median(k);
      System.out.printf(ROW, c.name, time(mb), spread(b), time(mf), spread(f), String.format("%.2f", ratio), goal,
          c.core == null ? "" : time(mk), c.core == null ? "" : spread(k),
          c.core == null ? "" : String.format("%.2f", mb / mk));
      if (c.series != null) {
        series.computeIfAbsent(c.series, key -> new TreeMap<>()).put(c.count, new double[] {mb, mf});
      }
      c.cleanup.run();
    }
    printLinearity(series);
    return missed;
  }

  /** Cost per element at each size, and how it grows from the smallest size to the largest. */
  private static void printLinearity(Map<String, Map<Integer, double[]>> series) {
    if (series.isEmpty()) {
      return;
    }
    System.out.printf("%nper element (binding / floor), and largest size vs smallest size:%n");
    for (Map.Entry<String, Map<Integer, double[]>> s : series.entrySet()) {
      StringBuilder line = new StringBuilder(String.format("%-34s", s.getKey()));
      double firstB = 0;
      double firstF = 0;
      double lastB = 0;
      double lastF = 0;
      for (Map.Entry<Integer, double[]> e : s.getValue().entrySet()) {
        double pb = e.getValue()[0] / e.getKey();
        double pf = e.getValue()[1] / e.getKey();
        if (firstB == 0) {
          firstB = pb;
          firstF = pf;
        }
        lastB = pb;
        lastF = pf;
        line.append(String.format(" %,7d: %s / %s", e.getKey(), time(pb), time(pf)));
      }
      line.append(String.format("   x%.2f / x%.2f", lastB / firstB, lastF / firstF));
      System.out.println(line);
    }
  }

  static void consume(long value) {
    sink += value;
  }

  public static void main(String[] args) {
    List<String> only = new ArrayList<>(Arrays.asList(args));
    boolean quick = only.remove("--quick");
    CallOverhead bench = new CallOverhead(quick, only);
    BindingCases.addAll(bench);
    int missed = bench.run();
    System.out.printf("%ngoals missed: %d%n", missed);
  }
}
