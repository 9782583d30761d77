
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/main.cpp" "tests/CMakeFiles/vremiks_tests.dir/main.cpp.o" "gcc" "tests/CMakeFiles/vremiks_tests.dir/main.cpp.o.d"
  "/work/main/tests/shell_test.cpp" "tests/CMakeFiles/vremiks_tests.dir/shell_test.cpp.o" "gcc" "tests/CMakeFiles/vremiks_tests.dir/shell_test.cpp.o.d"
  "/work/main/tests/support.cpp" "tests/CMakeFiles/vremiks_tests.dir/support.cpp.o" "gcc" "tests/CMakeFiles/vremiks_tests.dir/support.cpp.o.d"
  "/work/main/fontconfigапка/tests/vremiks_tests_autogen/mocs_compilation.cpp" "tests/CMakeFiles/vremiks_tests.dir/vremiks_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/CMakeFiles/vremiks_tests.dir/vremiks_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/fontconfigапка/CMakeFiles/vremiks_ui.dir/DependInfo.cmake"
  "/work/main/fontconfigапка/CMakeFiles/vremiks_logic.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
