# Helpers that keep folder -> target wiring in one place, so new files need no
# CMake edits: every .cpp under a layer's folders belongs to that layer.

function(core_common_flags)
  add_compile_options(-Wall -Wextra -Wno-unused-parameter)
  if(CORE_SANITIZE)
    # Lightly optimised, as sanitizer and fuzzing builds usually are: at -O0
    # every inline helper is a call with its own checks and coverage, and
    # the sanitized tests and fuzz targets run three to four times slower.
    add_compile_options(-O1)
    # Line tables only: a sanitizer's report and a fuzz crash's stack name
    # function, file and line (inlined frames too), which is all they read;
    # full debug information cost a sixth of each unit's compile.
    add_compile_options(-gline-tables-only)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fsanitize-address-use-after-return=runtime
                        -fsanitize=fuzzer-no-link -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS CORE_SANITIZE=1)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  endif()
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=lld)
  check_cxx_source_compiles("int main(){return 0;}" CORE_HAVE_LLD)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(CORE_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endfunction()

# Unity builds keep the full build quick as the game grows. Units are cut
# per folder (up to CORE_UNITY_BATCH files each, in name order), so a file
# added in one folder never regroups another folder's files: a file's
# private names must be unique among the files of its folder.
set(CORE_UNITY_BATCH 16 CACHE STRING "source files per unity unit")
function(core_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(srcs ${target} SOURCES)
  list(SORT srcs)
  foreach(s IN LISTS srcs)
    if(NOT s MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(d ${s} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${d}" key)
    if(NOT DEFINED seen_${key})
      set(seen_${key} 0)
    endif()
    math(EXPR unit "${seen_${key}} / ${CORE_UNITY_BATCH}")
    math(EXPR seen_${key} "${seen_${key}} + 1")
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${d})
    string(MAKE_C_IDENTIFIER "${rel}_${unit}" group)
    set_source_files_properties(${s} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

# core_layer(NAME [UNITY] DIRS d... [TOPDIRS d...] LINK libs...)
# DIRS are globbed recursively, TOPDIRS only at their top level; UNITY builds
# the layer as unity units.
function(core_layer name)
  cmake_parse_arguments(L "UNITY" "" "DIRS;TOPDIRS;LINK" ${ARGN})
  set(srcs)
  foreach(d IN LISTS L_DIRS)
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  foreach(d IN LISTS L_TOPDIRS)
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    set(stub ${CMAKE_BINARY_DIR}/empty_${name}.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LINK})
  if(L_UNITY)
    core_unity(${name})
  endif()
endfunction()

# Code no fuzz target runs (the tests) takes no coverage counters or
# comparison hooks in the sanitizer build: they would find nothing there and
# only cost compile and run time. The sanitizers stay.
function(core_not_fuzzed target)
  if(CORE_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
endfunction()

# The default preset gives every unit -g1 (function names and line tables:
# what perf, a backtrace and a crash report read): full debug information
# took over a third of an optimised unit's compile. A debugger session that
# wants the locals configures with -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g".
#
# Test files are most of the build: with line tables only they build in half
# the time. With g++ they are built at -Og, which keeps the flow analysis
# behind -Wmaybe-uninitialized and runs near -O1 in a quarter less compile.
# They mostly call into the layers, which keep their own optimisation, so in
# the sanitizer build they compile unoptimised: clang's -O1 pipeline (the
# inliner and the simplifications it repeats) took three quarters of a
# sanitized test unit's compile, while the sanitized tests run only about a
# third longer. Clang's warnings do not depend on the level, and the
# sanitizers check more at -O0, not less. The tests' own code leaves out the
# two type checks of the undefined-behaviour sanitizer (vptr, function),
# about a fifth of a sanitized test unit's compile; the layers they test
# keep them, as the fuzz targets keep them over every line they run (a
# header's inline code in a test binary may be the test's copy, so there it
# is unchecked).
# Test programs are linked position-dependent: a sanitized test binary holds
# about 740,000 relocations (tables of pointers the sanitizers, the coverage
# and the vtables keep), which a position-independent one applies at every
# start.
function(core_test_flags target)
  target_compile_options(${target} PRIVATE -g1)
  if(CORE_SANITIZE)
    core_not_fuzzed(${target})
    target_compile_options(${target} PRIVATE -O0 -fno-sanitize=vptr,function)
    target_link_options(${target} PRIVATE -no-pie)
  else()
    target_compile_options(${target} PRIVATE -Og)
  endif()
endfunction()

# The same binary once more as batches of about CORE_TEST_BATCH tests, each
# batch one process running its share of the binary's tests (GoogleTest's
# sharding), labelled "batch"; the one-process-per-test entries are labelled
# "case". A sanitized test process costs about a tenth of a second to start
# and end (relocations, the sanitizers' set-up, the leak check) besides its
# test, which one process per test pays over three thousand times; the tests
# reset the game between themselves in one process as in their own. The
# "default" and "asan" test presets run one process per test; CI runs the
# "-batched" ones.
# The count only sizes the batches: every test falls in one batch whatever
# it is, so a test added without a new configure still runs.
set(CORE_TEST_BATCH 10 CACHE STRING "tests per batch process")
function(core_test_batches exe labels waits)
  set(count 0)
  foreach(s IN LISTS ARGN)
    file(STRINGS ${s} found REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST)[ \t]*\\(")
    list(LENGTH found n)
    math(EXPR count "${count} + ${n}")
  endforeach()
  math(EXPR batches "(${count} + ${CORE_TEST_BATCH} - 1) / ${CORE_TEST_BATCH}")
  if(batches LESS 1)
    set(batches 1)
  endif()
  math(EXPR last "${batches} - 1")
  foreach(i RANGE ${last})
    set(name ${exe}.batch${i})
    add_test(NAME ${name} COMMAND ${exe} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES LABELS "${labels};batch"
      ENVIRONMENT "TZ=UTC;GTEST_TOTAL_SHARDS=${batches};GTEST_SHARD_INDEX=${i}")
    if(waits)
      set_tests_properties(${name} PROPERTIES COST 5)
    endif()
  endforeach()
endfunction()

# core_test_dir(DIR [WAITS] LINK libs...): one GoogleTest binary per folder of
# tests/ that holds sources, DIR's subfolders included (tests/game/Net ->
# test_game_Net). Each test carries two labels: DIR ("game") and the binary's
# area ("game_Net"), so `ctest -L game` runs every game binary and
# `ctest -L game_Net` one of them. WAITS marks tests that mostly wait on real
# time (time-outs, a peer that stays silent): CTest starts them first, beside
# the tests that compute, instead of leaving them to end the run alone.
function(core_test_dir dir)
  cmake_parse_arguments(T "WAITS" "" "LINK" ${ARGN})
  set(cost "")
  if(T_WAITS)
    set(cost " COST 5")
  endif()
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  set(folders)
  foreach(f IN LISTS all)
    get_filename_component(d ${f} DIRECTORY)
    list(APPEND folders ${d})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  include(GoogleTest)
  foreach(d IN LISTS folders)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${d})
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
    string(REPLACE "/" "_" label ${rel})
    set(exe test_${label})
    add_executable(${exe} ${srcs})
    target_link_libraries(${exe} PRIVATE ${T_LINK} GTest::gtest GTest::gmock GTest::gtest_main)
    core_unity(${exe})
    core_test_flags(${exe})
    # Tests run from the source folder, so fixtures are found by relative path.
    gtest_discover_tests(${exe}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      TEST_LIST ${exe}_TESTS
      PROPERTIES ENVIRONMENT "TZ=UTC")
    # The discovery script splits every property value at ';', so a list of
    # labels cannot pass through it: they are set by a script CTest reads
    # after the discovered tests (include files run in the order added).
    set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${exe}_labels.cmake)
    file(WRITE ${labels_file}
      "if(DEFINED ${exe}_TESTS)\n"
      "  set_tests_properties(\${${exe}_TESTS} PROPERTIES LABELS \"${dir};${label};case\"${cost})\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
    core_test_batches(${exe} "${dir};${label}" "${T_WAITS}" ${srcs})
  endforeach()
endfunction()
