# One module of the app: a static library whose headers are reached as "<module>/<folder>/<file>.h".
# Each module gets its own include root, so a module sees the headers of the modules it links and
# nothing else: an include against the module order fails to compile.
set(QUORVALEN_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-gnu-zero-variadic-macro-arguments)
set(QUORVALEN_PCH ${CMAKE_SOURCE_DIR}/src/platform/Precompiled.h)

# A precompiled header built once, for the targets that `quorvalen_precompiled` hands it to: with one
# of its own, every one-file test or journey would compile the header for itself alone. A target
# that reuses it must define alike all that the holder defines, so the holder sees only the
# platform's public side (and what else it is given). Without a time stamp in it, ccache can keep it.
function(quorvalen_pch_holder name)
  # CMake hands on a header only from a target with a source of its own.
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header's holder: nothing else.\n")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE q_platform ${ARGN})
  target_compile_options(${name} PRIVATE ${QUORVALEN_WARNINGS} "SHELL:-Xclang -fno-pch-timestamp")
  target_precompile_headers(${name} PRIVATE ${QUORVALEN_PCH})
endfunction()

# The holder's precompiled header for a target, or one of its own where there is no holder yet.
function(quorvalen_precompiled target holder)
  if(TARGET ${holder})
    target_precompile_headers(${target} REUSE_FROM ${holder})
  else()
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    target_precompile_headers(${target} PRIVATE ${QUORVALEN_PCH})
  endif()
endfunction()

function(quorvalen_module name)
  cmake_parse_arguments(M "" "URI" "DEPENDS;SOURCES;QML_FILES;RESOURCES;LIBRARIES;QML_IMPORTS" ${ARGN})
  set(target q_${name})
  add_library(${target} STATIC ${M_SOURCES})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${name})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
  # The generated QML type registration names headers by file name alone.
  file(GLOB folders LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(folder ${folders})
    if(IS_DIRECTORY ${folder})
      target_include_directories(${target} PRIVATE ${folder})
    endif()
  endforeach()
  target_link_libraries(${target} PUBLIC ${M_DEPENDS} ${M_LIBRARIES})
  target_compile_options(${target} PRIVATE ${QUORVALEN_WARNINGS})
  quorvalen_precompiled(${target} q_pch)
  if(QUORVALEN_DEVELOPER)
    target_compile_definitions(${target} PUBLIC QUORVALEN_DEVELOPER=1)
  endif()
  if(M_URI)
    string(REPLACE "." "/" uri_path ${M_URI})
    qt_add_qml_module(${target}
      URI ${M_URI}
      VERSION 1.0
      RESOURCE_PREFIX /qt/qml
      QML_FILES ${M_QML_FILES}
      RESOURCES ${M_RESOURCES}
      DEPENDENCIES ${M_QML_IMPORTS}
      IMPORTS ${M_QML_IMPORTS}
      OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path}
    )
    target_compile_options(${target}plugin PRIVATE ${QUORVALEN_WARNINGS})
  endif()
endfunction()

# A test program of GoogleTest cases, registered case by case with CTest.
# PROPERTIES: more test properties, for instance RUN_SERIAL for a test that stops the shared
# database under every other test. A discovered test keeps only the first item of a list-valued
# property, so the tests' own environment (platform, logging rules) is set by tests/support/TestMain.cpp.
function(quorvalen_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBRARIES;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBRARIES} q_testsupport GTest::gtest)
  target_compile_options(${name} PRIVATE ${QUORVALEN_WARNINGS})
  quorvalen_precompiled(${name} q_pch_tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST PROPERTIES ${T_PROPERTIES})
endfunction()

# The term tables: every assets/i18n/<area>_<language>.ts of one language merged into
# :/i18n/quorvalen_<language>.qm inside the target.
function(quorvalen_translations target)
  foreach(lang en es)
    file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/i18n/*_${lang}.ts)
    set(qm ${CMAKE_BINARY_DIR}/i18n/quorvalen_${lang}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/i18n
      COMMAND Qt6::lrelease -silent -idbased ${ts_files} -qm ${qm}
      DEPENDS ${ts_files} VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  qt_add_resources(${target} quorvalen_terms PREFIX /i18n BASE ${CMAKE_BINARY_DIR}/i18n FILES ${qm_files})
endfunction()

# A journey: one story through the real app in a real window. Each of its cases is a test of its own
# (Journey.<Name>, or Journey/<Name>.<Case>/<N> for a parameterised one), so they run side by side,
# each started by tests/support/run-journey. COST: about how many seconds a case takes; CTest starts
# the costliest first (journeys before the unit tests), so that a long case does not start last on a
# checkout that has no timings of its own yet. PROPERTIES: more test properties, as for quorvalen_test.
function(quorvalen_journey name)
  cmake_parse_arguments(J "" "COST" "SOURCES;PROPERTIES" ${ARGN})
  if(NOT J_COST)
    set(J_COST 30)
  endif()
  set(target journey_${name})
  add_executable(${target} ${J_SOURCES})
  target_link_libraries(${target} PRIVATE q_journey GTest::gtest)
  target_compile_options(${target} PRIVATE ${QUORVALEN_WARNINGS})
  target_compile_definitions(${target} PRIVATE QUORVALEN_TEST_SCENES="${CMAKE_CURRENT_SOURCE_DIR}/scenes")
  quorvalen_precompiled(${target} q_pch_tests)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/support/run-journey)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES COST ${J_COST} ${J_PROPERTIES})
endfunction()
