// Helpers shared by the database and file-loading suites: whole files as bytes, small numbers and
// flags as user-data bytes, the standard test user of each terminal family, and a logged
// comparison of two byte vectors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "velkor/ruvo/record.h"

std::vector<unsigned char> read_file(std::string path);
std::vector<unsigned char> uint16_to_bytes(std::uint16_t value);
std::vector<unsigned char> uint8_to_bytes(std::uint8_t value);
std::vector<unsigned char> bool_to_bytes(bool value);
velkor::ruvo::Record make_vexa_user_record(std::string id, int fingers);
velkor::ruvo::Record make_tolm_user_record(std::string id);
void check_collections(std::string message, std::vector<unsigned char> values, std::vector<unsigned char> expected);
