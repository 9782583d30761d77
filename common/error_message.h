#pragma once
// The common error message of the guarded procedures.

#include <QString>

class Сбой;

QString общее_сообщение_об_ошибке(const Сбой& сбой);

// The short message of a failure no guarded procedure caught; the program ends after it.
QString сообщение_о_сбое(const Сбой& сбой);
