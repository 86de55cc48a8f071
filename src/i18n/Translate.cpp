#include "i18n/Translate.h"

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <string_view>
#include <unordered_map>

namespace zw {

namespace {

// Bumped whenever the installed translations change, so every thread's
// cache of looked-up texts starts afresh.
std::atomic<unsigned> translationGeneration{0};

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using Texts = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

// Looked-up texts by context and source, as text (a source need not be a
// literal that lives as long as the program).
struct TextCache {
    unsigned generation = 0;
    std::unordered_map<std::string, Texts, TextHash, std::equal_to<>> byContext;
};

}  // namespace

void TranslationsChanged() { translationGeneration.fetch_add(1, std::memory_order_relaxed); }

std::string translate(const char* context, const char* source) {
    // Commands that report on millions of templates ask for the same few
    // texts millions of times; Qt's lookup and the conversions to and from
    // UTF-16 are done once per text.
    thread_local TextCache cache;
    const unsigned generation = translationGeneration.load(std::memory_order_relaxed);
    if (cache.generation != generation) {
        cache.byContext.clear();
        cache.generation = generation;
    }
    const std::string_view contextText(context ? context : "");
    auto byContext = cache.byContext.find(contextText);
    if (byContext == cache.byContext.end())
        byContext = cache.byContext.emplace(std::string(contextText), Texts()).first;
    const std::string_view sourceText(source ? source : "");
    auto found = byContext->second.find(sourceText);
    if (found == byContext->second.end()) {
        found = byContext->second
                    .emplace(std::string(sourceText), QCoreApplication::translate(context, source).toStdString())
                    .first;
    }
    return found->second;
}

std::string WithArgs(const std::string& text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t done = 0;
    for (size_t at = text.find('%'); at != std::string::npos && at + 1 < text.size(); at = text.find('%', at + 1)) {
        const char digit = text[at + 1];
        if (digit < '1' || digit > '9' || static_cast<size_t>(digit - '0') > args.size())
            continue;
        out.append(text, done, at - done);
        out += *(args.begin() + (digit - '1'));
        done = at + 2;
        ++at;
    }
    out.append(text, done, std::string::npos);
    return out;
}

}  // namespace zw
