find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
link_libraries(Threads::Threads)

pkg_check_modules(Core REQUIRED IMPORTED_TARGET fmt icu-uc libcrypto zlib)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 egl glesv2 openssl cpp-httplib)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
    glesv2 bullet tinygltf stb freetype2 harfbuzz fontconfig sdl2 vorbisfile)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 openssl)
pkg_check_modules(Packer REQUIRED IMPORTED_TARGET yaml-cpp tinygltf stb)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
