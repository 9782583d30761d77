file(REMOVE_RECURSE
  "CMakeFiles/vremiks_logic_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vremiks_logic_autogen.dir/ParseCache.txt"
  "vremiks_logic_autogen"
  "CMakeFiles/vremiks_logic.dir/common/error_message.cpp.o"
  "CMakeFiles/vremiks_logic.dir/common/error_message.cpp.o.d"
  "CMakeFiles/vremiks_logic.dir/common/failure.cpp.o"
  "CMakeFiles/vremiks_logic.dir/common/failure.cpp.o.d"
  "CMakeFiles/vremiks_logic.dir/common/numbers.cpp.o"
  "CMakeFiles/vremiks_logic.dir/common/numbers.cpp.o.d"
  "CMakeFiles/vremiks_logic.dir/common/state.cpp.o"
  "CMakeFiles/vremiks_logic.dir/common/state.cpp.o.d"
  "CMakeFiles/vremiks_logic.dir/store/codec.cpp.o"
  "CMakeFiles/vremiks_logic.dir/store/codec.cpp.o.d"
  "CMakeFiles/vremiks_logic.dir/store/files.cpp.o"
  "CMakeFiles/vremiks_logic.dir/store/files.cpp.o.d"
  "CMakeFiles/vremiks_logic.dir/vremiks_logic_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vremiks_logic.dir/vremiks_logic_autogen/mocs_compilation.cpp.o.d"
  "libvremiks_logic.a"
  "libvremiks_logic.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vremiks_logic.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
