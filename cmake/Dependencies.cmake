# Every third-party library comes from Debian packages (see scripts/deps); an Android build fetches
# pinned releases instead.
if(ANDROID)
  include(${CMAKE_CURRENT_LIST_DIR}/AndroidDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(CLI11 CONFIG REQUIRED)
find_package(benchmark QUIET)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

# The JDK (openjdk-17-jdk-headless): the JNI headers for the Android bridge, javac and the JVM
# library for testing that bridge on this machine. JAVA_HOME is where the javac on the path lives.
find_program(APP_JAVAC javac REQUIRED)
file(REAL_PATH ${APP_JAVAC} APP_JAVAC_REAL)
get_filename_component(APP_JAVA_HOME ${APP_JAVAC_REAL} DIRECTORY)
get_filename_component(APP_JAVA_HOME ${APP_JAVA_HOME} DIRECTORY)
find_path(APP_JNI_INCLUDE jni.h PATHS ${APP_JAVA_HOME}/include NO_DEFAULT_PATH REQUIRED)
find_path(APP_JNI_MD_INCLUDE jni_md.h PATHS ${APP_JAVA_HOME}/include/linux NO_DEFAULT_PATH REQUIRED)
find_library(APP_JVM_LIBRARY jvm PATHS ${APP_JAVA_HOME}/lib/server NO_DEFAULT_PATH REQUIRED)
