
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/app/module1_card.cpp" "CMakeFiles/vremiks_ui.dir/app/module1_card.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/app/module1_card.cpp.o.d"
  "/work/main/app/module1_report.cpp" "CMakeFiles/vremiks_ui.dir/app/module1_report.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/app/module1_report.cpp.o.d"
  "/work/main/app/module1_session.cpp" "CMakeFiles/vremiks_ui.dir/app/module1_session.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/app/module1_session.cpp.o.d"
  "/work/main/app/module1_shell.cpp" "CMakeFiles/vremiks_ui.dir/app/module1_shell.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/app/module1_shell.cpp.o.d"
  "/work/main/app/module1_tariffs.cpp" "CMakeFiles/vremiks_ui.dir/app/module1_tariffs.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/app/module1_tariffs.cpp.o.d"
  "/work/main/app/start.cpp" "CMakeFiles/vremiks_ui.dir/app/start.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/app/start.cpp.o.d"
  "/work/main/fontconfigапка/vremiks_ui_autogen/3YJK5W5UP7/qrc_vremiks.cpp" "CMakeFiles/vremiks_ui.dir/vremiks_ui_autogen/3YJK5W5UP7/qrc_vremiks.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/vremiks_ui_autogen/3YJK5W5UP7/qrc_vremiks.cpp.o.d"
  "/work/main/fontconfigапка/vremiks_ui_autogen/mocs_compilation.cpp" "CMakeFiles/vremiks_ui.dir/vremiks_ui_autogen/mocs_compilation.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/vremiks_ui_autogen/mocs_compilation.cpp.o.d"
  "/work/main/windows/card.cpp" "CMakeFiles/vremiks_ui.dir/windows/card.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/windows/card.cpp.o.d"
  "/work/main/windows/clear_question.cpp" "CMakeFiles/vremiks_ui.dir/windows/clear_question.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/windows/clear_question.cpp.o.d"
  "/work/main/windows/credits.cpp" "CMakeFiles/vremiks_ui.dir/windows/credits.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/windows/credits.cpp.o.d"
  "/work/main/windows/entry.cpp" "CMakeFiles/vremiks_ui.dir/windows/entry.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/windows/entry.cpp.o.d"
  "/work/main/windows/forms.cpp" "CMakeFiles/vremiks_ui.dir/windows/forms.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/windows/forms.cpp.o.d"
  "/work/main/windows/help.cpp" "CMakeFiles/vremiks_ui.dir/windows/help.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/windows/help.cpp.o.d"
  "/work/main/windows/menu.cpp" "CMakeFiles/vremiks_ui.dir/windows/menu.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/windows/menu.cpp.o.d"
  "/work/main/windows/message.cpp" "CMakeFiles/vremiks_ui.dir/windows/message.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/windows/message.cpp.o.d"
  "/work/main/windows/report.cpp" "CMakeFiles/vremiks_ui.dir/windows/report.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/windows/report.cpp.o.d"
  "/work/main/windows/result.cpp" "CMakeFiles/vremiks_ui.dir/windows/result.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/windows/result.cpp.o.d"
  "/work/main/windows/tariffs.cpp" "CMakeFiles/vremiks_ui.dir/windows/tariffs.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/windows/tariffs.cpp.o.d"
  "/work/main/windows/title.cpp" "CMakeFiles/vremiks_ui.dir/windows/title.cpp.o" "gcc" "CMakeFiles/vremiks_ui.dir/windows/title.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/fontconfigапка/CMakeFiles/vremiks_logic.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
