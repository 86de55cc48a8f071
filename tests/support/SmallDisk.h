// A small tmpfs mounted on a temporary folder, for tests of writes onto a
// full disk. Mounting needs root (the CI runs as root); where it is not
// allowed, Mounted() is false and Why() says why, so the test can skip.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>

namespace zw::test {

class SmallDisk {
public:
    explicit SmallDisk(size_t bytes = 64 * 1024) {
        if (!dir_.isValid()) {
            why_ = "no temporary folder";
            return;
        }
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("zwtest", dir_.path().toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) !=
            0)
            why_ = std::string("mounting a tmpfs is not allowed here: ") + std::strerror(errno);
        else
            mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(dir_.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Fills the disk with a file of whole pages until the next page would
    // not fit, then gives back `sparePages` pages (room for a lock file, say).
    bool Fill(int sparePages = 0) {
        const int fd = ::open(Path(".filler").toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        char page[4096];
        std::memset(page, 'f', sizeof page);
        off_t size = 0;
        while (::write(fd, page, sizeof page) == static_cast<ssize_t>(sizeof page))
            size += sizeof page;
        const bool full = errno == ENOSPC;
        const bool ok = full && ::ftruncate(fd, size - static_cast<off_t>(sparePages) * 4096) == 0;
        ::close(fd);
        return ok;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace zw::test
