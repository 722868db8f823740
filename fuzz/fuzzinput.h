#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>
#include <sys/mman.h>

// The readers take files; a fuzz input becomes one in memory, reopened by path
// through /proc so that each reader opens it exactly as it opens a real file.
class FuzzInput
{
public:
    FuzzInput() : m_fd(memfd_create("fuzz-input", 0)) {}
    ~FuzzInput() { ::close(m_fd); }
    FuzzInput(const FuzzInput&) = delete;
    FuzzInput& operator=(const FuzzInput&) = delete;

    QString path(const uint8_t* data, size_t size)
    {
        if (m_fd < 0 || ftruncate(m_fd, 0) != 0 || pwrite(m_fd, data, size, 0) != ssize_t(size))
            abort();
        return QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    }

    static FuzzInput& instance()
    {
        static FuzzInput input;
        return input;
    }

private:
    int m_fd;
};

inline bool startsWith(const uint8_t* data, size_t size, const char* prefix, size_t length)
{
    return size >= length && memcmp(data, prefix, length) == 0;
}
