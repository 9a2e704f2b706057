package velkor.ruvo.tests.cards;

import velkor.ruvo.api.CardProfile;
import velkor.ruvo.api.UnknownCardProfile;
import velkor.ruvo.api.ruvo_java_nativeJNI;
import velkor.ruvo.testing.Sim;
import velkor.ruvo.testing.SimCards;
import velkor.ruvo.testing.SimTerminal;

/** One simulated device, a terminal connected to it, its card encoder and a profile set. */
final class Cards implements AutoCloseable {
  static final String ADDRESS = "127.0.0.40";
  static final int TCP_PORT = 12040;
  static final String NULL_SET = "velkor::ruvo::Card_profile_set & is null";
  static final String NULL_PROFILE = "velkor::ruvo::Card_profile const & reference is null";
  static final int UNKNOWN_PROFILE = 4;

  final long device;
  final long terminal;
  final long encoder;
  final long set;

  private Cards(long device, long terminal, long encoder, long set) {
    this.device = device;
    this.terminal = terminal;
    this.encoder = encoder;
    this.set = set;
  }

  /** Forgets every device, creates one, connects a terminal and makes its encoder and an empty set. */
  static Cards fresh() {
    Sim.reset();
    SimTerminal.forgetAllDevices();
    long device = SimTerminal.createDevice(SimTerminal.VEXA, "SN-0040", ADDRESS, TCP_PORT, 0, 0, null, null);
    long terminal = ruvo_java_nativeJNI.new_Terminal__SWIG_0();
    long parameters = ruvo_java_nativeJNI.TcpConnectionParameters_SWIGUpcast(
        ruvo_java_nativeJNI.new_TcpConnectionParameters__SWIG_1(ADDRESS, TCP_PORT));
    ruvo_java_nativeJNI.Terminal_connect(terminal, null, parameters, null, SimTerminal.VEXA);
    ruvo_java_nativeJNI.delete_ConnectionParameters(parameters);
    long encoder = ruvo_java_nativeJNI.Terminal_createCardEncoder(terminal, null, 1);
    return new Cards(device, terminal, encoder, ruvo_java_nativeJNI.new_CardProfileSet());
  }

  @Override
  public void close() {
    ruvo_java_nativeJNI.delete_CardProfileSet(set);
    ruvo_java_nativeJNI.delete_Encoder(encoder);
    ruvo_java_nativeJNI.delete_Terminal(terminal);
    SimTerminal.forgetAllDevices();
  }

  /** Presents an ISO 14443 card holding `rows`. */
  void present(byte[]... rows) {
    SimCards.presentCard(device, SimCards.ISO14443, new byte[] {4, 0x1f, 0x22, 0x7a}, "user-17", rows);
  }

  /** Adds a new empty unknown-card profile to the set. */
  void addUnknownProfile() {
    UnknownCardProfile profile = new UnknownCardProfile();
    ruvo_java_nativeJNI.CardProfileSet_add(set, null, CardProfile.getCPtr(profile), null);
    profile.delete();
  }

  /** The rows of a profile's read data. */
  static byte[][] rows(CardProfile profile) {
    Object[] data = profile.getReadData();
    byte[][] rows = new byte[data.length][];
    for (int i = 0; i < data.length; ++i) {
      rows[i] = (byte[]) data[i];
    }
    return rows;
  }
}
