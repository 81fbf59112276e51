// orbivista-man-page PROGRAM SUMMARY OUTPUT: writes the manual page of a
// command-line program from its own --help and --version output, so the two
// never disagree. The help text is read in this shape:
//
//   usage: prog form one           <- synopsis lines, up to the first empty line
//                                     ("Usage:" too)
//          prog form two
//
//   word     description           <- a term, two or more spaces, its description
//     --opt X  description
//              more description    <- continues the description above
//   other text                     <- a paragraph line

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Capture(const std::string& command)
{
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return text;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        text.append(buffer, count);
    return pclose(pipe) == 0 ? text : std::string();
}

std::string Quoted(const std::string& path)
{
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Text made safe for roff: backslashes and hyphens escaped, no line taken
// for a request.
std::string Roff(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::size_t Indent(const std::string& line)
{
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? line.size() : first;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The synopsis: the usage lines without the "usage:" word (in any case), up
// to the first empty line. Returns the index of the line after them.
std::size_t WriteSynopsis(const std::vector<std::string>& lines, std::ostream& out)
{
    out << ".SH SYNOPSIS\n.nf\n";
    std::size_t i = 0;
    for (; i < lines.size() && !Trim(lines[i]).empty(); ++i) {
        std::string line = Trim(lines[i]);
        std::string lower = line.substr(0, 6);
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "usage:")
            line = Trim(line.substr(6));
        out << Roff(line) << "\n";
    }
    out << ".fi\n";
    return i;
}

// Terms with their descriptions as tagged paragraphs; a deeper indented line
// without a term of its own continues the description before it, and terms
// indented below a term (a command's options) are set in under it.
void WriteDescription(const std::vector<std::string>& lines, std::size_t first, std::ostream& out)
{
    out << ".SH DESCRIPTION\n";
    std::size_t descriptionColumn = std::string::npos;
    std::size_t parentIndent = std::string::npos; // of the last term that others may sit under
    bool setIn = false;
    const auto endSetIn = [&] {
        if (setIn)
            out << ".RE\n";
        setIn = false;
    };
    for (std::size_t i = first; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string text = Trim(line);
        if (text.empty()) {
            endSetIn();
            out << ".PP\n";
            descriptionColumn = parentIndent = std::string::npos;
            continue;
        }
        const std::size_t indent = Indent(line);
        if (descriptionColumn != std::string::npos && indent >= descriptionColumn) {
            out << Roff(text) << "\n";
            continue;
        }
        const auto gap = line.find("  ", indent);
        const auto description = gap == std::string::npos ? gap : line.find_first_not_of(' ', gap);
        if (description == std::string::npos) {
            endSetIn();
            out << Roff(text) << "\n";
            descriptionColumn = parentIndent = std::string::npos;
            continue;
        }
        if (parentIndent != std::string::npos && indent > parentIndent) {
            if (!setIn)
                out << ".RS\n";
            setIn = true;
        } else {
            endSetIn();
            parentIndent = indent;
        }
        out << ".TP\n.B " << Roff(Trim(line.substr(indent, gap - indent))) << "\n"
            << Roff(line.substr(description)) << "\n";
        descriptionColumn = description;
    }
    endSetIn();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: orbivista-man-page PROGRAM SUMMARY OUTPUT\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string help = Capture(Quoted(program) + " --help");
    const std::string versionText = Capture(Quoted(program) + " --version");
    const std::string version = Trim(versionText.substr(0, versionText.find('\n')));
    if (help.empty() || version.empty()) {
        std::fprintf(stderr, "orbivista-man-page: %s gave no --help or --version text\n", program.c_str());
        return 1;
    }
    std::string name = program.substr(program.find_last_of('/') + 1);
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    std::ostringstream page;
    page << ".TH " << Roff(upper) << " 1 \"\" \"" << Roff(version) << "\" \"User Commands\"\n"
         << ".SH NAME\n" << Roff(name) << " \\- " << Roff(argv[2]) << "\n";
    const std::vector<std::string> lines = Lines(help);
    WriteDescription(lines, WriteSynopsis(lines, page), page);

    std::ofstream out(argv[3], std::ios::binary);
    out << page.str();
    out.close();
    if (!out) {
        std::fprintf(stderr, "orbivista-man-page: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
