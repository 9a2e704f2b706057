# Cross build for Windows on a Linux host (see cmake/mingw-w64-x86_64.cmake): what the build takes
# from the host and what it builds for the target itself. The Java parts (javac, the generated JNI
# header, the jars) come from the host JDK as in the native build.

# JNI headers: no Windows JDK here, so the host JDK's platform-independent jni.h with our own
# Windows jni_md.h (export and calling-convention macros, integer sizes).
set(host_jdk "$ENV{JAVA_HOME}")
if(NOT EXISTS "${host_jdk}/include/jni.h")
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac_path)
  cmake_path(GET javac_path PARENT_PATH host_jdk)
  cmake_path(GET host_jdk PARENT_PATH host_jdk)
endif()
if(NOT EXISTS "${host_jdk}/include/jni.h")
  message(FATAL_ERROR "no jni.h in the host JDK (${host_jdk}); set JAVA_HOME")
endif()
set(JNI_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/jni ${host_jdk}/include)
set(JNI_FOUND TRUE)

# Test programs run under wine (windows/wine-run.in), in a wine prefix of the build tree.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 wine_program)
  cmake_path(GET wine_program PARENT_PATH wine_folder)
  find_program(RUVO_WINESERVER NAMES wineserver wineserver64 PATHS ${wine_folder} /usr/lib/wine
               NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(wineserver_program ${RUVO_WINESERVER})
  set(RUVO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                  WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
endif()

# GoogleTest built for the target from Debian's sources. find_package(GTest) calls anywhere in the
# tree are redirected to these targets.
set(RUVO_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources, built for the target")
set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest with the project")
# Win32 threads rather than pthreads inside GoogleTest.
set(gtest_disable_pthreads ON CACHE BOOL "GoogleTest without pthreads")
add_subdirectory(${RUVO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
add_library(GTest::GTest ALIAS gtest)
add_library(GTest::Main ALIAS gtest_main)
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/gtest-config.cmake [=[
# GoogleTest is built by this project for the target (windows/cross-build.cmake).
set(GTest_FOUND TRUE)
set(GTEST_FOUND TRUE)
set(GTEST_LIBRARIES GTest::gtest)
set(GTEST_MAIN_LIBRARIES GTest::gtest_main)
set(GTEST_BOTH_LIBRARIES GTest::gtest GTest::gtest_main)
]=])

# Boost for the target. Debian packages no Boost built for MinGW; the parts the scenario program
# uses work from Boost's headers alone: PropertyTree and DateTime are header-only, and Boost.Test is
# compiled into the program from its header-only form. The host's headers are reached through a
# folder that holds only them, never through the host's /usr/include.
set(RUVO_BOOST_HEADERS /usr/include/boost CACHE PATH "Boost headers used for the target")
set(boost_root ${CMAKE_BINARY_DIR}/boost-headers)
file(MAKE_DIRECTORY ${boost_root})
file(CREATE_LINK ${RUVO_BOOST_HEADERS} ${boost_root}/boost SYMBOLIC)
if(EXISTS ${RUVO_BOOST_HEADERS}/version.hpp)
  file(STRINGS ${RUVO_BOOST_HEADERS}/version.hpp boost_version_line REGEX "define BOOST_VERSION [0-9]+")
  string(REGEX MATCH "[0-9]+$" boost_version_number "${boost_version_line}")
  math(EXPR boost_major "${boost_version_number} / 100000")
  math(EXPR boost_minor "${boost_version_number} / 100 % 1000")
  math(EXPR boost_patch "${boost_version_number} % 100")
  set(RUVO_BOOST_VERSION ${boost_major}.${boost_minor}.${boost_patch})

  add_library(ruvo_boost_headers INTERFACE)
  target_include_directories(ruvo_boost_headers SYSTEM INTERFACE ${boost_root})
  target_compile_definitions(ruvo_boost_headers INTERFACE BOOST_ALL_NO_LIB)
  add_library(Boost::headers ALIAS ruvo_boost_headers)
  add_library(Boost::boost ALIAS ruvo_boost_headers)
  add_library(Boost::date_time ALIAS ruvo_boost_headers)
  add_library(Boost::property_tree ALIAS ruvo_boost_headers)

  # The framework in one translation unit of the program. That form is the static library's, so
  # it undoes BOOST_TEST_DYN_LINK, which the sources define for the shared library of the native
  # build (GCC applies -U after the -D that precedes it). As with the shared library, the program
  # has its own main() and an init function of the form bool().
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/boost-test/boost_test_framework.cpp
       CONTENT "// Boost.Test compiled into the program that links it.\n#include <boost/test/included/unit_test.hpp>\n")
  add_library(ruvo_boost_test INTERFACE)
  target_sources(ruvo_boost_test INTERFACE ${CMAKE_BINARY_DIR}/boost-test/boost_test_framework.cpp)
  target_compile_options(ruvo_boost_test INTERFACE -UBOOST_TEST_DYN_LINK)
  target_compile_definitions(ruvo_boost_test INTERFACE BOOST_TEST_NO_MAIN BOOST_TEST_ALTERNATIVE_INIT_API)
  target_link_libraries(ruvo_boost_test INTERFACE ruvo_boost_headers)
  add_library(Boost::unit_test_framework ALIAS ruvo_boost_test)

  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/boost-config.cmake [=[
# Boost from its headers, for the target (windows/cross-build.cmake).
set(Boost_FOUND TRUE)
foreach(component IN LISTS Boost_FIND_COMPONENTS)
  if(TARGET Boost::${component})
    set(Boost_${component}_FOUND TRUE)
  else()
    set(Boost_${component}_FOUND FALSE)
    if(Boost_FIND_REQUIRED_${component})
      set(Boost_FOUND FALSE)
      set(Boost_NOT_FOUND_MESSAGE "Boost::${component} has no header-only form for the Windows cross build")
    endif()
  endif()
endforeach()
]=])
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/boost-config-version.cmake "
set(PACKAGE_VERSION ${RUVO_BOOST_VERSION})
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
")
endif()
