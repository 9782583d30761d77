#include "app/module1.h"

void Вывод_отчета() { Показ_меню(); }
