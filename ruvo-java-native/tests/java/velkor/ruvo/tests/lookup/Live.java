package velkor.ruvo.tests.lookup;

import java.util.Map;
import java.util.TreeMap;
import velkor.ruvo.testing.Sim;

/** The live core objects of every class the simulated core counts, to see that a call left none behind. */
final class Live {
  private static final String[] CLASSES = {"Access_parameters", "Access_schedule", "Aes_key", "Card_profile_set",
      "Configuration_event", "Contactless_desfire_key", "Contactless_iclass_key", "Contactless_mifare_key",
      "Contactless_seos_key", "Custom_time_zone_settings", "Date_time_settings", "Desfire_application",
      "Desfire_file", "Desfire_profile", "Dynamic_message", "File_details", "Holiday_schedule", "Iclass_profile",
      "Ip_range", "Job_code_category", "Log_information", "Log_interpreter", "Log_iterator", "Mifare_profile",
      "Predefined_time_zone_settings", "Prox_card_information", "Rsa_key", "Status_set", "Time_range",
      "Time_zone_settings", "Tolm_authentication_log_entry", "Tolm_bio_events_log_entry",
      "Tolm_identification_log_entry", "Tolm_log_information", "Tolm_users_detailed_status",
      "Unknown_card_profile", "Usb_script_key", "Users_detailed_status", "Vexa_file_details",
      "Vexa_log_information", "Vexa_transaction_log_entry", "Vexa_users_detailed_status", "Video_phone_parameters",
      "Week_schedule", "Wifi_settings"};

  private Live() {
  }

  /** The classes whose counts differ, as "class: before -> after". */
  static Map<String, String> changes(Map<String, Long> before, Map<String, Long> after) {
    Map<String, String> changes = new TreeMap<>();
    for (Map.Entry<String, Long> e : after.entrySet()) {
      Long was = before.get(e.getKey());
      if (was != null && !was.equals(e.getValue())) {
        changes.put(e.getKey(), was + " -> " + e.getValue());
      }
    }
    return changes;
  }

  static Map<String, Long> counts() {
    Map<String, Long> counts = new TreeMap<>();
    for (String c : CLASSES) {
      counts.put(c, Sim.liveCount(c));
    }
    return counts;
  }
}
