#include "users_support.h"

namespace {

using namespace тест::пользователи;

// The other user's side of the test of users' folders: the steps, in the
// folder given, each from a fresh start of the program, and the messages each
// shows printed one a line. It exists only in a run the test starts as another
// user, which it tells by the folder in the environment.
class Шаги_в_своём_процессе : public Папки {
  public:
    void TestBody() override {
        const char* папка = std::getenv(папка_среда);
        ASSERT_EQ(::chdir(QByteArray::fromHex(папка).constData()), 0);
        for (const QString& что : QString::fromUtf8(std::getenv(шаги_среда)).split(';')) {
            сообщения.clear();
            шаг(что);
            for (QString с : сообщения)
                std::printf("сообщение\t%s\n", qPrintable(с.replace("\n", "\\n")));
            std::fflush(stdout);
            сначала();
        }
        if (занят_) приложение::освободить_папку();
    }
};

const bool шаги_в_своём_процессе =
    std::getenv(папка_среда) != nullptr &&
    (::testing::RegisterTest("Папки", "шаги_в_своём_процессе", nullptr, nullptr, __FILE__, __LINE__,
                             []() -> Папки* { return new Шаги_в_своём_процессе; }),
     true);

}  // namespace
