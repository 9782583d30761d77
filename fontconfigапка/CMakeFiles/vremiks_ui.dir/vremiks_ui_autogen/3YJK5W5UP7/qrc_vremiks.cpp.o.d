CMakeFiles/vremiks_ui.dir/vremiks_ui_autogen/3YJK5W5UP7/qrc_vremiks.cpp.o: \
 /work/main/fontconfigапка/vremiks_ui_autogen/3YJK5W5UP7/qrc_vremiks.cpp \
 /usr/include/stdc-predef.h
