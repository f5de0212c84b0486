/*
 * Builds the shared parts of the library's text dumps: masking of password spans, the
 * extended-field and status sections in label-[value] form, and the final debug-log write. The
 * append functions only add to the caller's string, and logText is the step that sends a finished
 * dump out.
 */
#include "core/DumpWriter.h"

#include "snapmodel/platform/EvDebug.h"

namespace snapmodel {
namespace dump {

std::string maskSecrets(const std::string& text) {
    static const std::string kOpen = "<sSMISPwd>";
    static const std::string kClose = "</sSMISPwd>";
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    // Each pass copies the text up to the next opening tag and then both tags around "**", and
    // resumes after the closing tag, so "a<sSMISPwd>xy</sSMISPwd>b" becomes
    // "a<sSMISPwd>**</sSMISPwd>b".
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

void appendExtendedFields(std::string& out, const KPExtendedFieldsDS& fields, bool nested,
                          bool maskTexts) {
    out += "ExtendedFields >>>\n";
    if (!fields.Int32Fields.empty()) {
        out += "    ExtdFields-I32 >>> ";
        for (const auto& e : fields.Int32Fields) {
            out += e.first;
            out += "-[";
            out += std::to_string(e.second);
            out += "] ";
        }
        out += "\n";
    }
    if (!fields.Int64Fields.empty()) {
        // The value prints signed whatever its kind.
        out += "    ExtdFields-I64 >>> ";
        for (const auto& e : fields.Int64Fields) {
            out += e.first;
            out += "-[";
            // The kind comes before the value, so kind 1 with value 42 prints as key-[1-42].
            out += std::to_string(e.second.Kind);
            out += "-";
            out += std::to_string(e.second.Value);
            out += "] ";
        }
        out += "\n";
    }
    if (!fields.StringFields.empty()) {
        out += "    ExtdFields-Str >>> ";
        for (const auto& e : fields.StringFields) {
            out += e.first;
            out += "-[";
            if (maskTexts)
                out += maskSecrets(e.second);
            else
                out += e.second;
            out += "] ";
        }
        out += "\n";
    }
    // A nested section leaves the closing blank line to the dump that encloses it.
    if (!nested) out += "\n";
}

void appendStatus(std::string& out, const KPStatusDS& status) {
    out += "Status >>> StatusCode-[";
    out += std::to_string(status.StatusCode);
    out += "] ErrorCode-[";
    out += std::to_string(status.ErrorCode);
    out += "] ErrorString-[";
    out += status.ErrorString;
    out += "] \n";
}

void logText(const char* module, const std::string& text) {
    EvDebug log;
    // Text without NUL bytes goes out as it is. With them, %s would stop at the first one, so each
    // is replaced by a backslash and a zero, and padded identity fields such as "AB" plus two NULs
    // show in full as AB\0\0.
    if (text.find('\0') == std::string::npos) {
        log.DebugLvl(module, 0, "%s", text.c_str());
        return;
    }
    std::string shown;
    shown.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\0')
            shown += "\\0";
        else
            shown += c;
    }
    log.DebugLvl(module, 0, "%s", shown.c_str());
}

}  // namespace dump
}  // namespace snapmodel
