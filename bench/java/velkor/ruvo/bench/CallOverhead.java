package velkor.ruvo.bench;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.LongSupplier;

/**
 * Measures what the binding adds to a JNI call: each case runs side by side with a bare native of
 * the same shape (the floor), in interleaved rounds, and prints the median time per operation,
 * the spread over the rounds and the ratio binding / floor.
 *
 * Usage: CallOverhead [--quick]   (--quick: a short smoke run, figures not meaningful)
 */
public final class CallOverhead {
  /** One measured operation; returns something so that the call cannot be optimised away. */
  interface Op {
    long run();
  }

  static final class Case {
    final String name;
    final Op binding;
    final Op floor;
    final Runnable cleanup;

    Case(String name, Op binding, Op floor, Runnable cleanup) {
      this.name = name;
      this.binding = binding;
      this.floor = floor;
      this.cleanup = cleanup;
    }
  }

  private static volatile long sink;

  private final boolean quick;
  private final List<Case> cases = new ArrayList<>();

  CallOverhead(boolean quick) {
    this.quick = quick;
  }

  void add(String name, Op binding, Op floor) {
    add(name, binding, floor, () -> { });
  }

  void add(String name, Op binding, Op floor, Runnable cleanup) {
    cases.add(new Case(name, binding, floor, cleanup));
  }

  /** Nanoseconds per operation over one round of about `roundNanos`. */
  private static double round(Op op, long roundNanos) {
    long ops = 0;
    long acc = 0;
    long start = System.nanoTime();
    long now;
    int batch = 1;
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
  }

  private static double median(double[] v) {
    double[] s = v.clone();
    Arrays.sort(s);
    return s.length % 2 == 1 ? s[s.length / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
  }

  private static String format(double ns) {
    if (ns >= 1_000_000) {
      return String.format("%.2f ms", ns / 1_000_000);
    }
    if (ns >= 1_000) {
      return String.format("%.2f us", ns / 1_000);
    }
    return String.format("%.1f ns", ns);
  }

  void run() {
    final int rounds = quick ? 2 : 9;
    final long roundNanos = quick ? 2_000_000L : 150_000_000L;
    final long warmupNanos = quick ? 2_000_000L : 500_000_000L;
    System.out.printf("%-44s %14s %16s %14s %16s %7s%n", "case", "binding", "spread", "floor", "spread", "ratio");
    for (Case c : cases) {
      round(c.binding, warmupNanos);
      round(c.floor, warmupNanos);
      double[] b = new double[rounds];
      double[] f = new double[rounds];
      for (int r = 0; r < rounds; r++) {
        b[r] = round(c.binding, roundNanos);
        f[r] = round(c.floor, roundNanos);
      }
      double mb = median(b);
      double mf = median(f);
      System.out.printf("%-44s %14s %16s %14s %16s %7.2f%n", c.name, format(mb), spread(b), format(mf), spread(f),
          mb / mf);
      c.cleanup.run();
    }
  }

  private static String spread(double[] v) {
    double[] s = v.clone();
    Arrays.sort(s);
    return format(s[0]) + ".." + format(s[s.length - 1]).replace(" ", "");
  }

  static long sum(LongSupplier s) {
    return s.getAsLong();
  }

  public static void main(String[] args) {
    boolean quick = Arrays.asList(args).contains("--quick");
    CallOverhead bench = new CallOverhead(quick);
    BindingCases.addAll(bench, quick);
    bench.run();
  }
}
