file(REMOVE_RECURSE
  "CMakeFiles/vremiks_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vremiks_tests_autogen.dir/ParseCache.txt"
  "vremiks_tests_autogen"
  "CMakeFiles/vremiks_tests.dir/main.cpp.o"
  "CMakeFiles/vremiks_tests.dir/main.cpp.o.d"
  "CMakeFiles/vremiks_tests.dir/shell_test.cpp.o"
  "CMakeFiles/vremiks_tests.dir/shell_test.cpp.o.d"
  "CMakeFiles/vremiks_tests.dir/support.cpp.o"
  "CMakeFiles/vremiks_tests.dir/support.cpp.o.d"
  "CMakeFiles/vremiks_tests.dir/vremiks_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vremiks_tests.dir/vremiks_tests_autogen/mocs_compilation.cpp.o.d"
  "vremiks_tests"
  "vremiks_tests.pdb"
  "vremiks_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vremiks_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
