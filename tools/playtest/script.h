// The script language: one command a line, and "#" at the start of a word begins a comment.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ladle::playtest {

class Session;

class Arguments {
 public:
  explicit Arguments(std::vector<std::string> values) : values_(std::move(values)) {}

  // One that was left out is empty, or the fallback.
  std::string Text(std::size_t index) const { return index < values_.size() ? values_[index] : ""; }
  double Number(std::size_t index, double fallback = 0) const;

 private:
  std::vector<std::string> values_;
};

struct Command {
  // Such as "until gone NAME [SECONDS]". Words in lower case are written as they stand, and the others are
  // its arguments: N is a whole number; SECONDS, DX and DY are numbers; TEXT and VALUE are the rest of the
  // line.
  std::string usage;
  // Throws to fail the run.
  std::function<void(Session&, const Arguments&)> run;
};

using Commands = std::vector<Command>;

struct Step {
  int line;
  std::string text;
  const Command* command;
  Arguments arguments;
};

// Its text begins with the number of the line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the whole script before any of it runs. Throws ScriptError.
std::vector<Step> ParseScript(std::string_view script, const Commands& commands);

}  // namespace ladle::playtest
