
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/common/error_message.cpp" "CMakeFiles/vremiks_logic.dir/common/error_message.cpp.o" "gcc" "CMakeFiles/vremiks_logic.dir/common/error_message.cpp.o.d"
  "/work/main/common/failure.cpp" "CMakeFiles/vremiks_logic.dir/common/failure.cpp.o" "gcc" "CMakeFiles/vremiks_logic.dir/common/failure.cpp.o.d"
  "/work/main/common/numbers.cpp" "CMakeFiles/vremiks_logic.dir/common/numbers.cpp.o" "gcc" "CMakeFiles/vremiks_logic.dir/common/numbers.cpp.o.d"
  "/work/main/common/state.cpp" "CMakeFiles/vremiks_logic.dir/common/state.cpp.o" "gcc" "CMakeFiles/vremiks_logic.dir/common/state.cpp.o.d"
  "/work/main/store/codec.cpp" "CMakeFiles/vremiks_logic.dir/store/codec.cpp.o" "gcc" "CMakeFiles/vremiks_logic.dir/store/codec.cpp.o.d"
  "/work/main/store/files.cpp" "CMakeFiles/vremiks_logic.dir/store/files.cpp.o" "gcc" "CMakeFiles/vremiks_logic.dir/store/files.cpp.o.d"
  "/work/main/fontconfigапка/vremiks_logic_autogen/mocs_compilation.cpp" "CMakeFiles/vremiks_logic.dir/vremiks_logic_autogen/mocs_compilation.cpp.o" "gcc" "CMakeFiles/vremiks_logic.dir/vremiks_logic_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
