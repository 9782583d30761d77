file(REMOVE_RECURSE
  "CMakeFiles/vremiks_ui_autogen"
  "vremiks_ui_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vremiks_ui_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
