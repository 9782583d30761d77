#include "app/module1.h"

#include "common/error_message.h"
#include "common/failure.h"
#include "app/state.h"
#include "windows/forms.h"
#include "windows/message.h"
#include "windows/windows.h"

void под_защитой(const std::function<void()>& шаги) {
    try {
        шаги();
    } catch (const Сбой& с) {
        Модуль1().Сообщение_об_ошибке = общее_сообщение_об_ошибке(с);
        формы::сообщить(Модуль1().Сообщение_об_ошибке);
    }
}

void Показ_меню() { формы::показать(окна::Меню); }
