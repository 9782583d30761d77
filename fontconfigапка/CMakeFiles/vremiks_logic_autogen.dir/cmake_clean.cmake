file(REMOVE_RECURSE
  "CMakeFiles/vremiks_logic_autogen"
  "vremiks_logic_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vremiks_logic_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
