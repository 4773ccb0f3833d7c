#include "lib/core/text/compare_strings.h"

#include "lib/core/text/shift_jis.h"

namespace {

constexpr std::string_view kWildcards = "*?";

std::string_view takeFront(std::string_view& text, std::size_t size) {
    const std::string_view front = text.substr(0, size);
    text.remove_prefix(front.size());
    return front;
}

}  // namespace

bool UxCompareStrings::loadRegexLibrary(TextView path) {
    const bool loaded = regex_.load(path);
    if (regex_.isLoaded())
        options |= RegexLoaded;
    return loaded;
}

void UxCompareStrings::setPattern(TextView pattern, int mode, TextView libraryPath) {
    mode_ = mode == Wildcard && sjis::findFirstOf(pattern, kWildcards) == sjis::npos ? Plain : mode;
    pattern_ = pattern;
    if (mode_ == Regex) {
        if (!regex_.isLoaded())
            loadRegexLibrary(libraryPath);
        regexCompiled_ = regex_.isLoaded() && regex_.open() && regex_.compile(pattern_);
        return;
    }
    if (options & IgnoreCase)
        pattern_.toUpper();
    if (mode_ == Wildcard)
        cutIntoPieces(pattern_);
}

void UxCompareStrings::cutIntoPieces(std::string_view pattern) {
    const auto addLiteral = [&](Piece::Kind kind) {
        pieces_.push_back({kind, takeFront(pattern, sjis::findFirstOf(pattern, kWildcards))});
    };
    const auto addAnyChars = [&] {
        if (pattern.starts_with('?'))
            pieces_.push_back({Piece::Kind::AnyChars, takeFront(pattern, pattern.find_first_not_of('?'))});
    };

    pieces_.clear();
    if (kWildcards.find(pattern.front()) == sjis::npos)
        addLiteral(Piece::Kind::Anchored);
    else
        addAnyChars();
    while (!(pattern = sjis::trimLeft(pattern, kWildcards)).empty()) {
        addLiteral(Piece::Kind::Searched);
        addAnyChars();
    }
}

bool UxCompareStrings::matchesPieces(std::string_view text) const {
    for (const Piece& piece : pieces_) {
        if (piece.kind == Piece::Kind::AnyChars) {
            for (int count = piece.text.length(); count > 0; --count) {
                if (takeFront(text, sjis::charSize(text)).empty())
                    return false;
            }
            continue;
        }
        const std::size_t hit = sjis::find(text, piece.text);
        if (hit == sjis::npos || (piece.kind == Piece::Kind::Anchored && hit != 0))
            return false;
        text.remove_prefix(hit + piece.text.size());
    }
    return !pieces_.empty();
}

bool UxCompareStrings::matches(TextView text) {
    if (mode_ == Regex)
        return regexCompiled_ && regex_.match(text);

    std::string upper;
    if (options & IgnoreCase)
        text = upper = sjis::toUpper(text);
    if (mode_ == Plain)
        return options & Contains ? sjis::contains(text, pattern_) : pattern_ == text;
    return mode_ == Wildcard && matchesPieces(text);
}
