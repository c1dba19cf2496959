#include "system/FormatText.h"

#include <cstdio>
#include <cstring>

std::string FormatText(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        std::size_t j = i + 1;
        while (j < format.size() && std::strchr("-+ #0", format[j])) ++j;
        while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) ++j;
        if (j < format.size() && format[j] == '.') {
            ++j;
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) ++j;
        }
        const std::size_t lengthAt = j;
        while (j < format.size() && (format[j] == 'l' || format[j] == 'h')) ++j;
        if (j >= format.size() || !std::strchr("sdiuxXcfFgGeE", format[j]) || next >= args.size()) {
            out.append(format.substr(i, j < format.size() ? j - i + 1 : j - i));
            i = j < format.size() ? j : format.size();
            continue;
        }
        const char conv = format[j];
        const std::string directive(format.substr(i, lengthAt - i));  // without length modifiers
        const FormatArg& arg = args[next++];
        char buf[512];
        if (conv == 's') {
            std::string text;
            if (const auto* s = std::get_if<std::string>(&arg))
                text = *s;
            else if (const auto* n = std::get_if<long long>(&arg))
                text = std::to_string(*n);
            else
                text = (std::snprintf(buf, sizeof buf, "%g", std::get<double>(arg)), buf);
            const std::string f = directive + "s";
            const int n = std::snprintf(nullptr, 0, f.c_str(), text.c_str());
            std::string piece(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
            std::snprintf(piece.data(), piece.size() + 1, f.c_str(), text.c_str());
            out += piece;
        } else if (std::strchr("fFgGeE", conv)) {
            double v = 0;
            if (const auto* d = std::get_if<double>(&arg))
                v = *d;
            else if (const auto* n = std::get_if<long long>(&arg))
                v = static_cast<double>(*n);
            else
                v = std::strtod(std::get<std::string>(arg).c_str(), nullptr);
            std::snprintf(buf, sizeof buf, (directive + conv).c_str(), v);
            out += buf;
        } else {
            long long v = 0;
            if (const auto* n = std::get_if<long long>(&arg))
                v = *n;
            else if (const auto* d = std::get_if<double>(&arg))
                v = static_cast<long long>(*d);
            else
                v = std::strtoll(std::get<std::string>(arg).c_str(), nullptr, 10);
            if (conv == 'c')
                std::snprintf(buf, sizeof buf, (directive + "c").c_str(), static_cast<int>(v));
            else
                std::snprintf(buf, sizeof buf, (directive + "ll" + conv).c_str(), v);
            out += buf;
        }
        i = j;
    }
    return out;
}
