#pragma once
// A GUI fixture whose tables of cases start every case as a test starts: no window
// open, a fresh module state, no message and an empty working directory of its own.

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "support.h"

namespace тест {

class GUI_со_случаями : public GUI {
protected:
    void новый_случай() {
        формы::закончить_программу(0);
        обработать_события();
        формы::сбросить_окончание();
        сбросить_модуль();
        сообщения.clear();
        папки_.push_back(std::make_unique<QTemporaryDir>());
        ASSERT_TRUE(папки_.back()->isValid());
        ASSERT_TRUE(QDir::setCurrent(папки_.back()->path()));
    }

private:
    // Kept until the fixture ends, after TearDown has left them.
    std::vector<std::unique_ptr<QTemporaryDir>> папки_;
};

}  // namespace тест
