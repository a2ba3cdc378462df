find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(Services REQUIRED IMPORTED_TARGET sqlite3 libcurl libcrypto re2)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

# The game builds without these; the tests and the benchmarks exist only when they are installed.
pkg_check_modules(TestPeers QUIET IMPORTED_TARGET cpp-httplib openssl sqlite3)
find_package(GTest CONFIG QUIET)
find_package(benchmark QUIET)
