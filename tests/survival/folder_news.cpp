/*
 * Queues a folder's changes in a non-blocking inotify descriptor. Waiting leaves the queue
 * untouched, while counting drains it, so each replacement is counted once.
 */
#include "tests/survival/folder_news.h"

#include <poll.h>
#include <sys/inotify.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace tarrowyn::test {

FolderNews::FolderNews(const TemporaryFolder& folder)
    : news_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    // Creations and writes only end a wait; a rename into the folder is what counts as a
    // replacement.
    constexpr std::uint32_t kWanted = IN_CREATE | IN_MODIFY | IN_MOVED_TO;
    if (inotify_add_watch(news_.Number(), folder.Path().c_str(), kWanted) < 0) {
        throw std::runtime_error("cannot watch " + folder.Path());
    }
}

void FolderNews::AwaitAny(std::chrono::milliseconds patience) const {
    pollfd news{.fd = news_.Number(), .events = POLLIN};
    poll(&news, 1, static_cast<int>(patience.count()));
}

int FolderNews::CountReplaced(bool (*counts)(std::string_view name)) const {
    int count = 0;
    std::array<char, 4096> buffer{};
    for (ssize_t size = 0; (size = read(news_.Number(), buffer.data(), buffer.size())) > 0;) {
        inotify_event event{};
        // Names vary in length, so each step adds `len`, padding included: 16 + 16 = 32 bytes for
        // "Ann.DAT".
        for (ssize_t at = 0; at < size; at += sizeof event + event.len) {
            std::memcpy(&event, &buffer[at], sizeof event);
            if ((event.mask & IN_MOVED_TO) != 0 && counts(&buffer[at + sizeof event])) ++count;
        }
    }
    return count;
}

}  // namespace tarrowyn::test
