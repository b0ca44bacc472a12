# Language level, warnings and sanitizers for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Table rows name only the fields in which they differ from the defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)

# A fused multiply-add rounds differently, and a replay has to come out the same on every build.
add_compile_options(-ffp-contract=off)

if(REBOTE_WERROR)
  add_compile_options(-Werror)
endif()

if(REBOTE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# Coverage for the fuzzer to follow, in all the code that its targets reach.
if(REBOTE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
