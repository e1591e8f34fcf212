# The browser build (emcmake, scripts/web.sh): the libraries the game links come from the cache
# web.sh builds them into (IH_WEB_DEPS), not from the system. Included before any target.

if(NOT IH_WEB_DEPS OR NOT EXISTS ${IH_WEB_DEPS}/sqlite3/install/lib/libsqlite3.a)
  message(FATAL_ERROR "the browser build needs the libraries scripts/web.sh builds: -DIH_WEB_DEPS=<their folder>")
endif()
set(IH_TESTS OFF)
set(IH_BENCH OFF)
# nlohmann-json throws on a malformed file, which the loaders catch.
add_compile_options(-fexceptions)
# EM_ASM blocks name their arguments $0, $1, ...
add_compile_options(-Wno-dollar-in-identifier-extension -Wno-gnu-zero-variadic-macro-arguments)
add_link_options(-fexceptions)

function(ih_web_library name library include)
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${library})
  target_include_directories(${name} SYSTEM INTERFACE ${include})
endfunction()
ih_web_library(SQLite::SQLite3 ${IH_WEB_DEPS}/sqlite3/install/lib/libsqlite3.a ${IH_WEB_DEPS}/sqlite3/install/include)
add_library(ih_web_headers INTERFACE)
target_include_directories(ih_web_headers SYSTEM INTERFACE ${IH_WEB_DEPS}/headers/include)
add_library(nlohmann_json::nlohmann_json ALIAS ih_web_headers)
add_library(glm::glm ALIAS ih_web_headers)
