# Everything that the game is built on, from the packages of packages.txt, as the target `libraries`.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(
  packages REQUIRED IMPORTED_TARGET
  egl fmt fontconfig freetype2 glesv2 harfbuzz libmd libnotify libunibreak libwebp openal sdl2
  SDL2_image sndfile spdlog sqlite3 yaml-0.1)
find_library(tinygltf tinygltf REQUIRED)

add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(libraries INTERFACE PkgConfig::packages ${tinygltf} Threads::Threads)
