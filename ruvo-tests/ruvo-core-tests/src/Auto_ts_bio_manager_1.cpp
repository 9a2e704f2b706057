#include <boost/test/unit_test.hpp>

#include "Global_test_config.h"

BOOST_AUTO_TEST_SUITE(Auto_ts_bio_manager_1)

BOOST_AUTO_TEST_SUITE_END()
