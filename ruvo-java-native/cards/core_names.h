// Core names of the card classes, for the null texts of their arguments, and the classes natives
// reach through holders.
#pragma once

#include "runtime/accessors.h"
#include "velkor/ruvo/cards.h"
#include "velkor/ruvo/contactless_keys.h"
#include "velkor/ruvo/services.h"

RUVO_CORE_NAME(Card_profile)
RUVO_CORE_NAME(Unknown_card_profile)
RUVO_CORE_NAME(Card_profile_set)
RUVO_CORE_NAME(Card_information)
RUVO_CORE_NAME(Iso14443_card_information)
RUVO_CORE_NAME(Prox_card_information)
RUVO_CORE_NAME(Encoder)
RUVO_CORE_NAME(Contactless_desfire_key)
RUVO_CORE_NAME(Contactless_mifare_key)
RUVO_CORE_NAME(Contactless_iclass_key)
RUVO_CORE_NAME(Contactless_q3_key)
RUVO_CORE_NAME(Rsa_key)
RUVO_CORE_NAME(Usb_script_key)
RUVO_CORE_NAME(Aes_key)

RUVO_HELD_CLASS(Card_profile)
RUVO_HELD_CLASS(Unknown_card_profile)
RUVO_HELD_CLASS(Card_information)
RUVO_HELD_CLASS(Iso14443_card_information)
RUVO_HELD_CLASS(Prox_card_information)
