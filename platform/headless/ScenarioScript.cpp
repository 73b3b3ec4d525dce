/*
 * Turns script text into commands that remember their line number. Parse cuts the text at each
 * '\n' and lets SplitScenarioLine decide the outcome: nullopt becomes an error entry, an empty
 * list is skipped, and otherwise the first word is the name and the rest are arguments. An error
 * does not stop the lines after it from being parsed.
 */
#include "platform/headless/ScenarioScript.h"

namespace platform {

std::optional<std::vector<std::string>> SplitScenarioLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Escapes count only inside quotes and are tested before the closing quote, so \" does
            // not end the word. A backslash before another character stays as written.
            if (c == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
                word += '\n';  // labels with a line break ("5 UNITS FOR \n1500 COINS")
                ++i;
            } else if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            // Setting inWord here lets "" yield an empty argument. Quotes do not split words: a"b
            // c"d gives ab cd.
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(std::move(word));
    return words;
}

ScenarioScript ScenarioScript::Parse(std::string_view text) {
    ScenarioScript script;
    int lineNo = 0;
    std::size_t pos = 0;
    // A trailing '\n' leaves pos equal to the size; that last empty line yields no command and
    // ends the loop.
    while (pos <= text.size()) {
        const std::size_t end = text.find('\n', pos);
        const std::string_view line = text.substr(pos, end == std::string_view::npos ? text.size() - pos : end - pos);
        ++lineNo;
        auto words = SplitScenarioLine(line);
        if (!words) {
            script.errors.push_back("line " + std::to_string(lineNo) + ": unterminated quote");
        } else if (!words->empty()) {
            ScenarioCommand cmd;
            cmd.line = lineNo;
            cmd.text = std::string(line);
            while (!cmd.text.empty() && (cmd.text.back() == '\r' || cmd.text.back() == ' ')) cmd.text.pop_back();
            cmd.name = std::move(words->front());
            cmd.args.assign(std::make_move_iterator(words->begin() + 1), std::make_move_iterator(words->end()));
            script.commands.push_back(std::move(cmd));
        }
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return script;
}

}  // namespace platform
