#pragma once
// What a person waits for in a program just started: each figure is taken in a
// fresh process (the benchmark binary started again with "--ребёнок"), on the
// display the benchmark runs on (under Xvfb when there is one, else offscreen).

#include <QString>

namespace холодные {

// Whether this process was started as one repetition of a cold measurement.
bool ребёнок(int argc, char** argv);
// Runs that repetition and reports what it measured on standard output.
int выполнить_ребёнка(int argc, char** argv);

// `кругов` rounds, each starting every measurement once in turn, so that the
// figures and their floors share the machine's state; the start against its
// floor also with `занятых` cores kept busy. Prints the table. The two folders
// hold a full and an empty log. False when a repetition failed.
bool замерить(int кругов, int занятых, const QString& полный, const QString& пустой);

}  // namespace холодные
