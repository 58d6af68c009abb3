/*
 * Turns a script into a list of labelled steps, then runs them in order on one game. The
 * constructor parses the whole text before a game exists, so a mistake in the last line is found
 * before the first one runs. Both stages go through Labelled, which puts the line in front of an
 * error's message and keeps bad input apart from other failures.
 */
#include "playtest/Script.h"

#include "engine/core/Errors.h"

namespace playtest {

namespace {

/// Puts `label` before the message of whatever `work` throws.
template <class Work>
void Labelled(const std::string& label, Work work) {
    const auto message = [&](const std::exception& error) { return label + ": " + error.what(); };
    try {
        // BadInput and DataError both leave as BadInput, the rest as a runtime_error. The specific
        // handlers must stand before the general one, which would otherwise take their errors too.
        work();
    } catch (const BadInput& error) {
        throw BadInput(message(error));
    } catch (const engine::DataError& error) {
        throw BadInput(message(error));
    } catch (const std::exception& error) {
        throw std::runtime_error(message(error));
    }
}

}  // namespace

Script::Script(std::istream& text, const std::string& name) {
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        const std::string label = fmt::format("{}:{}: {}", name, ++number, line);
        Labelled(label, [&] {
            Arguments words(line);
            // Blank lines add no step but are still counted, so the numbers in the labels match
            // the file.
            if (!words.AtEnd()) {
                _lines.push_back({label, ParseCommand(words)});
            }
        });
    }
    // A file that did not open ends the loop at once without reaching its end, and is told here
    // from an empty one.
    if (!text.eof()) {
        throw BadInput(name + " cannot be read");
    }
    _lines.push_back({name + ": at its end", [](Game& game) {
                          game.Start();
                          game.Quit();
                      }});
}

void Script::Run(const Settings& settings) const {
    Game game(settings);
    for (const Line& line : _lines) {
        Labelled(line.label, [&] {
            line.step(game);
            game.ThrowIfErrorWasLogged();
        });
    }
}

}  // namespace playtest
