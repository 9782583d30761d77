CMakeFiles/vremiks_ui.dir/vremiks_ui_autogen/mocs_compilation.cpp.o: \
 /work/main/fontconfigапка/vremiks_ui_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
