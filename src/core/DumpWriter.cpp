#include "core/DumpWriter.h"

namespace snapmodel {
namespace dump {

std::string maskSecrets(const std::string& text) {
    static const std::string kOpen = "<sSMISPwd>";
    static const std::string kClose = "</sSMISPwd>";
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find(kOpen, pos);
        if (open == std::string::npos) {
            out.append(text, pos, std::string::npos);
            break;
        }
        out.append(text, pos, open - pos);
        out += kOpen;
        out += "**";
        std::size_t close = text.find(kClose, open + kOpen.size());
        if (close == std::string::npos) {
            // No closing tag: everything after the opening tag is secret.
            out += kClose;
            break;
        }
        out += kClose;
        pos = close + kClose.size();
    }
    return out;
}

}  // namespace dump
}  // namespace snapmodel
