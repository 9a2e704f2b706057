// Names of the environment variables that hold the run's credentials.
#pragma once

// The terminal's current key-management password (five decimal digits).
#define RUVO_TESTS_KMS_PASSWORD_VARIABLE "RUVO_TESTS_KMS_PASSWORD"
// The passphrase the TLS suite hands to the terminal's key management (six lowercase letters).
#define RUVO_TESTS_CERTIFICATE_PASSPHRASE_VARIABLE "RUVO_TESTS_CERTIFICATE_PASSPHRASE"
// The passphrase of the TLS client certificate's key (four lowercase letters).
#define RUVO_TESTS_CLIENT_KEY_PASSPHRASE_VARIABLE "RUVO_TESTS_CLIENT_KEY_PASSPHRASE"
