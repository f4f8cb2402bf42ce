set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Contraction is off because the rules are defined in plain single precision, and saves must agree between machines.
# GCC 12 raises -Wrestrict falsely on ordinary string concatenation.
add_compile_options(-Wall -Wextra -Werror -Wno-restrict -Wno-missing-field-initializers -ffp-contract=off -g1)
add_compile_definitions(LUMENFALL_VERSION="${PROJECT_VERSION}")
if(LUMENFALL_DEVELOPMENT_AIDS)
  add_compile_definitions(LUMENFALL_DEVELOPMENT_AIDS)
endif()

if(LUMENFALL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(-O1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized ${sanitizers})
  add_link_options(${sanitizers})
else()
  add_compile_options(-O2)
endif()

# Both only make the build quicker, so neither is required.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
