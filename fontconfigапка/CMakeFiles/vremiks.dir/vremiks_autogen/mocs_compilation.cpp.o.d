CMakeFiles/vremiks.dir/vremiks_autogen/mocs_compilation.cpp.o: \
 /work/main/fontconfigапка/vremiks_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
