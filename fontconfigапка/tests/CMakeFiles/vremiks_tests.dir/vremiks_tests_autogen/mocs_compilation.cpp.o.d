tests/CMakeFiles/vremiks_tests.dir/vremiks_tests_autogen/mocs_compilation.cpp.o: \
 /work/main/fontconfigапка/tests/vremiks_tests_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
