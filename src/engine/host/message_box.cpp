#include "engine/host/message_box.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <string>

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_messagebox.h>
#include <fmt/format.h>

#include "engine/core/console.h"

namespace vorl {
namespace {

/// A longer word is cut short in its middle, so that the box keeps its button on the screen.
constexpr std::size_t kLongestWord = 3 * kMessageLineWidth;
constexpr std::string_view kEllipsis = "...";
constexpr std::array kTerminations{SIGTERM, SIGINT};

// The signal handler's, all set before it is put in place.
/// Lists the processes that the thread showing a box has started. SDL draws the box in one of them
/// and waits for it, deaf to signals.
std::array<char, 64> boxProcesses{};
std::array<struct sigaction, kTerminations.size()> before{};
volatile std::sig_atomic_t terminated = 0;

/// Where a cut keeps a character whole: not before a byte that continues one in UTF-8.
std::size_t CharacterStart(std::string_view text, std::size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        --at;
    }
    return at;
}

/// A word longer than `most`, such as a deep path, keeps its start and its end around "...".
std::string Shortened(std::string_view word, std::size_t most) {
    if (word.size() <= most) return std::string(word);
    const std::size_t kept = (most - kEllipsis.size()) / 2;
    const std::size_t head = CharacterStart(word, kept);
    const std::size_t tail = CharacterStart(word, word.size() - kept);
    return fmt::format("{}{}{}", word.substr(0, head), kEllipsis, word.substr(tail));
}

/// Where a word too long for a line breaks: after its last slash in the line's second half,
/// else at the line's end.
std::size_t BreakAt(std::string_view word, std::size_t width) {
    const std::size_t slash = word.substr(0, width).rfind('/');
    if (slash != std::string_view::npos && slash + 1 > width / 2) return slash + 1;
    return std::max<std::size_t>(CharacterStart(word, width), 1);
}

std::string WrapWords(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t lineStart = 0;
    const auto newLine = [&] {
        wrapped += '\n';
        lineStart = wrapped.size();
    };
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string word = Shortened(text.substr(start, end - start), kLongestWord);
        std::string_view rest = word;
        if (wrapped.size() > lineStart) {
            const bool fits = wrapped.size() - lineStart + 1 + rest.size() <= width;
            if (fits) {
                wrapped += ' ';
            } else {
                newLine();
            }
        }
        while (rest.size() > width) {
            const std::size_t piece = BreakAt(rest, width);
            wrapped += rest.substr(0, piece);
            newLine();
            rest.remove_prefix(piece);
        }
        wrapped += rest;
        start = end + 1;
    }
    return wrapped;
}

/// With only what is safe in a signal handler. False when the processes cannot be listed.
bool EndBoxProcesses() {
    const int list = open(boxProcesses.data(), O_RDONLY | O_CLOEXEC);
    if (list < 0) return false;
    std::array<char, 512> text{};
    const ssize_t size = read(list, text.data(), text.size() - 1);
    close(list);
    pid_t process = 0;
    for (ssize_t i = 0; i <= size; ++i) {
        const char c = i < size ? text[i] : ' ';
        if (c >= '0' && c <= '9') {
            process = process * 10 + (c - '0');
        } else if (process > 0) {
            kill(process, SIGKILL);
            process = 0;
        }
    }
    return size >= 0;
}

void OnTerminate(int signal, siginfo_t* info, void* context) {
    terminated = 1;
    const struct sigaction& previous = before[signal == kTerminations[0] ? 0 : 1];
    if (!EndBoxProcesses() || previous.sa_handler == SIG_DFL) {
        // Nothing else would end the game at once.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    } else if ((previous.sa_flags & SA_SIGINFO) != 0) {
        previous.sa_sigaction(signal, info, context);
    } else {
        previous.sa_handler(signal);
    }
}

/// While it lives, a terminate first ends the boxes that this thread shows.
class TerminateWatch {
public:
    TerminateWatch() {
        *fmt::format_to_n(boxProcesses.data(), boxProcesses.size() - 1,
                          "/proc/self/task/{}/children", gettid())
             .out = '\0';
        struct sigaction watch {};
        watch.sa_sigaction = OnTerminate;
        watch.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&watch.sa_mask);
        for (std::size_t i = 0; i < kTerminations.size(); ++i) {
            sigaction(kTerminations[i], nullptr, &before[i]);
            watched_[i] = before[i].sa_handler != SIG_IGN;
            if (watched_[i]) sigaction(kTerminations[i], &watch, nullptr);
        }
    }
    ~TerminateWatch() {
        for (std::size_t i = 0; i < kTerminations.size(); ++i) {
            if (watched_[i]) sigaction(kTerminations[i], &before[i], nullptr);
        }
    }
    TerminateWatch(const TerminateWatch&) = delete;
    TerminateWatch& operator=(const TerminateWatch&) = delete;

private:
    std::array<bool, kTerminations.size()> watched_{};
};

}  // namespace

std::string MessageBoxText(std::string_view text) {
    return WrapWords(text, kMessageLineWidth);
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* display = std::getenv(name); display && *display) return true;
    }
    return false;
}

bool ShowMessageBox(MessageKind kind, const char* title, std::string_view text,
                    SDL_Window* parent) {
    if (terminated) return false;
    const Uint32 flags = kind == MessageKind::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
    const std::string wrapped = MessageBoxText(text);
    bool shown = false;
    {
        const TerminateWatch watch;
        shown = SDL_ShowSimpleMessageBox(flags, title, wrapped.c_str(), parent) == 0;
    }
    if (terminated) return false;
    if (!shown) {
        Console::Write(LogLevel::Error,
                       std::string("cannot show a message box: ") + SDL_GetError());
    }
    return shown;
}

}  // namespace vorl
