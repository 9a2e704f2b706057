package velkor.ruvo.api;

public enum FingerEventStatus {
  FINGER_NO_FINGER(0),
  FINGER_PLACED(1),
  FINGER_REMOVED(2),
  FINGER_MOVE_LEFT(3),
  FINGER_MOVE_RIGHT(4),
  FINGER_PRESS_HARDER(5);

  private final int swigValue;

  FingerEventStatus(int swigValue) {
    this.swigValue = swigValue;
  }

  public final int swigValue() {
    return swigValue;
  }

  public static FingerEventStatus swigToEnum(int swigValue) {
    for (FingerEventStatus value : values()) {
      if (value.swigValue == swigValue) {
        return value;
      }
    }
    throw new IllegalArgumentException("No enum " + FingerEventStatus.class + " with value " + swigValue);
  }
}
