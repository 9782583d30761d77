file(REMOVE_RECURSE
  "CMakeFiles/vremiks_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vremiks_autogen.dir/ParseCache.txt"
  "vremiks_autogen"
  "CMakeFiles/vremiks.dir/app/main.cpp.o"
  "CMakeFiles/vremiks.dir/app/main.cpp.o.d"
  "CMakeFiles/vremiks.dir/vremiks_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vremiks.dir/vremiks_autogen/mocs_compilation.cpp.o.d"
  "vremiks"
  "vremiks.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vremiks.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
