CMakeFiles/vremiks_logic.dir/vremiks_logic_autogen/mocs_compilation.cpp.o: \
 /work/main/fontconfigапка/vremiks_logic_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
