#pragma once
// A round trip to the X server (GetInputFocus), so that everything sent before
// it, the painted image included, has been carried out. Shared by the cold
// benchmark and the probe it preloads into the program and the floor.

#include <dlfcn.h>

#include <QGuiApplication>
#include <cstdlib>

// True once the round trip is done, or where there is no X server to wait for
// (the offscreen platform); false where the xcb calls cannot be found.
inline bool дождаться_сервера() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return true;
    struct Куки {
        unsigned int номер;
    };
    using Запрос = Куки (*)(void*);
    using Ответ = void* (*)(void*, Куки, void**);
    static const auto запрос = reinterpret_cast<Запрос>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus"));
    static const auto ответ =
        reinterpret_cast<Ответ>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus_reply"));
    if (!запрос || !ответ) return false;
    void* ошибка = nullptr;
    std::free(ответ(x11->connection(), запрос(x11->connection()), &ошибка));
    std::free(ошибка);
    return true;
}
