#include "editor/TidyProgress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <thread>

namespace zw {

std::optional<std::vector<GridPosition>> TidyWithProgress(QWidget* parent, const TRmg& t) {
    // The worker has a copy of its own: the document may not change under
    // it, whatever the window does meanwhile.
    const TRmg copy = t;
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::optional<std::vector<GridPosition>> result;
    std::thread worker([&] {
        result = TidyPositions(copy, &cancel);
        done.store(true);
    });

    QProgressDialog dialog(QCoreApplication::translate("TidyProgress", "Расположение локаций упорядочивается…"),
                           QCoreApplication::translate("TidyProgress", "Отмена"), 0, 0, parent);
    dialog.setWindowTitle(QCoreApplication::translate("TidyProgress", "Упорядочить расположение"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // Shown after the delay whatever the progress says: a busy dialog's own
    // timer would wait for a value that never comes.
    dialog.setMinimumDuration(kTidyProgressDelayMs);
    QTimer show;
    show.setSingleShot(true);
    QObject::connect(&show, &QTimer::timeout, &dialog, [&dialog, &done] {
        if (!done.load())
            dialog.show();
    });
    show.start(kTidyProgressDelayMs);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&cancel] { cancel.store(true); });

    QEventLoop loop;
    QTimer poll;
    poll.setInterval(15);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done.load())
            loop.quit();
    });
    poll.start();
    if (!done.load())
        loop.exec();
    worker.join();
    dialog.reset();
    if (cancel.load())
        return std::nullopt;
    return result;
}

}  // namespace zw
