#ifndef SNAPMODEL_SRC_SM_CONTAINER_SMVOLSNAPINFODUMPPIECES_H
#define SNAPMODEL_SRC_SM_CONTAINER_SMVOLSNAPINFODUMPPIECES_H

// The request dump is far longer than one debug-log line may be, so it is
// logged in pieces of at most kDumpPieceLimit characters.  A piece ends
// before the last line break within reach, else before the last blank after
// its first character, else after exactly kDumpPieceLimit characters; the
// break or blank at the cut is dropped, and so is a line break that starts
// the rest of the text when no later one is within reach.

#include <cstddef>
#include <string>

namespace snapmodel {
namespace smdump {

constexpr std::size_t kDumpPieceLimit = 4000;

// Calls emit(const std::string& piece) for every piece of text, in order.
template <class Emit>
void forEachPiece(const std::string& text, Emit emit) {
    const std::size_t length = text.size();
    std::string piece;
    std::size_t pos = 0;
    while (pos < length) {
        // The searches stay within [pos, pos + limit], so each piece costs
        // at most the limit however the text looks.
        const std::size_t reach = pos + kDumpPieceLimit < length ? pos + kDumpPieceLimit : length - 1;
        std::size_t cut = std::string::npos;
        for (std::size_t i = reach + 1; i-- > pos;) {
            if (text[i] == '\n') {
                cut = i;
                break;
            }
        }
        if (cut == pos) {
            ++pos;
            continue;
        }
        if (cut == std::string::npos) {
            for (std::size_t i = reach; i > pos; --i) {
                if (text[i] == ' ') {
                    cut = i;
                    break;
                }
            }
        }
        if (cut == std::string::npos) {
            const std::size_t n = length - pos < kDumpPieceLimit ? length - pos : kDumpPieceLimit;
            piece.assign(text, pos, n);
            pos += n;
        } else {
            piece.assign(text, pos, cut - pos);
            pos = cut + 1;
        }
        emit(piece);
    }
}

}  // namespace smdump
}  // namespace snapmodel

#endif
