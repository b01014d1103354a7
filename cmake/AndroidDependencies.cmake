# The app's native dependencies when the NDK builds it (Gradle's externalNativeBuild): each comes from
# one pinned release, fetched by CMake on the building machine and checked against its SHA-256. Nothing
# prebuilt is in the repository. The checksums could not be verified on the machine this was written
# on (no network there); each is the one several independent public build recipes pin for the same
# URL (README, "Building for Android"). A download whose checksum differs stops the configure step.
include(FetchContent)
include(ExternalProject)
find_package(Threads REQUIRED)

set(BUILD_SHARED_LIBS OFF)

# --- SDL2 with image, ttf and mixer: shared libraries, loaded by SDL's activity before "main" -------------
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
FetchContent_Declare(SDL2
  URL https://github.com/libsdl-org/SDL/releases/download/release-2.30.9/SDL2-2.30.9.tar.gz
  URL_HASH SHA256=24b574f71c87a763f50704bbb630cbe38298d544a1f890f099a4696b1d6beba4)
FetchContent_MakeAvailable(SDL2)

# PNG through stb, SVG through the library's own nanosvg: what content/ holds.
set(SDL2IMAGE_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_INSTALL OFF CACHE BOOL "" FORCE)
foreach(format AVIF JXL TIF WEBP)
  set(SDL2IMAGE_${format} OFF CACHE BOOL "" FORCE)
endforeach()
FetchContent_Declare(SDL2_image
  URL https://github.com/libsdl-org/SDL_image/releases/download/release-2.8.2/SDL2_image-2.8.2.tar.gz
  URL_HASH SHA256=8f486bbfbcf8464dd58c9e5d93394ab0255ce68b51c5a966a918244820a76ddc)
FetchContent_MakeAvailable(SDL2_image)

# FreeType and HarfBuzz from the release archive's external/ folder.
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_HARFBUZZ ON CACHE BOOL "" FORCE)
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2TTF_INSTALL OFF CACHE BOOL "" FORCE)
FetchContent_Declare(SDL2_ttf
  URL https://github.com/libsdl-org/SDL_ttf/releases/download/release-2.22.0/SDL2_ttf-2.22.0.tar.gz
  URL_HASH SHA256=d48cbd1ce475b9e178206bf3b72d56b66d84d44f64ac05803328396234d67723)
FetchContent_MakeAvailable(SDL2_ttf)

# The app's sounds are WAV, which the mixer reads itself; every codec library stays out.
set(SDL2MIXER_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_INSTALL OFF CACHE BOOL "" FORCE)
foreach(format FLAC GME MIDI MOD MP3 OPUS VORBIS WAVPACK)
  set(SDL2MIXER_${format} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_WAVE ON CACHE BOOL "" FORCE)
FetchContent_Declare(SDL2_mixer
  URL https://github.com/libsdl-org/SDL_mixer/releases/download/release-2.8.0/SDL2_mixer-2.8.0.tar.gz
  URL_HASH SHA256=1cfb34c87b26dbdbc7afd68c4f545c0116ab5f90bbfecc5aebe2a9cb4bb31549)
FetchContent_MakeAvailable(SDL2_mixer)

# The names the desktop's pkg-config gives these libraries, so no module's CMakeLists.txt changes.
foreach(pair "SDL2;SDL2::SDL2" "SDL2_IMAGE;SDL2_image::SDL2_image" "SDL2_TTF;SDL2_ttf::SDL2_ttf"
             "SDL2_MIXER;SDL2_mixer::SDL2_mixer")
  list(GET pair 0 name)
  list(GET pair 1 target)
  add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(PkgConfig::${name} INTERFACE ${target})
endforeach()

# --- SQLite: the amalgamation, compiled into the app --------------------------------------------------
FetchContent_Declare(sqlite_amalgamation
  URL https://www.sqlite.org/2024/sqlite-amalgamation-3460100.zip
  URL_HASH SHA256=77823cb110929c2bcb0f5d48e4833b5c59a8a6e40cdea3936b99e199dbbe5784)
FetchContent_MakeAvailable(sqlite_amalgamation)
add_library(app_sqlite3 STATIC ${sqlite_amalgamation_SOURCE_DIR}/sqlite3.c)
target_include_directories(app_sqlite3 SYSTEM PUBLIC ${sqlite_amalgamation_SOURCE_DIR})
target_compile_definitions(app_sqlite3 PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
target_compile_options(app_sqlite3 PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS app_sqlite3)

# --- nlohmann-json, fmt, spdlog (on that fmt), CLI11 -----------------------------------------------------
FetchContent_Declare(nlohmann_json
  URL https://github.com/nlohmann/json/releases/download/v3.11.3/json.tar.xz
  URL_HASH SHA256=d6c65aca6b1ed68e7a182f4757257b107ae403032760ed6ef121c9d55e81757d)
set(JSON_BuildTests OFF CACHE INTERNAL "")
FetchContent_MakeAvailable(nlohmann_json)

FetchContent_Declare(fmt
  URL https://github.com/fmtlib/fmt/releases/download/10.2.1/fmt-10.2.1.zip
  URL_HASH SHA256=312151a2d13c8327f5c9c586ac6cf7cddc1658e8f53edae0ec56509c8fa516c9)
FetchContent_MakeAvailable(fmt)

set(SPDLOG_FMT_EXTERNAL ON CACHE BOOL "" FORCE)
set(SPDLOG_BUILD_EXAMPLE OFF CACHE BOOL "" FORCE)
FetchContent_Declare(spdlog
  URL https://github.com/gabime/spdlog/archive/refs/tags/v1.14.1.tar.gz
  URL_HASH SHA256=1586508029a7d0670dfcb2d97575dcdc242d3868a259742b69f100801ab4e16b)
FetchContent_MakeAvailable(spdlog)

set(CLI11_PRECOMPILED OFF CACHE BOOL "" FORCE)
set(CLI11_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(CLI11_BUILD_EXAMPLES OFF CACHE BOOL "" FORCE)
set(CLI11_BUILD_DOCS OFF CACHE BOOL "" FORCE)
FetchContent_Declare(CLI11
  URL https://github.com/CLIUtils/CLI11/archive/refs/tags/v2.4.2.tar.gz
  URL_HASH SHA256=f2d893a65c3b1324c50d4e682c0cdc021dd0477ae2c048544f39eed6654b699a)
FetchContent_MakeAvailable(CLI11)

# --- ICU: a static subset built from the release --------------------------------------------------------
# The NDK's ICU (libicu.so) is public only from API 31 and only through ICU's C API, while the app
# supports API 24 and uses the C++ break iterators and normaliser. So ICU4C is cross-compiled here with
# its data cut down (cmake/icu-data-filter.json): the character and word break rules and the collation
# of the root, English and Russian (the list's A-Z), no locales, no dictionaries, no conversion tables.
# ICU's build needs its tools from a host build first.
set(APP_ICU_URL https://github.com/unicode-org/icu/releases/download/release-74-2/icu4c-74_2-src.tgz)
set(APP_ICU_SHA256 68db082212a96d6f53e35d60f47d38b962e9f9d207a74cfac78029ae8ff5e08c)
set(APP_ICU_DOWNLOADS ${CMAKE_BINARY_DIR}/_deps/icu-download)
set(APP_ICU_OPTIONS --disable-tests --disable-samples --disable-extras --disable-icuio --disable-layoutex)
find_program(APP_HOST_CC NAMES cc gcc clang REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(APP_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
ExternalProject_Add(icu_host
  URL ${APP_ICU_URL}
  URL_HASH SHA256=${APP_ICU_SHA256}
  DOWNLOAD_DIR ${APP_ICU_DOWNLOADS}
  CONFIGURE_COMMAND ${CMAKE_COMMAND} -E env CC=${APP_HOST_CC} CXX=${APP_HOST_CXX}
                    <SOURCE_DIR>/source/configure ${APP_ICU_OPTIONS}
  BUILD_COMMAND make -j4
  INSTALL_COMMAND "")
ExternalProject_Get_Property(icu_host BINARY_DIR)
set(APP_ICU_HOST_BUILD ${BINARY_DIR})

if(CMAKE_ANDROID_ARCH_ABI STREQUAL "arm64-v8a")
  set(APP_ICU_TRIPLE aarch64-linux-android)
elseif(CMAKE_ANDROID_ARCH_ABI STREQUAL "armeabi-v7a")
  set(APP_ICU_TRIPLE arm-linux-androideabi)
elseif(CMAKE_ANDROID_ARCH_ABI STREQUAL "x86_64")
  set(APP_ICU_TRIPLE x86_64-linux-android)
else()
  message(FATAL_ERROR "No ICU build for the ABI ${CMAKE_ANDROID_ARCH_ABI}")
endif()
set(APP_ICU_PREFIX ${CMAKE_BINARY_DIR}/_deps/icu-android)
set(APP_ICU_FLAGS "--target=${CMAKE_C_COMPILER_TARGET} --sysroot=${CMAKE_SYSROOT} -fPIC -O2")
ExternalProject_Add(icu_android
  URL ${APP_ICU_URL}
  URL_HASH SHA256=${APP_ICU_SHA256}
  DOWNLOAD_DIR ${APP_ICU_DOWNLOADS}
  DEPENDS icu_host
  CONFIGURE_COMMAND ${CMAKE_COMMAND} -E env
                    CC=${CMAKE_C_COMPILER} CXX=${CMAKE_CXX_COMPILER} AR=${CMAKE_AR} RANLIB=${CMAKE_RANLIB}
                    CFLAGS=${APP_ICU_FLAGS} CXXFLAGS=${APP_ICU_FLAGS}
                    ICU_DATA_FILTER_FILE=${CMAKE_SOURCE_DIR}/cmake/icu-data-filter.json
                    <SOURCE_DIR>/source/configure --host=${APP_ICU_TRIPLE} --with-cross-build=${APP_ICU_HOST_BUILD}
                    --enable-static --disable-shared --with-data-packaging=static --prefix=${APP_ICU_PREFIX}
                    ${APP_ICU_OPTIONS}
  BUILD_COMMAND make -j4
  INSTALL_COMMAND make install
  BUILD_BYPRODUCTS ${APP_ICU_PREFIX}/lib/libicuuc.a ${APP_ICU_PREFIX}/lib/libicui18n.a
                   ${APP_ICU_PREFIX}/lib/libicudata.a)
file(MAKE_DIRECTORY ${APP_ICU_PREFIX}/include)
foreach(part data uc i18n)
  add_library(ICU::${part} STATIC IMPORTED GLOBAL)
  set_target_properties(ICU::${part} PROPERTIES IMPORTED_LOCATION ${APP_ICU_PREFIX}/lib/libicu${part}.a
                        INTERFACE_INCLUDE_DIRECTORIES ${APP_ICU_PREFIX}/include)
  add_dependencies(ICU::${part} icu_android)
endforeach()
set_target_properties(ICU::uc PROPERTIES INTERFACE_LINK_LIBRARIES ICU::data)
set_target_properties(ICU::i18n PROPERTIES INTERFACE_LINK_LIBRARIES ICU::uc)

# The JNI headers are the NDK's own (jni.h in its sysroot); there is no JVM library to link.
set(APP_JNI_INCLUDE "")
set(APP_JNI_MD_INCLUDE "")
