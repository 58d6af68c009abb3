find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)

# Bullet's own CMake package is broken on Debian, and Recast has none.
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    bullet sdl2 SDL2_mixer glesv2 egl freetype2 stb sqlite3 yaml-cpp)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

# What any file may include.
add_library(tricast-public-libraries INTERFACE)
target_link_libraries(tricast-public-libraries INTERFACE fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(tricast-public-libraries INTERFACE
    GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_FORCE_XYZW_ONLY)

# What only the engine's implementation may include.
add_library(tricast-engine-libraries INTERFACE)
target_include_directories(tricast-engine-libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(tricast-engine-libraries INTERFACE
    PkgConfig::ENGINE_LIBRARIES ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
