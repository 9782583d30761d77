/*
 * Runs a procedure's steps, turning a thrown Сбой into a stored, displayed message, and shows the
 * menu window.
 */
#include "app/module1.h"
#include "app/state.h"
#include "common/error_message.h"
#include "common/failure.h"
#include "forms/forms.h"
#include "forms/message.h"
#include "windows/menu.h"

// Exceptions other than Сбой pass through to the caller; steps completed before a failure are not
// undone.
bool под_защитой(const std::function<void()>& шаги) {
    try {
        шаги();
        return true;
    } catch (const Сбой& с) {
        Модуль1().Сообщение_об_ошибке = общее_сообщение_об_ошибке(с);
        формы::сообщить(Модуль1().Сообщение_об_ошибке);
        return false;
    }
}

void Показ_меню() {
    формы::показать(окна::Меню::имя);
}
