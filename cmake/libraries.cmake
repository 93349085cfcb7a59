# The libraries, all of them Debian packages (see packages.txt).

foreach(package SDL2 SDL2_image SDL2_ttf SDL2_mixer box2d glm SQLite3 CURL OpenSSL nlohmann_json pugixml fmt spdlog CLI11
        PkgConfig Threads)
  find_package(${package} REQUIRED)
endforeach()
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# Only the engine's sources see these.
set(ENGINE_LIBRARIES
    SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer box2d::box2d SQLite::SQLite3
    CURL::libcurl OpenSSL::Crypto nlohmann_json::nlohmann_json pugixml::pugixml spdlog::spdlog)
